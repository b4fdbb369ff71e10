// Small fixture components that record their hooks, shared by the core tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/CoreTypes.h"
#include "engine/core/Event.h"
#include "engine/core/HeadlessHost.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/TemplateRef.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"

namespace coretest {

// Every hook of every Recorder lands here as "<object>.<hook>".
inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

class Recorder : public engine::Component {
 public:
  std::function<void(Recorder&)> onCreate;
  std::function<void(Recorder&)> onUpdate;
  std::function<void(Recorder&)> onFirstEnable;
  int updates = 0;
  int fixedUpdates = 0;
  float lastDelta = -1;
  engine::Vector3 positionAtCreate;

 protected:
  void OnCreate() override {
    Note("create");
    positionAtCreate = GetTransform().Position();
    if (onCreate) onCreate(*this);
  }
  void OnEnable() override { Note("enable"); }
  void OnFirstEnable() override {
    Note("first");
    if (onFirstEnable) onFirstEnable(*this);
  }
  void OnUpdate() override {
    ++updates;
    lastDelta = GetTime().DeltaTime();
    Note("update");
    if (onUpdate) onUpdate(*this);
  }
  void OnFixedUpdate() override { ++fixedUpdates; }
  void OnAfterUpdate() override { Note("after"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

 private:
  void Note(const char* hook) { Journal().push_back(GetObject().Name() + "." + hook); }
};

// A component with one field of every kind the registry knows, and bindable operations.
enum class Mood { Calm, Alert, Lost };

class Gadget : public engine::Component {
 public:
  bool flag = false;
  int count = 3;
  float speed = 1.5f;
  double precise = 0.25;
  std::string label = "gadget";
  engine::Vector2 coordinate;
  engine::Vector3 offset{0, 1, 0};
  engine::Quaternion turn;
  engine::Color tint = engine::Color::White();
  Mood mood = Mood::Calm;
  engine::Ref<engine::Object> target;
  engine::Ref<engine::Transform> pivot;
  engine::Ref<Gadget> partner;
  engine::TemplateRef spawn;
  engine::AssetRef<engine::AudioClipAsset> clip;
  engine::Event changed;
  std::vector<engine::Ref<Gadget>> others;
  std::vector<int> numbers;
  std::vector<bool> switches;

  std::vector<std::string> calls;
  void Ping() { calls.push_back("Ping"); }
  void SetCount(int value) {
    count = value;
    calls.push_back("SetCount " + std::to_string(value));
  }
  void Say(std::string text) { calls.push_back("Say " + text); }
  void Scale(float factor) { calls.push_back("Scale " + std::to_string(factor)); }
  void Aim(engine::Object* object) { calls.push_back(std::string("Aim ") + (object ? object->Name() : "none")); }
};

inline void RegisterFixtureTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  engine::RegisterCoreTypes(registry);
  registry.Register<Recorder>("Recorder");
  registry.RegisterEnum<Mood>("Mood", {{"Calm", Mood::Calm}, {"Alert", Mood::Alert}, {"Lost", Mood::Lost}});
  registry.Register<Gadget>("Gadget")
      .Field("flag", &Gadget::flag)
      .Field("count", &Gadget::count)
      .Field("speed", &Gadget::speed)
      .Field("precise", &Gadget::precise)
      .Field("label", &Gadget::label)
      .Field("coordinate", &Gadget::coordinate)
      .Field("offset", &Gadget::offset)
      .Field("turn", &Gadget::turn)
      .Field("tint", &Gadget::tint)
      .Field("mood", &Gadget::mood)
      .Field("target", &Gadget::target)
      .Field("pivot", &Gadget::pivot)
      .Field("partner", &Gadget::partner)
      .Field("spawn", &Gadget::spawn)
      .Field("clip", &Gadget::clip)
      .Field("changed", &Gadget::changed)
      .Field("others", &Gadget::others)
      .Field("numbers", &Gadget::numbers)
      .Field("switches", &Gadget::switches)
      .Operation("Ping", &Gadget::Ping)
      .Operation("SetCount", &Gadget::SetCount)
      .Operation("Say", &Gadget::Say)
      .Operation("Scale", &Gadget::Scale)
      .Operation("Aim", &Gadget::Aim);
}

}  // namespace coretest

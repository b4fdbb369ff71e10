// Small fixture components that record their hooks, shared by the core tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/CoreTypes.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/TemplateRef.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "engine/platform/HeadlessHost.h"
#include "tests/support/RecordingFixture.h"

namespace coretest {

// Every hook of every Recorder lands here as "<object>.<hook>".
inline std::vector<std::string>& Journal() {
  // A function-local static in an inline function gives the whole test program a single journal.
  // Nothing empties it between tests, so a test that reads it has to clear it first.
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
  // Starts at -1 because 0 is a real value here: a frame at time scale zero has a duration of 0.
  float lastDelta = -1;
  engine::Vector3 positionAtCreate;

 protected:
  void OnCreate() override {
    Note("create");
    positionAtCreate = GetTransform().Position();
    // The note is written before the callback runs, so a hook's own line comes ahead of any lines
    // its callback causes, such as a destruction started from inside creation.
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
  // Counted but kept out of the journal. The number of fixed steps in a frame depends on the time
  // carried over, and expected hook lists would otherwise have to allow for it.
  void OnFixedUpdate() override { ++fixedUpdates; }
  void OnAfterUpdate() override { Note("after"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

 private:
  // The name is read from the object when the hook runs, so several objects with one name write
  // identical lines that can only be told apart by counting.
  void Note(const char* hook) { Journal().push_back(GetObject().Name() + "." + hook); }
};

// A component with one field of every kind the registry knows, and bindable operations.
using testsupport::Mood;

class Gadget : public testsupport::RecordingFixture {
 public:
  Gadget() : RecordingFixture("gadget") {}

  engine::Ref<Gadget> partner;
  std::vector<engine::Ref<Gadget>> others;
  std::vector<bool> switches;

  // std::to_string writes a float with six decimals, so Scale(2) records "Scale 2.000000".
  void Scale(float factor) { calls.push_back("Scale " + std::to_string(factor)); }
};

inline void RegisterFixtureTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  engine::RegisterCoreTypes(registry);
  registry.Register<Recorder>("Recorder");
  testsupport::RegisterRecordingFixture<Gadget>(registry, "Gadget")
      .Field("partner", &Gadget::partner)
      .Field("others", &Gadget::others)
      .Field("switches", &Gadget::switches)
      .Operation("Scale", &Gadget::Scale);
}

}  // namespace coretest

// A fixture component with a field of each plain kind a scene can set and bindable operations that
// note every call, shared by the core and scene tests; each adds the fields of its own below.
#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/TemplateRef.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace testsupport {

enum class Mood { Calm, Alert, Lost };

class RecordingFixture : public engine::Component {
 public:
  bool flag = false;
  int count = 3;
  float speed = 1.5f;
  double precise = 0.25;
  std::string label;
  engine::Vector2 coordinate;
  engine::Vector3 offset{0, 1, 0};
  engine::Quaternion turn;
  engine::Color tint = engine::Color::White();
  Mood mood = Mood::Calm;
  engine::Ref<engine::Object> target;
  engine::Ref<engine::Transform> pivot;
  engine::TemplateRef spawn;
  engine::AssetRef<engine::AudioClipAsset> clip;
  engine::Event changed;
  std::vector<int> numbers;

  // Every operation called, with its argument, in call order.
  std::vector<std::string> calls;
  void Ping() { calls.push_back("Ping"); }
  void SetCount(int value) {
    count = value;
    calls.push_back("SetCount " + std::to_string(value));
  }
  void Say(std::string text) { calls.push_back("Say " + text); }
  void Aim(engine::Object* object) {
    calls.push_back(std::string("Aim ") + (object ? object->Name() : "none"));
  }

 protected:
  // The label's default tells the fixtures apart in a field's registered default.
  explicit RecordingFixture(std::string defaultLabel) : label(std::move(defaultLabel)) {}
};

// Registers the Mood enum and Fixture (a RecordingFixture, based on Component) under its name with
// the shared fields and operations; the builder returned takes the fixture's own ones after them.
template <class Fixture>
engine::TypeBuilder<Fixture> RegisterRecordingFixture(engine::TypeRegistry& registry, std::string name) {
  static_assert(std::is_base_of_v<RecordingFixture, Fixture>, "the fixture derives from RecordingFixture");
  // The shared members belong to the base, so each is named as the fixture's own for the builder.
  using Shared = RecordingFixture;
  registry.RegisterEnum<Mood>("Mood", {{"Calm", Mood::Calm}, {"Alert", Mood::Alert}, {"Lost", Mood::Lost}});
  engine::TypeBuilder<Fixture> type = registry.Register<Fixture>(std::move(name));
  type.template Field<bool>("flag", &Shared::flag)
      .template Field<int>("count", &Shared::count)
      .template Field<float>("speed", &Shared::speed)
      .template Field<double>("precise", &Shared::precise)
      .template Field<std::string>("label", &Shared::label)
      .template Field<engine::Vector2>("coordinate", &Shared::coordinate)
      .template Field<engine::Vector3>("offset", &Shared::offset)
      .template Field<engine::Quaternion>("turn", &Shared::turn)
      .template Field<engine::Color>("tint", &Shared::tint)
      .template Field<Mood>("mood", &Shared::mood)
      .template Field<engine::Ref<engine::Object>>("target", &Shared::target)
      .template Field<engine::Ref<engine::Transform>>("pivot", &Shared::pivot)
      .template Field<engine::TemplateRef>("spawn", &Shared::spawn)
      .template Field<engine::AssetRef<engine::AudioClipAsset>>("clip", &Shared::clip)
      .template Field<engine::Event>("changed", &Shared::changed)
      .template Field<std::vector<int>>("numbers", &Shared::numbers)
      .Operation("Ping", &Shared::Ping)
      .template Operation<int>("SetCount", &Shared::SetCount)
      .template Operation<std::string>("Say", &Shared::Say)
      .template Operation<engine::Object*>("Aim", &Shared::Aim);
  return type;
}

}  // namespace testsupport

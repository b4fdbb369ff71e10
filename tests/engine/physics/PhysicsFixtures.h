// A world with the physics types registered, helpers that place boxes, and a component that
// writes down the trigger hooks it gets.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/platform/HeadlessHost.h"

namespace physicstest {

// Every trigger hook lands here as "<frame> <object> enter|exit <other>[ 2D]".
inline std::vector<std::string>& Journal() {
  // One list serves the whole test program, so entries from different objects stay in the order
  // their hooks ran. It outlives each test, which is why SetUp clears it.
  static std::vector<std::string> journal;
  return journal;
}

class TriggerRecorder : public engine::Component {
 public:
  bool destroyOwnObjectOnEnter = false;

 protected:
  void OnTriggerEnter(const engine::TriggerContact& contact) override {
    Note("enter", contact);
    // The entry is noted first, so the hook is on record even though its object is destroyed
    // during the trigger pass.
    if (destroyOwnObjectOnEnter) GetWorld().Destroy(GetObject());
  }
  void OnTriggerExit(const engine::TriggerContact& contact) override { Note("exit", contact); }

 private:
  void Note(const char* hook, const engine::TriggerContact& contact) {
    // Names and tag are copied into the text at once, so an entry stays readable after its objects
    // are gone. The tag is the other object's, as in "5 Door enter Agent/Player".
    Journal().push_back(std::to_string(GetTime().FrameCount()) + " " + GetObject().Name() + " " + hook + " " +
                        contact.other->Name() + "/" + contact.other->Tag() + (contact.is2D ? " 2D" : ""));
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::RegisterPhysicsTypes(engine::TypeRegistry::Instance());
    engine::TypeRegistry::Instance().Register<TriggerRecorder>("TriggerRecorder");
    engine::Layers::ResetNames();
    engine::Log::Clear();
    Journal().clear();
  }
  // Layer names are shared by the whole program, so they are reset on the way out as well, for
  // tests that do not use this fixture.
  void TearDown() override { engine::Layers::ResetNames(); }

  // A root object at the position carrying a box collider (and a trigger recorder).
  engine::BoxCollider& Box(const std::string& name, const engine::Vector3& position,
                           const engine::Vector3& size = engine::Vector3::One(), bool isTrigger = false) {
    engine::Object& object = world.CreateObject(name);
    object.GetTransform().SetPosition(position);
    object.AddComponent<TriggerRecorder>();
    auto* collider = object.AddComponent<engine::BoxCollider>();
    // Size and trigger flag are set after the collider is attached but before a frame runs, so the
    // first trigger pass already sees the final values.
    collider->size = size;
    collider->isTrigger = isTrigger;
    return *collider;
  }

  engine::BoxCollider2D& Box2D(const std::string& name, const engine::Vector2& position,
                               const engine::Vector2& size = engine::Vector2::One(), bool isTrigger = false) {
    engine::Object& object = world.CreateObject(name);
    object.GetTransform().SetPosition({position.x, position.y, 0});
    object.AddComponent<TriggerRecorder>();
    auto* collider = object.AddComponent<engine::BoxCollider2D>();
    collider->size = size;
    collider->isTrigger = isTrigger;
    return *collider;
  }

  engine::World world;
  // The host is built on the world, so it must be declared after it; it is then also destroyed
  // first.
  engine::HeadlessHost host{world};
};

}  // namespace physicstest

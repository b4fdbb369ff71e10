// Shared pieces of the animation tests: controllers from JSON text and a component that records
// the operations animation events call on it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"

namespace animtest {

// Receives animation events: each call is noted with the game time of the frame it came in.
class Listener : public engine::Component {
 public:
  std::vector<std::string> calls;
  std::vector<double> callTimes;
  int total = 0;

  void Mark(std::string text) { Note(std::move(text)); }
  void Add(int amount) {
    total += amount;
    Note("Add " + std::to_string(amount));
  }

 private:
  void Note(std::string text) {
    calls.push_back(std::move(text));
    callTimes.push_back(GetTime().GameTime());
  }
};

inline void RegisterFixtureTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  engine::RegisterAnimTypes(registry);
  registry.Register<Listener>("Listener").Operation("Mark", &Listener::Mark).Operation("Add", &Listener::Add);
}

// A controller from JSON text that must be valid; the test fails with the parse error otherwise.
inline std::shared_ptr<const engine::AnimatorController> MakeController(const std::string& json) {
  auto controller = std::make_shared<engine::AnimatorController>();
  std::string error;
  EXPECT_TRUE(engine::AnimatorController::Parse(json, *controller, error)) << error;
  return controller;
}

// One layer of one state playing one clip, given as the clip's JSON.
inline std::shared_ptr<const engine::AnimatorController> SingleClipController(const std::string& clipJson) {
  return MakeController(R"({"clips": {"Clip": )" + clipJson +
                        R"(}, "layers": [{"states": [{"name": "Play", "clip": "Clip"}]}]})");
}

// A world with one object "Police" that holds a listener and an animator.
class AnimatorFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterFixtureTypes();
    engine::Log::Clear();
  }

  engine::Animator& Make(const std::string& controllerJson) {
    object = &world.CreateObject("Police");
    listener = object->AddComponent<Listener>();
    engine::Animator* animator = object->AddComponent<engine::Animator>();
    animator->SetController(MakeController(controllerJson));
    return *animator;
  }

  void Frames(int count, float frameDuration = 1.0f / 60.0f) {
    for (int i = 0; i < count; ++i) world.Step(frameDuration);
  }

  static std::vector<std::string> Warnings() {
    std::vector<std::string> warnings;
    for (const engine::LogLine& line : engine::Log::Lines()) {
      if (line.level == engine::LogLevel::Warning) warnings.push_back(line.text);
    }
    return warnings;
  }

  engine::World world;
  engine::Object* object = nullptr;
  Listener* listener = nullptr;
};

}  // namespace animtest

// A world with its input and a headless host, and a component that records the direction texts
// raised to it, shared by the input tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputTypes.h"
#include "engine/platform/HeadlessHost.h"

namespace inputtest {

// Stands in for the agent's input: scene data binds a direction event to its Take operation.
class DirectionSink : public engine::Component {
 public:
  std::vector<std::string> texts;
  void Take(std::string text) { texts.push_back(std::move(text)); }
};

inline void RegisterInputTestTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  engine::RegisterInputTypes(registry);
  registry.Register<DirectionSink>("DirectionSink").Operation("Take", &DirectionSink::Take);
}

class InputFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterInputTestTypes();
    engine::Log::Clear();
  }

  void Frame(int frames = 1) { host.RunFrames(static_cast<uint64_t>(frames)); }

  int WarningCount() const {
    int warnings = 0;
    for (const engine::LogLine& line : engine::Log::Lines()) warnings += line.level == engine::LogLevel::Warning;
    return warnings;
  }

  engine::World world;
  engine::HeadlessHost host{world};
  engine::Input& input = world.Module<engine::Input>();
};

}  // namespace inputtest

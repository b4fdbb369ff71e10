// A world with its input and a headless host, shared by the input tests.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/HeadlessHost.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace inputtest {

class InputFixture : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::Clear(); }

  void Frame(int frames = 1) { host.RunFrames(static_cast<uint64_t>(frames)); }

  int WarningCount() const {
    int warnings = 0;
    for (const engine::LogLine& line : engine::Log::Lines()) warnings += line.level == engine::LogLevel::Warning;
    return warnings;
  }

  engine::World world;
  engine::HeadlessHost host{world};
  engine::Input& input = engine::Input::Of(world);
};

}  // namespace inputtest

// A world stepped by the headless host at 1/60 s, with one object to tween, for the tween tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/tween/Tween.h"
#include "tests/engine/math/MathPrinters.h"

namespace tweentest {

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::Clear(); }

  // Frames of 1/60 s: 60 of them make exactly one second.
  void RunFrames(int frames) { host.RunFrames(static_cast<uint64_t>(frames)); }
  uint64_t Frame() const { return world.GetTime().FrameCount(); }

  engine::World world;
  engine::HeadlessHost host{world};
  engine::Object& piece = world.CreateObject("Piece");
};

// Euler angles compared per axis on the circle, to a thousandth of a degree: float trigonometry
// is good for that, while the vector tolerance would hold on to float noise.
inline ::testing::AssertionResult AnglesNear(engine::Vector3 actual, engine::Vector3 expected) {
  auto off = [](float a, float b) { return std::fabs(std::remainder(a - b, 360.0f)); };
  const float worst = std::max({off(actual.x, expected.x), off(actual.y, expected.y), off(actual.z, expected.z)});
  if (worst < 1e-3f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "angles " << ::testing::PrintToString(actual) << " are not "
                                       << ::testing::PrintToString(expected);
}

}  // namespace tweentest

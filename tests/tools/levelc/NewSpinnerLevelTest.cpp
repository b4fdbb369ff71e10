// A compiled level with a new spinner, played with the shipped piece animator: each turn's
// trigger plays its step on the guard's body, to its right or its left, and nothing is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/enemies/EnemyMover.h"
#include "tests/tools/levelc/CompiledLevel.h"

namespace {

// The spinner sweeps left, front, right and back: front, right, back, then right again turning
// the other way. The agent keeps off every node it will catch.
constexpr const char* kSpinnerLevel =
    "board\n"
    "  o-o-g\n"
    "  | | |\n"
    "  o-s-o\n"
    "  | | |\n"
    "  a-o-o\n"
    "end\n"
    "agent a up\n"
    "goal g\n"
    "enemy s NewSpinner up\n";

// The states the guard's animator passes through and the farthest its body leans sideways.
struct Watched {
  std::vector<std::string> states;
  float leanRight = 0;
  float leanLeft = 0;
};

TEST(NewSpinnerLevel, EachTurnPlaysItsSideStepOnTheGuard) {
  levelctest::CompiledLevel level;
  ASSERT_EQ(level.Compile(kSpinnerLevel, "9_8"), "");
  ASSERT_TRUE(level.Load());
  level.Host().RunSeconds(2);
  auto* mover = level.World().FindComponent<game::EnemyMover>();
  ASSERT_NE(mover, nullptr);
  auto* animator = mover->GetObject().GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  const engine::Object* body = mover->modelForSpinner.Get();
  ASSERT_NE(body, nullptr);

  Watched watched;
  for (const char* direction : {"Up", "Up", "Down", "Up"}) {
    level.Press(direction);
    for (int frame = 0; frame < 180; ++frame) {
      level.Host().RunFrames(1);
      const std::string& state = animator->GetCurrentStateName();
      if (watched.states.empty() || watched.states.back() != state) watched.states.push_back(state);
      const float x = body->GetTransform().LocalPosition().x;
      watched.leanRight = std::max(watched.leanRight, x);
      watched.leanLeft = std::min(watched.leanLeft, x);
    }
  }
  EXPECT_EQ(watched.states, (std::vector<std::string>{"Idle", "SpinRight", "Idle", "SpinRight", "Idle",
                                                      "SpinRight", "Idle", "SpinLeft", "Idle"}));
  EXPECT_GT(watched.leanRight, 0.05f);
  EXPECT_LT(watched.leanLeft, -0.05f);
  for (const engine::LogLine& line : engine::Log::Lines()) {
    EXPECT_NE(line.level, engine::LogLevel::Warning) << line.text;
  }
}

}  // namespace

// The agent's compass on the fixture board: the arrows against the links of the agent's node (an
// obstacle's gap and the board's edge show none, a closed door's link shows one), hidden during a
// step, every pulse restarted from rest, and the warnings of a compass without its parts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/aids/PlayerCompass.h"
#include "game/board/PlayerMover.h"
#include "tests/fixtures/FeatureLevel.h"

namespace {

using fixtures::FeatureBuilder;
using fixtures::FeatureLevel;

constexpr const char* kDirections[] = {"Right", "Left", "Up", "Down"};

// The compass on a child of the agent, its arrows made from a bare template; a closed door stands
// on the link from the agent's start (0, 0) up to (0, 2).
FeatureLevel CompassLevel(bool withPrefab = true) {
  return FeatureLevel([withPrefab](FeatureBuilder& features) {
    features.AddDoor("Door", "N01", "N02");
    for (engine::Object* root : features.Scene().RootObjects()) {
      auto* mover = root->GetComponent<game::PlayerMover>();
      if (mover == nullptr) continue;
      engine::Object& ring = features.Scene().CreateObject("Compass", root);
      auto* compass = ring.AddComponent<game::PlayerCompass>();
      if (withPrefab) compass->arrowPrefab.object = &features.Scene().CreateTemplate("Arrow");
      fixtures::SetReference(*mover, "m_playerCompass", ring);
    }
  });
}

game::PlayerCompass& CompassOf(FeatureLevel& level) { return *level.World().FindComponent<game::PlayerCompass>(); }

std::vector<std::string> Shown(const game::PlayerCompass& compass) {
  std::vector<std::string> shown;
  for (size_t i = 0; i < compass.m_arrows.size(); ++i) {
    if (compass.m_arrows[i]->ActiveSelf()) shown.emplace_back(kDirections[i]);
  }
  return shown;
}

TEST(PlayerCompassTest, ArrowsPointAlongTheLinksOfTheAgentsNodeClosedDoorOrNot) {
  FeatureLevel level = CompassLevel();
  game::PlayerCompass& compass = CompassOf(level);
  ASSERT_EQ(compass.m_arrows.size(), 4u);
  // Hidden until the board's reveal has linked the agent's node.
  EXPECT_THAT(Shown(compass), testing::IsEmpty());
  level.Level().Start();
  // At (0, 0), the board's corner: right and up, the link up behind a closed door included.
  EXPECT_THAT(Shown(compass), testing::ElementsAre("Right", "Up"));
  for (size_t i = 0; i < 4; ++i) {
    const engine::Transform& arrow = compass.m_arrows[i]->GetTransform();
    const engine::Vector3 forward = arrow.Rotation() * engine::Vector3{0, 0, 1};
    EXPECT_EQ(forward, game::PlayerCompass::DirectionOf(i)) << kDirections[i];
  }
  // At (2, 0) a crate stands in the gap to the right, so that neighbour has no link.
  ASSERT_TRUE(level.Level().Play("Right"));
  EXPECT_THAT(Shown(compass), testing::ElementsAre("Left", "Up"));
}

TEST(PlayerCompassTest, ArrowsHideDuringAStepAndEveryPulseRestartsFromRest) {
  FeatureLevel level = CompassLevel();
  game::PlayerCompass& compass = CompassOf(level);
  level.Level().Start();
  level.Level().Host().RunSeconds(0.3);
  engine::Object& right = *compass.m_arrows[0];
  compass.ShowArrows(true);
  EXPECT_NEAR(right.GetTransform().LocalPosition().x, compass.startDistance, 1e-5);
  // Half a pulse on, the arrow is out along its direction, and still within the pulse.
  level.Level().Host().RunSeconds(0.5);
  const float out = right.GetTransform().LocalPosition().x;
  EXPECT_GT(out, compass.startDistance + 0.01f);
  EXPECT_LE(out, compass.endDistance + 1e-5f);
  // A new call puts it back at rest and pulses again from there.
  compass.ShowArrows(true);
  EXPECT_NEAR(right.GetTransform().LocalPosition().x, compass.startDistance, 1e-5);
  EXPECT_TRUE(engine::HasTween(right));

  level.Level().Swipe().Invoke(engine::Argument(std::string("Right")));
  bool hiddenWhileMoving = false;
  for (int frame = 0; frame < 120 && !hiddenWhileMoving; ++frame) {
    level.Level().Host().RunFrames(1);
    hiddenWhileMoving = level.Level().Agent().isMoving && Shown(compass).empty();
  }
  EXPECT_TRUE(hiddenWhileMoving);
  compass.ShowArrows(false);
  EXPECT_THAT(Shown(compass), testing::IsEmpty()) << "false hides every arrow whatever the board says";
}

TEST(PlayerCompassTest, ACompassWithoutItsArrowTemplateWarnsAndDoesNothing) {
  FeatureLevel level = CompassLevel(false);
  game::PlayerCompass& compass = CompassOf(level);
  compass.ShowArrows(true);
  std::vector<std::string> warnings;
  for (const engine::LogLine& line : engine::Log::Lines()) {
    if (line.level == engine::LogLevel::Warning) warnings.push_back(line.text);
  }
  EXPECT_THAT(warnings, testing::ElementsAre("PLAYERCOMPASS SetupArrows ERROR: Missing arrow prefab!",
                                             "PLAYERCOMPASS ShowArrows ERROR: no arrows found!"));
  EXPECT_TRUE(compass.m_arrows.empty());
}

}  // namespace

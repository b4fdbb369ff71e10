// The movers and the agent's input: direction texts and their life, inversion, refused steps,
// closed doors, the fast setting, the walk animation, and real swipes and key presses.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "engine/prefs/Preferences.h"
#include "game/board/DoorAnimation.h"
#include "game/board/Utility.h"
#include "game/progress/PreferenceKeys.h"
#include "tests/fixtures/BoardLevel.h"

namespace {

using engine::Log;
using engine::Vector3;
using fixtures::BoardLevel;
using game::Turn;

// Compared with whole log lines, so it must match the mover's message character for character.
constexpr const char* kNotConnected = "MOVER Error: current Node not connected to target Node";

// Counts exact matches only; a longer line that merely contains the text is left out.
int CountLines(const std::string& text) {
  int count = 0;
  for (const engine::LogLine& line : Log::Lines()) count += line.text == text ? 1 : 0;
  return count;
}

// The step is the expected change of position in world units, 2 for one link. The logged text is
// kept apart from it because inversion changes the step but not the text.
struct DirectionCase {
  const char* text;
  bool inverted;
  Vector3 step;
  const char* logged;
};

class DirectionTextTest : public testing::TestWithParam<DirectionCase> {};

TEST_P(DirectionTextTest, EachTextMovesTheAgentOneLinkAlongItsAxis) {
  const DirectionCase& c = GetParam();
  // From N12 at (2, 2) every one of the four neighbours is linked.
  BoardLevel level({.withEnemy = false, .agentStart = {2, 0, 2}});
  level.Start();
  level.Input().invertControls = c.inverted;
  Log::Clear();
  ASSERT_TRUE(level.Play(c.text));
  // For "Up & Left" with inversion the step is (2, 0, 0), so the agent goes from (2, 0, 2) to (4,
  // 0, 2) while the log still says "Left".
  const Vector3 expected = Vector3{2, 0, 2} + c.step;
  EXPECT_EQ(level.AgentPosition(), expected);
  EXPECT_EQ(level.Agent().CurrentNode(), level.Board().FindNodeAt(expected));
  EXPECT_EQ(level.Board().PlayerNode(), level.Agent().CurrentNode());
  EXPECT_THAT(Log::Texts(), testing::ElementsAre(c.logged));
  EXPECT_EQ(level.Board().moveCounts, 1);
}

// In a diagonal text the sideways part decides and the up or down part is dropped, as the links
// run only along the two axes.
INSTANTIATE_TEST_SUITE_P(Texts, DirectionTextTest,
                         testing::Values(DirectionCase{"Right", false, {2, 0, 0}, "Right"},
                                         DirectionCase{"Up & Right", false, {2, 0, 0}, "Right"},
                                         DirectionCase{"Down & Right", false, {2, 0, 0}, "Right"},
                                         DirectionCase{"Left", false, {-2, 0, 0}, "Left"},
                                         DirectionCase{"Up & Left", false, {-2, 0, 0}, "Left"},
                                         DirectionCase{"Down & Left", false, {-2, 0, 0}, "Left"},
                                         DirectionCase{"Up", false, {0, 0, 2}, "Up"},
                                         DirectionCase{"Down", false, {0, 0, -2}, "Down"},
                                         DirectionCase{"Right", true, {-2, 0, 0}, "Right"},
                                         DirectionCase{"Up & Left", true, {2, 0, 0}, "Left"},
                                         DirectionCase{"Up", true, {0, 0, -2}, "Up"},
                                         DirectionCase{"Down", true, {0, 0, 2}, "Down"}));

// The two checks stand at about 0.76 s and 0.82 s, on either side of the 0.8 s life. An expired
// text is replaced by a single space, not by an empty string.
TEST(PlayerInputTest, ADirectionTextLivesForPointEightSecondsOfFixedSteps) {
  BoardLevel level({.withEnemy = false});
  game::PlayerInput& input = level.Input();
  level.Host().RunFrames(1);
  input.MyTestFromCodeTwo("Up & Left");
  level.Host().RunSeconds(0.76);
  EXPECT_EQ(input.swipeDestination, "Up & Left");
  level.Host().RunSeconds(0.06);
  EXPECT_EQ(input.swipeDestination, " ");
  // The tolerance covers the fixed steps that have already run off the new countdown since the
  // text expired.
  EXPECT_NEAR(input.secsToNext, game::PlayerInput::kTextLifetime, 0.05f) << "the countdown starts again";
}

// GetKeyInput is called by hand to show what it needs: with input off it leaves the axes alone, an
// unknown text gives zero on both, and a known one sets its axis and logs itself at each call.
TEST(PlayerInputTest, AxesComeOnlyFromKnownTextsWhileInputIsOn) {
  BoardLevel level({.withEnemy = false});
  game::PlayerInput& input = level.Input();
  level.Host().RunFrames(1);  // the start phase switches input off
  input.MyTestFromCodeTwo("Right");
  input.GetKeyInput();
  EXPECT_EQ(input.H(), 0);
  // The task panel's load, the set-up and the start: no direction while input is off.
  EXPECT_THAT(Log::Texts(), testing::ElementsAre("LOAD_PREFS", "SETUP LEVEL", "START LEVEL"));

  input.InputEnabled(true);
  input.MyTestFromCodeTwo("Sideways");
  input.GetKeyInput();
  EXPECT_EQ(input.H(), 0);
  EXPECT_EQ(input.V(), 0);
  input.MyTestFromCodeTwo("Down");
  input.GetKeyInput();
  // The second call finds the same text still there, which is why "Down" is logged twice.
  // Something else has to end a text: its lifetime or a refused step.
  input.GetKeyInput();
  EXPECT_EQ(input.V(), -1) << "the text is not used up";
  EXPECT_EQ(CountLines("Down"), 2);

  input.MyTestFromCode({0.5f, -1});
  EXPECT_EQ(Log::Texts().back(), "Swiper (0.50, -1.00)");
  EXPECT_EQ(input.tempVector, (engine::Vector2{0.5f, -1}));
  EXPECT_EQ(input.V(), -1) << "a swipe vector does not move the agent";
}

// A refused step counts as a move and removes its text, but the turn does not pass on. If the text
// stayed, the same refusal would be repeated in later frames until it expired.
TEST(MoverTest, ARefusedStepUsesUpItsText) {
  BoardLevel level({.withEnemy = false});
  level.Start();
  Log::Clear();
  // West of the start there is no node at all. The text would live 0.8 s, some 48 frames.
  level.Swipe().Invoke(engine::Argument(std::string("Left")));
  level.Host().RunSeconds(1.5);
  EXPECT_EQ(CountLines(kNotConnected), 1);
  EXPECT_EQ(CountLines("Left"), 1);
  EXPECT_EQ(level.Board().moveCounts, 1);
  EXPECT_EQ(level.AgentPosition(), Vector3::Zero());
  EXPECT_EQ(level.GameManager().CurrentTurn(), Turn::Player);

  // The turn stays with the agent: the next text steps at once, well within the refused one's life.
  level.Swipe().Invoke(engine::Argument(std::string("Left")));
  // One frame is enough for the refusal, so "Up" comes in long before the refused text's 0.8 s
  // would have passed.
  level.Host().RunFrames(1);
  level.Swipe().Invoke(engine::Argument(std::string("Up")));
  level.Host().RunSeconds(2);
  EXPECT_EQ(CountLines(kNotConnected), 2);
  // Two refusals and one real step make three moves.
  EXPECT_EQ(level.Board().moveCounts, 3);
  EXPECT_EQ(level.AgentPosition(), (Vector3{0, 0, 2}));
}

// The node to the east exists, but no link leads to it from (2, 0). Calling the mover directly
// keeps direction texts out of the log, so the refusal message stands alone.
TEST(MoverTest, AStepAcrossTheObstacleIsRefusedAsUnlinked) {
  BoardLevel level({.withEnemy = false, .agentStart = {2, 0, 0}});
  level.Start();
  Log::Clear();
  level.Agent().MoveRight();
  EXPECT_THAT(Log::Texts(), testing::ElementsAre(kNotConnected));
  EXPECT_FALSE(level.Agent().isMoving);
  EXPECT_EQ(level.Board().moveCounts, 1);
}

// A door closes one link in both directions and leaves the other links of its nodes open. Its
// refusal is silent, unlike that of a missing link, but it counts as a move too.
TEST(MoverTest, AClosedDoorBlocksExactlyTheStepBetweenItsTwoNodes) {
  game::DoorAnimation* door = nullptr;
  BoardLevel level(
      {.withEnemy = false, .customize = [&door](engine::Scene& scene, game::Board& board) {
         door = scene.CreateObject("Door").AddComponent<game::DoorAnimation>();
         door->restrictedNodes = {fixtures::NodeNamed(scene, "N01"), fixtures::NodeNamed(scene, "N02")};
         // The board learns of the door through a key group; no key node is set, so nothing in
         // this test opens it by a visit.
         board.doorsKeyOne = {door};
       }});
  level.Start();
  Log::Clear();
  level.Agent().MoveForward();
  EXPECT_FALSE(level.Agent().isMoving) << "refused";
  EXPECT_TRUE(Log::Texts().empty()) << "and without a message";
  EXPECT_EQ(level.Board().moveCounts, 1);

  // The door does not block its node's other links, and blocks the way back as well.
  ASSERT_TRUE(level.Play("Right"));
  ASSERT_TRUE(level.Play("Up"));
  ASSERT_TRUE(level.Play("Left"));
  EXPECT_EQ(level.AgentPosition(), (Vector3{0, 0, 2}));
  level.Agent().MoveBackward();
  EXPECT_FALSE(level.Agent().isMoving);

  // The flag alone decides whether the link is blocked, so no opening animation has to run first.
  door->isDoorClosed = false;
  ASSERT_TRUE(level.Play("Down"));
  EXPECT_EQ(level.AgentPosition(), Vector3::Zero());
}

// A step of 2 units at 1.5 units a second takes about 1.33 s. A text sent at 0.3 s expires at
// about 1.1 s, before the turn returns; one sent at 1.0 s lives until about 1.8 s and is still
// there to start the next step.
TEST(MoverTest, ATextReceivedDuringAStepCountsOnlyIfStillValidWhenTheTurnReturns) {
  BoardLevel level;
  level.Start();
  // The guard hands the turn back at once, so the times below are the agent's steps alone.
  level.Enemy()->GetEnemyMover()->standTime = 0;
  int steps = 0;
  level.Agent().finishMovementEvent.AddListener([&](const engine::Argument&) { ++steps; });
  // A step takes 2 / 1.5 s; "Left" early in it has expired when the turn returns.
  level.Swipe().Invoke(engine::Argument(std::string("Up")));
  level.Host().RunSeconds(0.3);
  level.Swipe().Invoke(engine::Argument(std::string("Right")));
  // Runs well past the end of the step, so a second step would have shown itself in the counter or
  // the position.
  level.Host().RunSeconds(1.5);
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(level.AgentPosition(), (Vector3{0, 0, 2}));
  EXPECT_EQ(level.Board().moveCounts, 1);

  // "Right" late in the next step is still valid when the guard hands the turn back.
  level.Swipe().Invoke(engine::Argument(std::string("Up")));
  level.Host().RunSeconds(1.0);
  level.Swipe().Invoke(engine::Argument(std::string("Right")));
  level.Host().RunSeconds(0.5);
  EXPECT_EQ(steps, 2);
  EXPECT_TRUE(level.Agent().isMoving);
  level.Host().RunSeconds(1.5);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(level.AgentPosition(), (Vector3{2, 0, 4}));
}

// The four steps go round a square and end where they began. Headings are measured from the z axis
// toward x, so Up is 0 and Right is 90.
TEST(MoverTest, EveryStepEndsOnWholeNumbersFacingItsDirection) {
  BoardLevel level({.withEnemy = false});
  level.Start();
  struct Step {
    const char* text;
    float heading;
  };
  for (const Step& step : {Step{"Up", 0}, Step{"Right", 90}, Step{"Down", 180}, Step{"Left", 270}}) {
    ASSERT_TRUE(level.Play(step.text)) << step.text;
    const Vector3 position = level.AgentPosition();
    // Rounding must change nothing, which shows that no remainder of the tween is left in the
    // position to add up over later steps.
    EXPECT_EQ(position, game::Utility::Vector3Round(position)) << step.text;
    EXPECT_EQ(level.Agent().CurrentNode(), level.Board().FindNodeAt(position)) << step.text;
    EXPECT_NEAR(level.Agent().GetTransform().EulerAngles().y, step.heading, 1e-3) << step.text;
  }
  EXPECT_EQ(level.AgentPosition(), Vector3::Zero());
}

// The piece counts as moving from the moment the step is accepted, although it stays in place for
// the first 0.5 s. With the delay the step takes about 1.83 s, and the checks add up to 2.25 s.
TEST(MoverTest, TheTweenDelayHoldsTheMotionBack) {
  BoardLevel level({.withEnemy = false, .tweenDelay = 0.5f});
  level.Start();
  level.Swipe().Invoke(engine::Argument(std::string("Up")));
  level.Host().RunSeconds(0.45);
  EXPECT_TRUE(level.Agent().isMoving);
  EXPECT_EQ(level.AgentPosition(), Vector3::Zero());
  level.Host().RunSeconds(0.3);
  EXPECT_GT(level.AgentPosition().z, 0);
  level.Host().RunSeconds(1.5);
  EXPECT_EQ(level.AgentPosition(), (Vector3{0, 0, 2}));
}

// The target takes its height from the node, so the starting height of 1 is not carried along, and
// the agent is still matched with the node it reaches.
TEST(MoverTest, APieceStartingAboveTheFloorStillArrivesOnIt) {
  BoardLevel level({.withEnemy = false, .agentStart = {0, 1, 0}});
  level.Start();
  ASSERT_TRUE(level.Play("Up"));
  EXPECT_EQ(level.AgentPosition(), (Vector3{0, 0, 2}));
  EXPECT_EQ(level.Agent().CurrentNode(), &level.NodeAt(0, 2));
}

TEST(MoverTest, AtNormalSpeedTheAgentTurnsOverHalfASecondAndWalksWithItsSpeedParameter) {
  BoardLevel level({.withEnemy = false});
  level.Start();
  game::PlayerMover& agent = level.Agent();
  engine::Animator& animator = *agent.animPolice;
  level.Swipe().Invoke(engine::Argument(std::string("Right")));
  // About 0.05 s into a turn of half a second, so the heading must lie strictly between the old
  // and the new one.
  level.Host().RunFrames(3);
  const float heading = agent.GetTransform().EulerAngles().y;
  EXPECT_GT(heading, 0);
  EXPECT_LT(heading, 90);
  // The turn is over by now, but the step of about 1.33 s is not, so the walking speed can be read
  // while the agent is still on its way.
  level.Host().RunSeconds(0.6);
  EXPECT_GT(animator.GetFloat("Speed"), 0.5f);
  EXPECT_NEAR(agent.GetTransform().EulerAngles().y, 90, 1e-3);
  level.Host().RunSeconds(2);
  EXPECT_FALSE(agent.isMoving);
  EXPECT_EQ(animator.GetFloat("Speed"), 0) << "the walk has come to rest";
  EXPECT_EQ(agent.moveSpeed, 1.5f);
}

TEST(MoverTest, TheFastSettingTurnsAtOnceMovesAtSevenAndKeepsTheWalkStill) {
  BoardLevel level({.withEnemy = false, .agentStart = {2, 0, 2}});
  // Stored before the start, so that the level begins with the fast setting already in place.
  engine::Preferences::Store().SetInt(game::kMovementSpeed, game::kSpeedFast);
  level.Start();
  game::PlayerMover& agent = level.Agent();
  int steps = 0;
  float highestSpeed = 0;
  agent.finishMovementEvent.AddListener([&](const engine::Argument&) { ++steps; });

  level.Swipe().Invoke(engine::Argument(std::string("Down & Right")));
  level.Host().RunFrames(1);
  EXPECT_NEAR(agent.GetTransform().EulerAngles().y, 90, 1e-3) << "faces its target at once";
  EXPECT_EQ(agent.moveSpeed, 7.0f);
  // 2 units at 7 units a second: well inside the text's 0.8 s life, with no enemy to wait for,
  // so the same text gives a second step, and then, at the board's edge, one refusal that uses
  // the text up.
  for (int frame = 0; frame < 50; ++frame) {
    level.Host().RunFrames(1);
    // The highest value over the frames is kept, as a short burst of walking would be missed by
    // reading the speed only at the end.
    highestSpeed = std::max(highestSpeed, agent.animPolice->GetFloat("Speed"));
  }
  EXPECT_EQ(steps, 2);
  // At 7 units a second a step takes about 0.29 s, some 17 frames, so both steps fit into the
  // text's life: x goes from 2 to 4 to 6. The third try is refused and counts as well, which gives
  // three moves.
  EXPECT_EQ(level.AgentPosition(), (Vector3{6, 0, 2}));
  EXPECT_EQ(level.Board().moveCounts, 3);
  EXPECT_EQ(CountLines(kNotConnected), 1);
  EXPECT_EQ(highestSpeed, 0);
}

// Nothing calls the swipe event or the mover here; raw touches and keys have to pass through the
// input module first. Each touch phase gets a frame of its own, so that it is seen as a separate
// state.
TEST(MoverTest, AFingerSwipeAndAnArrowKeyMoveTheAgentThroughTheirBindings) {
  BoardLevel level({.withEnemy = false});
  level.Start();
  engine::Input& input = level.World().Module<engine::Input>();
  input.QueueTouch(1, engine::TouchPhase::Began, {100, 300});
  level.Host().RunFrames(1);
  // The finger moves 80 to the right and 5 up, so the sideways part dominates and the swipe is
  // read as a step to the right.
  input.QueueTouch(1, engine::TouchPhase::Moved, {180, 305});
  level.Host().RunFrames(1);
  input.QueueTouch(1, engine::TouchPhase::Ended, {180, 305});
  level.Host().RunSeconds(2);
  EXPECT_EQ(level.AgentPosition(), (Vector3{2, 0, 0}));

  input.QueueKey(engine::Key::Up, true);
  level.Host().RunFrames(1);
  // Released after one frame, so the held key cannot ask for a second step during the two seconds
  // that follow.
  input.QueueKey(engine::Key::Up, false);
  level.Host().RunSeconds(2);
  EXPECT_EQ(level.AgentPosition(), (Vector3{2, 0, 2}));
  EXPECT_EQ(level.Board().moveCounts, 2);
}

}  // namespace

// New spinners' sweeps and circles with their catch nodes, the old spinner's quarter turns, and
// the decorative spinner.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/enemies/Spinner.h"
#include "tests/fixtures/EnemyBoard.h"

namespace {

using fixtures::EnemyBoard;
using fixtures::EnemyBoardBuilder;
using game::MovementType;

// A plus of nodes round the spinner's node (2, 2); it faces +z, so front is (2, 4), right (4, 2),
// back (2, 0) and left (0, 2). The agent waits on the corner (4, 0).
const std::vector<std::string> kPlusBoard = {". o .", "  |  ", "o-o-o", "  |  ", "o-o-A"};

// Which neighbours the spinner is given and how its index moves. The defaults describe a sweep
// over left, front and right.
struct SpinnerSetup {
  bool left = true;
  bool right = true;
  bool back = false;
  // Upper bound of the heading index, itself not reached. The index stands for left at 0, front at
  // 1, right at 2 and back at 3, so 3 allows left, front and right, and 4 adds back.
  int maxCondtion = 3;
  // Starting direction of the index. In a circle, true goes front, right, back, left and false
  // goes the other way round.
  bool spinIncrease = true;
  MovementType type = MovementType::NewSpinner;
};

// Returns a board customization that can be run later. The setup is captured by value because the
// parameter is gone by the time the board calls the function.
EnemyBoard::Customize AddSpinner(SpinnerSetup setup) {
  return [setup](EnemyBoardBuilder& build) {
    fixtures::EnemyParts spinner = build.AddEnemy("Spinner", 2, 2, 0, setup.type);
    game::EnemyMover& mover = *spinner.mover;
    // Set for both new movement types, since both are caught by catch node and not by facing.
    spinner.sensor->isNewSpinner = true;
    mover.RotationSpeed = 60;  // a full turn in one frame at 60 frames per second
    mover.maxCondtion = setup.maxCondtion;
    mover.spinIncrease = setup.spinIncrease;
    mover.nodeFront = build.Node(2, 4);
    // A side left out of the setup is not assigned, and the spinner has to skip it or keep its
    // facing when its index arrives there.
    if (setup.left) mover.nodeLeft = build.Node(0, 2);
    if (setup.right) mover.nodeRight = build.Node(4, 2);
    if (setup.back) mover.nodeBack = build.Node(2, 0);
  };
}

// The heading letter of a node round (2, 2), or '-' for none.
char Side(const game::Node* node) {
  if (node == nullptr) return '-';
  const engine::Vector2 c = node->Coordinate();
  if (c.x == 2 && c.y == 4) return 'F';
  if (c.x == 4 && c.y == 2) return 'R';
  if (c.x == 2 && c.y == 0) return 'B';
  if (c.x == 0 && c.y == 2) return 'L';
  return '?';
}

// Same letters as Side, so a heading and a catch node can be compared at a glance. Anything but an
// exact quarter turn gives '?', which fails the comparison and shows up in its text.
char SideOfHeading(int heading) {
  switch (heading) {
    case 0:
      return 'F';
    case 90:
      return 'R';
    case 180:
      return 'B';
    case 270:
      return 'L';
    default:
      return '?';
  }
}

// One spinner and its expected turns, two letters each: "FR" means it now faces front and will
// catch on its right.
struct SweepCase {
  std::string name;
  SpinnerSetup setup;
  std::vector<std::string> turns;  // heading after the turn, then the catch node
};

// In these sequences the catch node is mostly the heading of the next turn, which lets a player
// read the danger ahead. The sweep over four nodes differs around the back: facing right on the
// way out it names front, though back comes next, and facing back it names back itself.
TEST(SpinnerTest, EveryWorkedSequenceOfHeadingsAndCatchNodes) {
  const std::vector<SweepCase> cases = {
      {"sweep left, front and right", {}, {"FR", "RF", "FL", "LF", "FR", "RF", "FL", "LF"}},
      {"sweep without a left node", {.left = false}, {"FR", "RF", "FR", "RF", "FR", "RF"}},
      {"sweep without a right node", {.right = false, .maxCondtion = 2}, {"FL", "LF", "FL", "LF", "FL"}},
      {"sweep with all four nodes",
       {.back = true, .maxCondtion = 4},
       {"FR", "RF", "BB", "RF", "FL", "LF", "FR"}},
      {"circling upward",
       {.back = true, .maxCondtion = 4, .type = MovementType::NewSpinner360},
       {"FR", "RB", "BL", "LF", "FR"}},
      {"circling downward",
       {.back = true, .maxCondtion = 4, .spinIncrease = false, .type = MovementType::NewSpinner360},
       {"BR", "RF", "FL", "LB", "BR"}},
  };
  for (const SweepCase& sweep : cases) {
    SCOPED_TRACE(sweep.name);
    // A fresh spinner starts at index 0 and moves before it faces. Counting up gives 1, front,
    // first; circling downward wraps from 0 to 3, so that circle opens with back.
    EnemyBoard level(kPlusBoard, AddSpinner(sweep.setup));
    level.Start();
    game::EnemyMover& spinner = *level.Enemy("Spinner").mover;
    std::string seen;
    for (size_t turn = 0; turn < sweep.turns.size(); ++turn) {
      ASSERT_TRUE(level.RunMoverTurn(spinner));
      // The braces build a string from the two letters. With parentheses the first letter would be
      // taken as a repeat count.
      seen += std::string{SideOfHeading(EnemyBoard::Heading(spinner)), Side(spinner.catchNode.Get())} + " ";
    }
    std::string expected;
    for (const std::string& turn : sweep.turns) expected += turn + " ";
    // Comparing the joined text prints the whole sequence on failure, which shows where it went
    // off course.
    EXPECT_EQ(seen, expected);
  }
}

// Without a left node the headings run front, right, front, right. The third step goes back from
// right to front, so it is the one that fires spinLeft.
TEST(SpinnerTest, EachTurnFiresItsTurnTriggerAndLogsItsCase) {
  EnemyBoard level(kPlusBoard, AddSpinner({.left = false}));
  level.Start();
  fixtures::EnemyParts spinner = level.Enemy("Spinner");
  engine::Log::Clear();
  const std::vector<std::pair<const char*, const char*>> expected = {{"spinRight", "1-Right"},
                                                                     {"spinRight", "2-right"},
                                                                     {"spinLeft", "!node1-Right"},
                                                                     {"spinRight", "2-right"}};
  for (const auto& [trigger, line] : expected) {
    // Both triggers are cleared first, because one still set from the previous step would satisfy
    // the check below.
    spinner.animator->ResetTrigger("spinRight");
    spinner.animator->ResetTrigger("spinLeft");
    // Takes the step directly, with no turn to run through and wait for.
    spinner.mover->LastSpinner();
    EXPECT_TRUE(spinner.animator->IsTriggerSet(trigger)) << line;
    // Calling back() on an empty vector is undefined, so an empty log must stop the test here.
    ASSERT_FALSE(engine::Log::Texts().empty());
    EXPECT_EQ(engine::Log::Texts().back(), line);
  }
}

TEST(SpinnerTest, TheModelFollowsTheTurnTwoSecondsLater) {
  EnemyBoard level(kPlusBoard, [](EnemyBoardBuilder& build) {
    AddSpinner({})(build);
    engine::Object& model = build.Scene().CreateObject("SpinnerModel");
    model.GetTransform().SetPosition({2, 0, 2});
    // AddSpinner hands back no parts, so the spinner is looked up among the scene's root objects
    // to receive its model.
    for (engine::Object* root : build.Scene().RootObjects()) {
      if (root->Name() == "Spinner") root->GetComponent<game::EnemyMover>()->modelForSpinner = &model;
    }
  });
  level.Start();
  game::EnemyMover& spinner = *level.Enemy("Spinner").mover;
  const engine::Object& model = *level.World().Find("SpinnerModel");
  ASSERT_TRUE(level.RunMoverTurn(spinner));  // front, which both already face
  // Lets the first turn's delayed model rotation pass before the log is cleared, so that only the
  // second turn's rotation is counted below.
  level.Host().RunSeconds(2.5);
  engine::Log::Clear();
  ASSERT_TRUE(level.RunMoverTurn(spinner));  // right: the enemy turns at once
  EXPECT_EQ(EnemyBoard::Heading(spinner), 90);
  // The enemy already stands at 90 while the model still shows the old heading.
  EXPECT_NEAR(model.GetTransform().EulerAngles().y, 0, 0.5);
  // This wait comes on top of the time the turn itself took, and together they outlast the model's
  // delay.
  level.Host().RunSeconds(1.1);
  EXPECT_NEAR(model.GetTransform().EulerAngles().y, 90, 0.5);
  const std::vector<std::string> lines = engine::Log::Texts();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Model Rotate"), 1);
}

TEST(SpinnerTest, ItCatchesTheAgentOnItsCatchNodeNotWhereItFaces) {
  EnemyBoard level(kPlusBoard, AddSpinner({}));
  level.Start();
  fixtures::EnemyParts spinner = level.Enemy("Spinner");
  // Places the agent and looks again from the spinner's current catch node. That node is read anew
  // on each call, so the same helper serves before and after a turn.
  const auto caughtAt = [&](float x, float z) {
    level.PlaceAgent(x, z);
    spinner.sensor->UpdateSensorTwo(spinner.mover->catchNode.Get());
    return spinner.sensor->FoundPlayer();
  };
  // Before its first turn it names no catch node and catches no one, even straight ahead.
  EXPECT_FALSE(caughtAt(2, 4));
  EXPECT_TRUE(spinner.sensor->WatchedNodes().empty());

  // The first turn is the "FR" of the default sweep: heading 0, catch node (4, 2).
  ASSERT_TRUE(level.RunMoverTurn(*spinner.mover));
  ASSERT_EQ(EnemyBoard::Heading(*spinner.mover), 0);
  // At the start of its second turn it faces front but watches its right node.
  EXPECT_FALSE(caughtAt(2, 4));
  EXPECT_TRUE(caughtAt(4, 2));
  // The catch node is the whole watch list; the node in front is not added to it.
  EXPECT_EQ(spinner.sensor->WatchedNodes(), (std::vector<game::Node*>{level.NodeAt(4, 2)}));
}

TEST(SpinnerTest, LastSpinnerAdvancesOneStepWithoutEndingATurn) {
  EnemyBoard level(kPlusBoard, AddSpinner({}));
  level.Start();
  game::EnemyMover& spinner = *level.Enemy("Spinner").mover;
  int finished = 0;
  spinner.finishMovementEvent.AddListener([&](const engine::Argument&) { ++finished; });
  // One step from index 0 leads to 1, facing front with the right node as the catch node.
  spinner.LastSpinner();
  // Waits long enough for a finish event to arrive late, so that a count of 0 means something.
  level.Host().RunSeconds(1.5);
  EXPECT_EQ(spinner.spinCondtion, 1);
  EXPECT_EQ(spinner.catchNode.Get(), level.NodeAt(4, 2));
  EXPECT_EQ(finished, 0);

  // Other movement types take no spinner step.
  spinner.movementType = MovementType::Patrol;
  spinner.LastSpinner();
  EXPECT_EQ(spinner.spinCondtion, 1);
}

TEST(SpinnerTest, ATurnTowardAHeadingWithNoNodeKeepsTheFacing) {
  // With maxCondtion 2 and no left node the index reaches 0 with nothing to face there.
  EnemyBoard level(kPlusBoard, AddSpinner({.left = false, .maxCondtion = 2}));
  level.Start();
  game::EnemyMover& spinner = *level.Enemy("Spinner").mover;
  ASSERT_TRUE(level.RunMoverTurn(spinner));
  ASSERT_TRUE(level.RunMoverTurn(spinner));
  // The bound of 2 leaves the indices 0 and 1. The first turn takes 1, front, and the second drops
  // to 0, left, where no node is set; the turn still completes, but the heading stays 0.
  EXPECT_EQ(spinner.spinCondtion, 0);
  EXPECT_EQ(EnemyBoard::Heading(spinner), 0);
}

TEST(SpinnerTest, TheOldSpinnerTurnsAQuarterRightEachTurn) {
  EnemyBoard level(kPlusBoard, [](EnemyBoardBuilder& build) {
    build.AddEnemy("Spinner", 2, 2, 0, MovementType::Spinner);
  });
  level.Start();
  game::EnemyMover& spinner = *level.Enemy("Spinner").mover;
  // Four turns close the circle, with the last going from 270 to 0 and not to 360.
  for (const int heading : {90, 180, 270, 0}) {
    ASSERT_TRUE(level.RunMoverTurn(spinner));
    level.Host().RunFrames(2);
    EXPECT_EQ(EnemyBoard::Heading(spinner), heading);
    // It turns on the spot and must not drift off its node.
    EXPECT_EQ(spinner.GetTransform().Position(), (engine::Vector3{2, 0, 2}));
  }
  // The old spinner names no catch node; that belongs to the new types.
  EXPECT_EQ(spinner.catchNode.Get(), nullptr);
  // One turn sound for each of the four turns.
  EXPECT_EQ(level.CountSounds(fixtures::kTurnSoundClip), 4);
}

TEST(SpinnerTest, TheDecorativeSpinnerTurnsSteadilyAtItsSpeed) {
  EnemyBoard level(kPlusBoard, [](EnemyBoardBuilder& build) {
    build.Scene().CreateObject("Fan").AddComponent<game::Spinner>()->rotateSpeed = 30;
  });
  level.Host().RunSeconds(1.0);
  const float first = level.World().Find("Fan")->GetTransform().EulerAngles().y;
  level.Host().RunSeconds(2.0);
  const float later = level.World().Find("Fan")->GetTransform().EulerAngles().y;
  // 30 degrees a second gives 30 after one second and 90 after three. The tolerance of one degree
  // is two frames' worth at 60 frames per second.
  EXPECT_NEAR(first, 30, 1.0);
  EXPECT_NEAR(later, 90, 1.0);
}

}  // namespace

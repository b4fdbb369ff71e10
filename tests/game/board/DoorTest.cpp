// Doors: opening and closing with their model and the board's restricted nodes, doors that
// share a node, the lock doors, the terminal's endings and the broken cameras.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/board/DoorAnimation.h"
#include "game/progress/PreferenceKeys.h"
#include "tests/fixtures/FeatureLevel.h"

namespace {

using engine::Log;
using fixtures::FeatureBuilder;
using fixtures::FeatureLevel;
using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the board's own list order, which the tests below rely on. An empty reference is written
// as "none", so it fails a comparison by name instead of being dereferenced.
std::vector<std::string> RestrictedNames(const game::Board& board) {
  std::vector<std::string> names;
  for (const auto& node : board.RestrictedNodes()) names.push_back(node ? node->GetObject().Name() : "none");
  return names;
}

// Clears the log and the played clips after the start, not before it, so a test sees only what its
// own steps cause.
void StartQuietly(FeatureLevel& level) {
  level.Level().Start();
  Log::Clear();
  level.World().Module<engine::Audio>().Silent()->ClearPlayed();
}

// The two doors share N13 and the second begins open. Four node entries therefore become three
// names: N12 and N13 from the first door, then only N23 from the second.
TEST(DoorTest, EveryDoorListsItsNodesOnceAtTheStartWhetherClosedOrOpen) {
  FeatureLevel level([](FeatureBuilder& features) {
    features.Board().doorsKeyOne = {&features.AddDoor("Shut", "N12", "N13"),
                                    &features.AddDoor("Ajar", "N13", "N23", false)};
  });
  // One frame is enough for the doors to list their nodes; the level does not have to be played
  // for that.
  level.Level().Host().RunFrames(1);
  EXPECT_THAT(RestrictedNames(level.Board()), ElementsAre("N12", "N13", "N23"));
}

TEST(DoorTest, OpeningAnOpenDoorOrClosingAClosedOneDoesNothing) {
  FeatureLevel level([](FeatureBuilder& features) {
    features.Board().doorsKeyOne = {&features.AddDoor("Door", "N12", "N13")};
    game::DoorAnimation& bare = features.AddDoor("Bare", "N22", "N23");
    // Takes the model away so that the last part of the test runs the door's state change without
    // an animator.
    bare.doorOne = nullptr;
    features.Board().doorsKeyTwo = {&bare};
  });
  StartQuietly(level);
  game::Board& board = level.Board();
  game::DoorAnimation& door = *board.doorsKeyOne[0];
  auto* model = level.Object("DoorModel").GetComponent<engine::Animator>();

  // The door begins closed, so this call must leave neither a log line nor a trigger.
  door.CloseDoorOne();
  EXPECT_THAT(Log::Texts(), IsEmpty());
  EXPECT_FALSE(model->IsTriggerSet("Close"));

  door.OpenDoorOne();
  EXPECT_TRUE(model->IsTriggerSet("Open"));
  // Cleared by hand because no frame runs between these calls. Without it the trigger of the first
  // opening would still be set and would hide whether the second call set it again.
  model->ResetTrigger("Open");
  door.OpenDoorOne();
  EXPECT_FALSE(model->IsTriggerSet("Open"));
  EXPECT_THAT(RestrictedNames(board), ElementsAre("N22", "N23"));

  door.CloseDoorOne();
  door.CloseDoorOne();
  EXPECT_THAT(Log::Texts(), ElementsAre("CLOSE DOOR ONE"));
  EXPECT_TRUE(model->IsTriggerSet("Close"));
  // Opening took N12 and N13 out, and closing puts them back at the end, behind N22 and N23. The
  // second close adds nothing, otherwise the pair would stand here twice.
  EXPECT_THAT(RestrictedNames(board), ElementsAre("N22", "N23", "N12", "N13"));

  // A door without a model still changes its state and the list.
  game::DoorAnimation& bare = *board.doorsKeyTwo[0];
  bare.OpenDoorOne();
  EXPECT_FALSE(bare.isDoorClosed);
  EXPECT_THAT(RestrictedNames(board), ElementsAre("N12", "N13"));
  EXPECT_THAT(level.PlayedClips(), IsEmpty()) << "doors make no sound of their own";
}

TEST(DoorTest, AKeyDoorOpeningLeavesANodeSharedWithAClosedDoorListed) {
  FeatureLevel level([](FeatureBuilder& features) {
    game::Board& board = features.Board();
    board.nodeKeyDoorOne = features.Node("N02");
    board.doorsKeyOne = {&features.AddDoor("Opened", "N12", "N13")};
    board.doorsKeyTwo = {&features.AddDoor("StillShut", "N13", "N23")};
  });
  StartQuietly(level);
  ASSERT_TRUE(level.Level().Play("Up"));
  // The list starts as N12, N13, N23. Opening the first door takes out N12 and N13, which leaves
  // N23; the doors still closed are then listed again, and the second door's N13 is added at the
  // end because N23 is already there.
  EXPECT_THAT(RestrictedNames(level.Board()), ElementsAre("N23", "N13"));
}

TEST(DoorTest, ALockDoorOpensWithoutListingTheDoorsStillClosedAgain) {
  FeatureLevel level([](FeatureBuilder& features) {
    game::Board& board = features.Board();
    board.nodeKeyDoorOne = features.Node("N02");
    board.doorsKeyOne = {&features.AddDoor("KeyDoor", "N31", "N32")};
    board.doorsKeyTwo = {&features.AddDoor("Neighbour", "N13", "N23")};
    board.myDoorQTEOne = &features.AddDoor("LockDoor", "N12", "N13");
    board.myDoorQTETwo = &features.AddDoor("LockDoorTwo", "N03", "N02");
  });
  StartQuietly(level);
  game::Board& board = level.Board();
  // Eight node entries give seven names: the lock door's N13 is already listed by the neighbour,
  // so that door adds only N12.
  ASSERT_THAT(RestrictedNames(board), ElementsAre("N31", "N32", "N13", "N23", "N12", "N03", "N02"));

  // Called directly, without the lock minigame, to look at the door and the list alone. Only the
  // first lock is switched off here; the second stays enabled until its own door opens.
  board.openQTEDoor();
  EXPECT_FALSE(board.myDoorQTEOne->isDoorClosed);
  EXPECT_FALSE(board.isQTEEnabled);
  EXPECT_TRUE(board.isQTETwoEnabled);
  EXPECT_EQ(level.Stored(game::kTotalDoors), 1);
  EXPECT_THAT(level.PlayedClips(), ElementsAre("sounds/doorsOpen.wav"));
  // N13 belongs to the closed neighbour too, but nothing lists it again yet.
  EXPECT_THAT(RestrictedNames(board), ElementsAre("N31", "N32", "N23", "N03", "N02"));

  board.openQTEDoorTwo();
  EXPECT_FALSE(board.isQTETwoEnabled);
  EXPECT_EQ(level.Stored(game::kTotalDoors), 2);
  EXPECT_THAT(RestrictedNames(board), ElementsAre("N31", "N32", "N23"));

  // The next key door to open lists the closed neighbour's nodes again.
  ASSERT_TRUE(level.Level().Play("Up"));
  // The agent steps onto N02 and opens the key door, which takes out N31 and N32 and leaves N23.
  // The closed neighbour's nodes are then listed again, which brings back N13 at the end.
  EXPECT_THAT(RestrictedNames(board), ElementsAre("N23", "N13"));

  board.closeQTEDoor();
  EXPECT_TRUE(board.myDoorQTEOne->isDoorClosed);
  // The lock door returns N12 and N13, but N13 is already listed through the neighbour, so only
  // N12 is added.
  EXPECT_THAT(RestrictedNames(board), ElementsAre("N23", "N13", "N12"));
}

TEST(DoorTest, ASolvedTerminalBreaksBothCamerasAndTheirWatchedNodesNoLongerCatch) {
  FeatureLevel level([](FeatureBuilder& features) {
    game::Board& board = features.Board();
    board.myTerminalNode = features.Node("N02");
    board.myTerminalPrefab = &features.AddNotice("Terminal");
    board.terminalEnabled = true;
    board.nodeKeyDoorOne = features.Node("N11");
    board.doorsKeyOne = {&features.AddDoor("KeyDoor", "N31", "N32")};
    // Once the first has stepped, its next watched node and the second's current one are the start node.
    board.myEnemyCamera = &features.AddSecurityCamera("CameraOne", {"N03", "N01"});
    board.myEnemyCameraTwo = &features.AddSecurityCamera("CameraTwo", {"N01", "N03"});
  });
  // The camera is stepped before the first frame, so that both cameras have the start node in view
  // when that frame runs.
  level.StepCamera("CameraOne");
  level.Level().Host().RunFrames(1);
  // Shows that the cameras do catch while they work. The count of 2 is also the mark for the end
  // of the test, where it must not have grown.
  ASSERT_EQ(level.Stored(game::kTotalCameraCatches), 2) << "both cameras watch the start node";
  level.Level().Start();
  game::Board& board = level.Board();
  // The camera components are fetched now because cameraDeactivate() clears the board's references
  // to them, while the checks below still need the objects.
  auto* firstCamera = level.Object("CameraOne").GetComponent<game::EnemyCamera>();
  auto* secondCamera = level.Object("CameraTwo").GetComponent<game::EnemyCamera>();
  ASSERT_TRUE(level.Level().Play("Up"));
  ASSERT_FALSE(level.Level().Input().InputEnabled());
  level.Level().Host().RunSeconds(1);

  // Called directly in place of solving the terminal. It has to undo what stepping onto the
  // terminal node did, input and camera included, as well as break the security cameras.
  board.cameraDeactivate();
  EXPECT_TRUE(level.Level().Input().InputEnabled());
  EXPECT_TRUE(level.Object("LevelCamera").ActiveSelf());
  EXPECT_EQ(level.World().Find("Terminal"), nullptr);
  EXPECT_FALSE(board.terminalEnabled);
  EXPECT_FALSE(board.myEnemyCamera);
  EXPECT_FALSE(board.myEnemyCameraTwo);
  for (game::EnemyCamera* camera : {firstCamera, secondCamera}) {
    EXPECT_FALSE(camera->canRotate);
    auto* model = camera->GetObject().GetComponentInChildren<engine::Animator>();
    EXPECT_TRUE(model->IsTriggerSet("CameraBroke")) << camera->GetObject().Name();
  }

  // Open the key door, then come back to the formerly watched start node.
  ASSERT_TRUE(level.Level().Play("Down"));
  ASSERT_TRUE(level.Level().Play("Right"));
  ASSERT_FALSE(board.doorsKeyOne[0]->isDoorClosed);
  // Leaves only the last move in the log, so any line a camera adds on the way back would break
  // the exact match below.
  Log::Clear();
  ASSERT_TRUE(level.Level().Play("Left"));
  // Three signs together show that no catch happened on the start node: the key door stays open,
  // the stored count is still 2, and the log holds nothing but the move.
  EXPECT_FALSE(board.doorsKeyOne[0]->isDoorClosed);
  EXPECT_EQ(level.Stored(game::kTotalCameraCatches), 2);
  EXPECT_THAT(Log::Texts(), ElementsAre("Left"));
}

}  // namespace

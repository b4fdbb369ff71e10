// What an enemy sees at the start of its turn, its attack, its death and the ghost's walk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/enemies/Ghost.h"
#include "tests/fixtures/EnemyBoard.h"

namespace {

using engine::Vector3;
using fixtures::EnemyBoard;
using fixtures::EnemyBoardBuilder;

// Three columns, four rows, with a wall between (0, 2) and (0, 4).
const std::vector<std::string> kRoom = {"o-o-o", "| | |", "o-o-o", "  | |", "o-o-o", "| | |", "o-o-A"};

// One row of the sight table: where the guard stands and faces, where the agent stands, which
// extra directions are switched on, and what the sensor should report. Heading is in degrees, with
// 0 facing +z and 90 facing +x. Rows leave out trailing fields they do not need, so a new field
// belongs at the end with a default.
struct SensorCase {
  std::string name;
  Vector3 guard;
  float heading;
  Vector3 agent;
  bool caught;
  bool twoNodes = false;
  bool leftStatic = false;
  bool closedDoorAhead = false;
  // Compared element by element, so the order counts: a watched back or side node comes before the
  // front one, as in (2, 0) then (2, 4). Left empty, the list is not checked at all unless
  // watchesNothing is set.
  std::vector<Vector3> watched = {};
  bool watchesNothing = false;  // checks that the watched list is empty
};

// Builds a fresh board for each row and asks the sensor directly, without playing a turn, so no
// attack or movement follows from what it sees. The result is checked twice: whether the agent was
// found, and for some rows which nodes were watched.
TEST(SensorTest, AnEnemySeesOnlyTheLinkedNodesItWatches) {
  const std::vector<SensorCase> cases = {
      {"in front", {2, 0, 2}, 0, {2, 0, 4}, true, false, false, false, {{2, 0, 4}}},
      {"beyond the node in front", {2, 0, 2}, 0, {2, 0, 6}, false},
      {"facing +x", {2, 0, 2}, 90, {4, 0, 2}, true, false, false, false, {{4, 0, 2}}},
      {"behind, not watched", {2, 0, 2}, 0, {2, 0, 0}, false},
      {"behind with isTwoNodes", {2, 0, 2}, 0, {2, 0, 0}, true, true, false, false, {{2, 0, 0}, {2, 0, 4}}},
      {"in front with isTwoNodes", {2, 0, 2}, 0, {2, 0, 4}, true, true},
      // A side it watches with no linked node there blinds it, in front too.
      {"back against a wall with isTwoNodes, in front", {2, 0, 0}, 0, {2, 0, 2}, false, true, false, false, {},
       true},
      {"the +x side off the board with isLeftStatic, in front",
       {4, 0, 2},
       0,
       {4, 0, 4},
       false,
       false,
       true,
       false,
       {},
       true},
      // The back is looked at before the blind side, so an agent there is still seen.
      {"behind with isTwoNodes, the +x side off the board", {4, 0, 2}, 0, {4, 0, 0}, true, true, true, false,
       {{4, 0, 0}}},
      {"on the +x side with isLeftStatic",
       {2, 0, 2},
       0,
       {4, 0, 2},
       true,
       false,
       true,
       false,
       {{4, 0, 2}, {2, 0, 4}}},
      {"through a closed door on the link", {2, 0, 2}, 0, {2, 0, 4}, true, false, false, true},
      {"across a wall", {0, 0, 2}, 0, {0, 0, 4}, false, false, false, false, {}, true},
      {"diagonal", {2, 0, 2}, 0, {4, 0, 4}, false},
      {"diagonal with every extra direction", {2, 0, 2}, 45, {4, 0, 4}, false, true, true},
  };
  for (const SensorCase& look : cases) {
    SCOPED_TRACE(look.name);
    EnemyBoard level(kRoom, [&look](EnemyBoardBuilder& build) {
      fixtures::EnemyParts guard = build.AddEnemy("Guard", look.guard.x, look.guard.z, look.heading);
      guard.sensor->isTwoNodes = look.twoNodes;
      guard.sensor->isLeftStatic = look.leftStatic;
      // The door is fixed to the link from (2, 2) to (2, 4), straight ahead of the guard in the
      // row that uses it. The link itself stays, and the row expects the agent to be seen through
      // it.
      if (look.closedDoorAhead) build.AddDoor("Door", *build.Node(2, 2), *build.Node(2, 4), true);
    });
    level.Start();
    level.PlaceAgent(look.agent.x, look.agent.z);
    fixtures::EnemyParts guard = level.Enemy("Guard");
    guard.sensor->UpdateSensor(guard.mover->CurrentNode());
    EXPECT_EQ(guard.sensor->FoundPlayer(), look.caught);
    // An empty list by itself means the row makes no claim about watched nodes. Comparing
    // regardless would fail rows such as "facing away" cases that only state whether the agent is
    // caught.
    if (!look.watched.empty() || look.watchesNothing) {
      std::vector<game::Node*> expected;
      for (const Vector3& at : look.watched) expected.push_back(level.NodeAt(at.x, at.z));
      EXPECT_EQ(guard.sensor->WatchedNodes(), expected);
    }
  }
}

// The agent is put on the node the guard faces before the turn is played. The kill takes the place
// of a normal turn: three frames later the guard still has not reported its turn complete.
TEST(SensorTest, AGuardThatSeesTheAgentAtItsTurnKillsItAndNeverMoves) {
  EnemyBoard level(kRoom, [](EnemyBoardBuilder& build) { build.AddEnemy("Guard", 2, 2, 0); });
  level.Start();
  int deaths = 0;
  level.AgentTurns().deathEvent.AddListener([&](const engine::Argument&) { ++deaths; });
  fixtures::EnemyParts guard = level.Enemy("Guard");
  level.PlaceAgent(2, 4);
  guard.turns->PlayTurn();
  level.Host().RunFrames(3);
  EXPECT_EQ(deaths, 1);
  EXPECT_NE(level.World().Find("GuardAlarm"), nullptr) << "its alarm comes on";
  EXPECT_FALSE(guard.turns->IsTurnComplete());
}

// Follows one death through its stages: the count one frame later, the models sinking, then
// everything moved to (-20, -20, -20). The first model is a child of the enemy while the second
// stands alone in the scene, so both ways of attaching a model are covered.
TEST(SensorTest, AnEnemyWithTwoModelsCountsTwoKillsAndBothModelsSinkThenGoOffTheBoard) {
  EnemyBoard level(kRoom, [](EnemyBoardBuilder& build) {
    fixtures::EnemyParts guard = build.AddEnemy("Guard", 2, 2, 0);
    engine::Object& enemy = guard.turns->GetObject();
    guard.death->enemyMesh = &build.Scene().CreateObject("GuardModel", &enemy);
    engine::Object& second = build.Scene().CreateObject("GuardDog");
    // Stands at x 3, away from the enemy's x 2, so the later check can tell that sinking changes
    // the height only.
    second.GetTransform().SetPosition({3, 0, 2});
    guard.death->enemyMeshTwo = &second;
  });
  level.Start();
  fixtures::EnemyParts guard = level.Enemy("Guard");
  engine::Object& model = *level.World().Find("GuardModel");
  engine::Object& dog = *level.World().Find("GuardDog");
  guard.turns->Die();
  EXPECT_EQ(level.Board().statsEnemiesKill, 0) << "the count waits for the next frame";
  level.Host().RunFrames(1);
  EXPECT_EQ(level.Board().statsEnemiesKill, 2);
  level.Host().RunSeconds(0.5);
  // About half a second in, both models are roughly one unit down. The 0.6 s that follow take them
  // past the end of the sinking and off the board.
  EXPECT_NEAR(model.GetTransform().Position().y, -1.0f, 0.1f);
  EXPECT_NEAR(dog.GetTransform().Position().y, -1.0f, 0.1f);
  EXPECT_EQ(dog.GetTransform().Position().x, 3.0f);
  level.Host().RunSeconds(0.6);
  EXPECT_EQ(model.GetTransform().Position(), (Vector3{-20, -20, -20}));
  EXPECT_EQ(dog.GetTransform().Position(), (Vector3{-20, -20, -20}));
  EXPECT_EQ(guard.turns->GetTransform().Position(), (Vector3{-20, -20, -20}));
  // Dying twice changes nothing.
  guard.turns->Die();
  // Longer than the whole first death took, so a second count would have shown by now.
  level.Host().RunSeconds(1.5);
  EXPECT_EQ(level.Board().statsEnemiesKill, 2);
}

// Each step adds a tenth in the current direction whatever the frame's length. The direction is
// checked before the step: at 6.05 the ghost first turns, then walks back to 5.95 in the same
// frame.
TEST(SensorTest, AGhostStepsATenthOfAUnitPerFrameAndTurnsAtSix) {
  fixtures::RegisterLevelTypes();
  engine::World world;
  engine::Object& figure = world.CreateObject("Ghost");
  auto* ghost = figure.AddComponent<game::Ghost>();
  EXPECT_EQ(ghost->ghostName, "Franky");
  // From 5.75 the steps land on 5.85, 5.95 and 6.05, so none falls on 6 itself, where float
  // rounding could decide the turn.
  figure.GetTransform().SetPosition({5.75f, 0, 0});
  world.Step(1.0f / 60);
  world.Step(1.0f / 20);  // a longer frame walks no farther
  EXPECT_NEAR(figure.GetTransform().Position().x, 5.95f, 1e-4);
  world.Step(1.0f / 60);
  EXPECT_NEAR(figure.GetTransform().Position().x, 6.05f, 1e-4);
  world.Step(1.0f / 60);
  EXPECT_EQ(ghost->moveDir, -1);
  EXPECT_NEAR(figure.GetTransform().Position().x, 5.95f, 1e-4);
  // The lower limit counts as reached at exactly -6, so the very next step goes up to -5.9.
  figure.GetTransform().SetPosition({-6.0f, 0, 0});
  world.Step(1.0f / 60);
  EXPECT_EQ(ghost->moveDir, 1);
  EXPECT_NEAR(figure.GetTransform().Position().x, -5.9f, 1e-4);
}

}  // namespace

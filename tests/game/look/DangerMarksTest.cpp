// The danger marks in play: every shipped level's winning script played through the game as a
// screen shows it, and at each of the agent's turns the marks lie exactly on the nodes the
// runner lists as watched (the enemies' and the marksmen's as reticles, the cameras' as eyes);
// a spinner's marks move with it as it turns.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "apps/common/GameState.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Value.h"
#include "engine/core/World.h"
#include "engine/input/SwipeGesture.h"
#include "engine/render/MeshRenderer.h"
#include "game/board/GameManager.h"
#include "game/board/PlayerMover.h"
#include "game/look/DangerMarks.h"
#include "game/session/LevelCatalog.h"
#include "game/session/screen/ScreenSession.h"
#include "tests/game/look/LevelScript.h"

namespace {

using Points = std::set<std::pair<int, int>>;
using looktest::kFrame;
using looktest::Script;
using looktest::Swipe;
using looktest::WinningScripts;

std::pair<int, int> PointAt(engine::Vector3 position) {
  return {static_cast<int>(std::lround(position.x)), static_cast<int>(std::lround(position.z))};
}

// Where the marks of the kind's model lie now.
Points MarkedNodes(engine::World& world, game::DangerMarks::Kind kind) {
  Points points;
  engine::Object* root = world.Find(game::DangerMarks::kRootName);
  if (root == nullptr) return points;
  for (const auto& child : root->Children()) {
    const auto* renderer = child->GetComponent<engine::MeshRenderer>();
    if (!child->ActiveSelf() || renderer == nullptr || renderer->model != game::DangerMarks::ModelOf(kind))
      continue;
    points.insert(PointAt(child->GetTransform().Position()));
  }
  return points;
}

void AddPoints(Points& points, const std::vector<sim::BoardPoint>& listed) {
  for (const sim::BoardPoint& point : listed) points.insert({point.x, point.z});
}

// What a run of scripts showed.
struct Seen {
  bool marksMoved = false;  // an enemy that turns or walks moved its marks
  bool eyes = false;
  bool lines = false;
};

// Plays the script and, at each start of the agent's turn, compares the marks with the runner's
// watched lists.
void PlayAndCompare(game::ScreenSession& session, const Script& script, Seen& seen) {
  SCOPED_TRACE(script.level);
  ASSERT_TRUE(session.LoadLevel(script.level));
  engine::World& world = session.GetWorld();
  std::size_t next = 0;
  bool wasPlayersTurn = false;
  int turnsChecked = 0;
  Points lastWatched;
  const int frames = static_cast<int>(script.seconds / kFrame);
  for (int frame = 0; frame < frames; ++frame) {
    const float time = static_cast<float>(frame) * kFrame;
    while (next < script.inputs.size() && script.inputs[next].at <= time)
      Swipe(world, script.inputs[next++].direction);
    session.Step(kFrame);
    const auto* manager = world.FindComponent<game::GameManager>();
    const auto* agent = world.FindComponent<game::PlayerMover>();
    const bool playersTurn = manager != nullptr && agent != nullptr && manager->IsGamePlaying() &&
                             manager->CurrentTurn() == game::Turn::Player && !agent->isMoving;
    if (playersTurn && !wasPlayersTurn) {
      const sim::GameState state = sim::ReadGameState(world);
      Points watched;
      for (const sim::PieceState& enemy : state.enemies) AddPoints(watched, enemy.watched);
      for (const sim::SniperState& sniper : state.snipers) AddPoints(watched, sniper.watched);
      Points eyes;
      for (const sim::CameraState& camera : state.cameras) AddPoints(eyes, camera.watched);
      EXPECT_EQ(MarkedNodes(world, game::DangerMarks::Kind::Watched), watched) << "turn " << turnsChecked;
      EXPECT_EQ(MarkedNodes(world, game::DangerMarks::Kind::Eye), eyes) << "turn " << turnsChecked;
      // A marksman with an open line shows it as dashes.
      const bool line = std::any_of(state.snipers.begin(), state.snipers.end(),
                                    [](const sim::SniperState& s) { return !s.watched.empty(); });
      EXPECT_EQ(!MarkedNodes(world, game::DangerMarks::Kind::Line).empty(), line) << "turn " << turnsChecked;
      seen.marksMoved = seen.marksMoved || (turnsChecked > 0 && watched != lastWatched && !watched.empty());
      seen.eyes = seen.eyes || !eyes.empty();
      seen.lines = seen.lines || line;
      lastWatched = watched;
      ++turnsChecked;
    }
    wasPlayersTurn = playersTurn;
  }
  EXPECT_GE(turnsChecked, 1);
}

TEST(DangerMarksTest, MarkTheNodesTheRunnerListsAsWatchedAtEveryTurnOfEveryWinningScript) {
  const std::vector<Script> scripts = WinningScripts();
  ASSERT_FALSE(scripts.empty());
  game::ScreenSession session(
      {SIDESTEP_DATA_FOLDER, game::LevelCatalog::SceneFolders(SIDESTEP_DATA_FOLDER).sceneFolders});
  Seen seen;
  for (const Script& script : scripts) PlayAndCompare(session, script, seen);
  EXPECT_TRUE(seen.marksMoved) << "an enemy that turns or walks moves its marks";
}

TEST(DangerMarksTest, MarkTheMarksmansLineAndTheCamerasEyeInTheRunnersEnemyScenes) {
  game::ScreenSession session(
      {SIDESTEP_FIXTURES, game::LevelCatalog::SceneFolders(SIDESTEP_FIXTURES).sceneFolders});
  Seen seen;
  for (const Script& script : looktest::ScriptsIn(std::string(SIDESTEP_FIXTURES) + "/sim", ".json")) {
    if (script.level == "Echo") continue;  // no board
    PlayAndCompare(session, script, seen);
  }
  EXPECT_TRUE(seen.eyes) << "the camera scene watches a node";
  EXPECT_TRUE(seen.lines) << "the marksman's scene opens its line";
  EXPECT_TRUE(seen.marksMoved);
}

}  // namespace

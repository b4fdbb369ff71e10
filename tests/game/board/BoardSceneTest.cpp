// The fixture level as a scene file: loaded through the scene manager it builds the same board as
// the level made in code, starts itself one second in, and is won by the agent's five steps.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/anim/AnimatorControllerCache.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/SwipeGesture.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/scene/DataPaths.h"
#include "engine/scene/SceneManager.h"
#include "game/board/Board.h"
#include "game/board/GameManager.h"
#include "game/board/Node.h"
#include "game/board/PlayerInput.h"
#include "game/board/PlayerMover.h"
#include "tests/fixtures/BoardLevel.h"

namespace {

using engine::Log;
using testing::ElementsAre;

using Point = std::pair<int, int>;
// Each node's coordinate with the coordinates of the nodes it is linked to.
using LinkMap = std::map<Point, std::set<Point>>;

Point PointOf(engine::Vector2 coordinate) {
  return {static_cast<int>(coordinate.x), static_cast<int>(coordinate.y)};
}

LinkMap LinksOf(const game::Board& board) {
  LinkMap links;
  for (const engine::Ref<game::Node>& node : board.AllNodes()) {
    std::set<Point>& linked = links[PointOf(node->Coordinate())];
    for (const engine::Ref<game::Node>& other : node->LinkedNodes()) linked.insert(PointOf(other->Coordinate()));
  }
  return links;
}

// The scene file loaded into a world of its own, made after any other world of the test.
class SceneLevel {
 public:
  bool Load() { return m_scenes.LoadScene("BoardFixture"); }
  engine::HeadlessHost& Host() { return m_host; }

  // Runs frames until the agent's input is on and the reveal has linked the board.
  void RunUntilPlaying() {
    for (int frame = 0; frame < kFrameBudget && !(Manager().IsGamePlaying() && Input().InputEnabled()); ++frame) {
      m_host.RunFrames(1);
    }
    m_host.RunFrames(fixtures::BoardLevel::kRevealFrames);
  }

  // Raises the direction text on the swipe layer and runs until the step is made and the turn is back.
  bool Play(const std::string& direction) {
    m_world.FindComponent<engine::SwipeGesture>()->swiped.Invoke(engine::Argument(direction));
    bool stepped = false;
    for (int frame = 0; frame < kFrameBudget; ++frame) {
      m_host.RunFrames(1);
      stepped = stepped || Agent().isMoving;
      if (stepped && !Agent().isMoving && Manager().CurrentTurn() == game::Turn::Player) return true;
    }
    return false;
  }

  game::Board& Board() { return *m_world.FindComponent<game::Board>(); }
  game::GameManager& Manager() { return *m_world.FindComponent<game::GameManager>(); }
  game::PlayerMover& Agent() { return *m_world.FindComponent<game::PlayerMover>(); }
  game::PlayerInput& Input() { return *m_world.FindComponent<game::PlayerInput>(); }

 private:
  // The scene manager takes its scene folder from the data folder when it is made.
  static bool Prepare() {
    fixtures::RegisterLevelTypes();
    fixtures::ResetProcessState();
    const std::string folder = std::string(std::getenv("SIDESTEP_SOURCE_DIR")) + "/tests/fixtures";
    engine::DataPaths::SetDataFolder(folder);
    engine::AnimatorControllerCache::Instance().SetDataFolder(folder);
    return true;
  }

  static constexpr int kFrameBudget = 1200;
  bool m_prepared = Prepare();
  engine::World m_world;
  engine::HeadlessHost m_host{m_world};
  engine::SceneManager& m_scenes = m_world.InstallModule<engine::SceneManager>();
};

TEST(BoardSceneTest, TheSceneBuildsTheBoardOfTheLevelMadeInCode) {
  LinkMap madeInCode;
  {
    fixtures::BoardLevel level;
    level.Start();
    madeInCode = LinksOf(level.Board());
  }
  SceneLevel scene;
  ASSERT_TRUE(scene.Load());
  scene.RunUntilPlaying();
  const LinkMap loaded = LinksOf(scene.Board());
  EXPECT_EQ(loaded.size(), 13u);
  EXPECT_EQ(loaded, madeInCode);
  // The crate stands between (2, 0) and (4, 0); the corner node diagonal to the goal stays unlinked.
  EXPECT_EQ(loaded.at({2, 0}).count({4, 0}), 0u);
  EXPECT_TRUE(loaded.at({8, 6}).empty());
  EXPECT_EQ(scene.Board().GoalNode(), scene.Board().FindNodeAt({6, 0, 4}));
}

TEST(BoardSceneTest, TheLevelStartsItselfAndIsWonOnTheGoal) {
  SceneLevel scene;
  ASSERT_TRUE(scene.Load());
  scene.Host().RunSeconds(0.9f);
  EXPECT_FALSE(scene.Manager().HasLevelStarted()) << "the level's start waits one second";
  scene.RunUntilPlaying();
  EXPECT_TRUE(scene.Manager().HasLevelStarted());

  // The scene's guard looks down, away from the agent's way along the top row.
  for (const char* direction : {"Up", "Up", "Right", "Right", "Right"}) ASSERT_TRUE(scene.Play(direction)) << direction;
  scene.Host().RunFrames(2);
  EXPECT_EQ(scene.Agent().GetTransform().Position(), (engine::Vector3{6, 0, 4}));
  EXPECT_EQ(scene.Board().PlayerNode(), scene.Board().GoalNode());
  EXPECT_EQ(scene.Board().statsIsLvlCompete, 1);
  EXPECT_EQ(scene.Board().moveCounts, 5);
  EXPECT_FALSE(scene.Input().InputEnabled());
  EXPECT_THAT(Log::Texts(), ElementsAre("LOAD_PREFS", "SETUP LEVEL", "START LEVEL", "PLAY LEVEL", "Up", "Up",
                                        "Right", "Right", "Right", "END LEVEL"));
}

}  // namespace

// The runner's reading of a level running in this process: a guard's watched nodes are its
// sensor's own, however it faces and whichever extra directions it watches; a rifle and a timer
// are taken by the move that ends on their node.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "apps/common/GameState.h"
#include "engine/anim/AnimatorControllerCache.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/SwipeGesture.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/DataPaths.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiSystem.h"
#include "game/board/Board.h"
#include "game/board/Node.h"
#include "game/enemies/EnemySensor.h"
#include "game/session/GameTypes.h"
#include "tests/apps/sim/SimProcess.h"

namespace {

using sim::BoardPoint;

struct WatchCase {
  const char* name;
  float heading;  // degrees clockwise from +z, seen from above
  bool back = false;
  bool left = false;
  bool right = false;
  std::vector<BoardPoint> watched;
};

// A fixture scene loaded with every type registered, from the fixtures' data folder.
class LoadedLevel {
 public:
  explicit LoadedLevel(const std::string& scene) {
    m_world.Module<engine::Input>();
    engine::InstallUi(m_world);
    m_loaded = m_scenes.LoadScene(scene);
  }

  bool Loaded() const { return m_loaded; }
  engine::World& World() { return m_world; }
  engine::HeadlessHost& Host() { return m_host; }
  game::Board& Board() { return *m_world.FindComponent<game::Board>(); }
  game::Node* NodeAt(float x, float z) { return Board().FindNodeAt({x, 0, z}); }
  // Hands the agent a direction as a swipe does.
  void Swipe(const std::string& direction) {
    m_world.FindComponent<engine::SwipeGesture>()->swiped.Invoke(direction);
  }

 private:
  // Runs before the scene manager is made, which takes its scene folder from the data folder.
  static bool UseFixtureData() {
    game::RegisterGameTypes();
    engine::DataPaths::SetDataFolder(simtest::SourcePath("tests/fixtures"));
    engine::AnimatorControllerCache::Instance().SetDataFolder(simtest::SourcePath("tests/fixtures"));
    engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>());
    return true;
  }

  bool m_prepared = UseFixtureData();
  engine::World m_world;
  engine::SceneManager& m_scenes = m_world.InstallModule<engine::SceneManager>();
  engine::HeadlessHost m_host{m_world};
  bool m_loaded = false;
};

TEST(LevelStateTest, AGuardsWatchedNodesAreTheSensorsForEveryFacingAndExtraDirection) {
  // The guard of GuardPost stands at (4, 0), the bottom right corner: (2, 0) to its left and (4, 2)
  // above it are its only linked neighbours; no node lies right of it or below it. Every extra
  // direction switched on here finds a linked node.
  const std::vector<WatchCase> cases = {
      {"facing left", 270, false, false, false, {{2, 0}}},
      {"facing up", 0, false, false, false, {{4, 2}}},
      {"facing right, at nothing", 90, false, false, false, {}},
      {"facing down, at nothing", 180, false, false, false, {}},
      {"facing right, its back to the left node", 90, true, false, false, {{2, 0}}},
      {"facing left, its right-hand side up", 270, false, true, false, {{4, 2}, {2, 0}}},
  };
  for (const WatchCase& each : cases) {
    SCOPED_TRACE(each.name);
    LoadedLevel level("GuardPost");
    ASSERT_TRUE(level.Loaded());
    engine::World& world = level.World();
    engine::Object* guard = world.Find("Guard");
    ASSERT_NE(guard, nullptr);
    guard->GetTransform().SetRotation(engine::Quaternion::Euler(0, each.heading, 0));
    auto* sensor = guard->GetComponent<game::EnemySensor>();
    sensor->isTwoNodes = each.back;
    sensor->isLeftStatic = each.left;
    sensor->isRightStatic = each.right;
    level.Host().RunSeconds(3);  // the level starts and the reveal links every node

    std::vector<BoardPoint> fromSensor;
    for (const game::Node* node : sensor->WatchedNodes()) {
      fromSensor.push_back({static_cast<int>(node->Coordinate().x), static_cast<int>(node->Coordinate().y)});
    }
    const sim::GameState state = sim::ReadGameState(world);
    ASSERT_EQ(state.enemies.size(), 1u);
    EXPECT_EQ(state.enemies[0].watched, fromSensor);
    EXPECT_EQ(state.enemies[0].watched, each.watched);
  }
}

TEST(LevelStateTest, ARifleAndATimerAreTakenByTheMoveThatEndsOnTheirNode) {
  LoadedLevel level("GuardPost");
  ASSERT_TRUE(level.Loaded());
  game::Board& board = level.Board();
  board.sniperRifleOneNode = level.NodeAt(2, 0);
  board.isSniperNodes = {level.NodeAt(2, 0)};
  board.myTimerNodeOne = level.NodeAt(2, 0);
  board.myTimerEnabled = true;
  level.Host().RunSeconds(2);
  const std::vector<sim::ItemState> lying = {{"rifle", {2, 0}, 0, false}, {"timer", {2, 0}, 0, false}};
  EXPECT_EQ(sim::ReadGameState(level.World()).items, lying);

  level.Swipe("Right");
  level.Host().RunSeconds(2);
  const std::vector<sim::ItemState> taken = {{"rifle", {2, 0}, 0, true}, {"timer", {2, 0}, 0, true}};
  const sim::GameState state = sim::ReadGameState(level.World());
  ASSERT_EQ(state.agent->node, (BoardPoint{2, 0}));
  EXPECT_EQ(state.items, taken);
}

}  // namespace

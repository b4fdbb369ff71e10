// The watched nodes the runner reports for a guard are the sensor's own, however the guard faces
// and whichever extra directions it watches.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "apps/sim/GameState.h"
#include "apps/sim/TypeSetup.h"
#include "engine/anim/AnimatorControllerCache.h"
#include "engine/core/HeadlessHost.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/DataPaths.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiSystem.h"
#include "game/board/Node.h"
#include "game/enemies/EnemySensor.h"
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

TEST(WatchedNodesTest, AGuardsWatchedNodesAreTheSensorsForEveryFacingAndExtraDirection) {
  // The guard of GuardPost stands at (4, 0), the bottom right corner: (2, 0) to its left and (4, 2)
  // above it are its only linked neighbours; no node lies right of it or below it.
  const std::vector<WatchCase> cases = {
      {"facing left", 270, false, false, false, {{2, 0}}},
      {"facing up", 0, false, false, false, {{4, 2}}},
      {"facing right, at nothing", 90, false, false, false, {}},
      {"facing down, at nothing", 180, false, false, false, {}},
      {"facing up, watching its back too", 0, true, false, false, {{4, 2}}},
      {"facing right, its back to the left node", 90, true, false, false, {{2, 0}}},
      {"facing left, its right-hand side up", 270, false, true, false, {{4, 2}, {2, 0}}},
      {"facing down, both sides", 180, false, true, true, {{2, 0}}},
  };
  sim::RegisterAllTypes();
  engine::DataPaths::SetDataFolder(simtest::SourcePath("tests/fixtures"));
  engine::AnimatorControllerCache::Instance().SetDataFolder(simtest::SourcePath("tests/fixtures"));
  for (const WatchCase& each : cases) {
    SCOPED_TRACE(each.name);
    engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>());
    engine::World world;
    engine::SceneManager scenes(world);
    engine::Input::Of(world);
    engine::InstallUi(world);
    engine::HeadlessHost host(world);
    ASSERT_TRUE(scenes.LoadScene("GuardPost"));
    engine::Object* guard = world.Find("Guard");
    ASSERT_NE(guard, nullptr);
    guard->GetTransform().SetRotation(engine::Quaternion::Euler(0, each.heading, 0));
    auto* sensor = guard->GetComponent<game::EnemySensor>();
    sensor->isTwoNodes = each.back;
    sensor->isLeftStatic = each.left;
    sensor->isRightStatic = each.right;
    host.RunSeconds(3);  // the level starts and the reveal links every node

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

}  // namespace

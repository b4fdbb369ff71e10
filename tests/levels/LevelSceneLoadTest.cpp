// A level using every kind of entry compiles into a scene the game loads without a warning, with
// each entry's fields set on the game's components as the source says; and on every shipped level
// the links the board makes are the links its plan draws.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <variant>

#include "engine/anim/AnimatorControllerCache.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/KeyboardDirections.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/scene/DataPaths.h"
#include "engine/scene/SceneManager.h"
#include "game/board/Board.h"
#include "game/board/DoorAnimation.h"
#include "game/board/Node.h"
#include "game/enemies/EnemyCamera.h"
#include "game/enemies/EnemyMover.h"
#include "game/enemies/EnemySensor.h"
#include "game/progress/Tasks.h"
#include "game/session/GameTypes.h"
#include "tests/apps/sim/SimProcess.h"
#include "tests/support/TempFolder.h"
#include "tools/levelc/LevelCompiler.h"
#include "tools/levelc/LevelParser.h"

namespace {

// A spinner sweeping its three linked neighbours, a loop walker that skips one branch, a guard that
// also watches its back; two key door groups, a timer, a lockpick node, a briefcase and a security
// camera on a post above the board.
constexpr const char* kEveryEntry =
    "level 9_2\n"
    "board\n"
    "  . . . . .\n"
    "\n"
    "  g-o-o-o-k\n"
    "  | # | # |\n"
    "  o-s-o-w-o\n"
    "  | # | # |\n"
    "  a-t-p-e-j\n"
    "end\n"
    "agent a up\n"
    "goal g\n"
    "enemy s NewSpinner up\n"
    "enemy w LeftPatrol left skip=2,1\n"
    "enemy e Stationary left sees=back\n"
    "key k 1\n"
    "key j 2\n"
    "door g 0,1 1\n"
    "door g 1,2 1 open\n"
    "door w 4,1 2\n"
    "timer t\n"
    "lockpick p\n"
    "briefcase 3,2\n"
    "camera 2,3 g 2,2 k\n"
    "task 1 kills 2\n"
    "task 2 moves 14\n"
    "view tilt=60 zoom=1.2\n";

// Names follow the pattern Node_column_row, with rows counted from the bottom of the plan, so k at
// the right end of the top row is Node_4_2. A name that isn't in the scene gives null instead of a
// crash.
game::Node* NodeNamed(engine::World& world, const std::string& name) {
  engine::Object* object = world.Find(name);
  return object != nullptr ? object->GetComponent<game::Node>() : nullptr;
}

TEST(LevelSceneLoad, EveryEntryBecomesTheFieldsTheGameReads) {
  testsupport::TempFolder data("level-scene");
  for (const char* folder : {"templates", "animators", "translations.csv"}) {
    std::filesystem::copy(simtest::SourcePath(std::string("data/") + folder), data.Path() / folder,
                          std::filesystem::copy_options::recursive);
  }
  std::filesystem::create_directories(data.Path() / "scenes");
  const auto source = data.Path() / "9_2.level";
  std::ofstream(source) << kEveryEntry;
  ASSERT_EQ(
      levelc::LevelCompiler::CompileFile(source.string(), (data.Path() / "scenes" / "9_2.json").string()),
      "");

  game::RegisterGameTypes();
  engine::DataPaths::SetDataFolder(data.Path().string());
  engine::AnimatorControllerCache::Instance().SetDataFolder(data.Path().string());
  // The labels of the task panel and the hint button read the game's translations.
  engine::Localization::Instance().LoadTableFile("translations.csv");
  engine::Log::Clear();
  engine::World world;
  engine::SceneManager& scenes = world.InstallModule<engine::SceneManager>();
  ASSERT_TRUE(scenes.LoadScene("9_2"));
  // The task panel loads its ticks as the level is made; nothing else is logged.
  EXPECT_THAT(engine::Log::Texts(), testing::ElementsAre("LOAD_PREFS"));

  game::Board* board = world.FindComponent<game::Board>();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->nodeKeyDoorOne.Get(), NodeNamed(world, "Node_4_2"));
  EXPECT_EQ(board->nodeKeyDoorTwo.Get(), NodeNamed(world, "Node_4_0"));
  ASSERT_EQ(board->doorsKeyOne.size(), 2u);
  ASSERT_EQ(board->doorsKeyTwo.size(), 1u);
  EXPECT_TRUE(board->doorsKeyOne[0]->isDoorClosed);
  EXPECT_FALSE(board->doorsKeyOne[1]->isDoorClosed);
  EXPECT_EQ(board->doorsKeyTwo[0]->restrictedNodes[0].Get(), NodeNamed(world, "Node_3_1"));
  EXPECT_EQ(board->myTimerNodeOne.Get(), NodeNamed(world, "Node_1_0"));
  EXPECT_NE(board->myTimerObj.Get(), nullptr);
  EXPECT_TRUE(board->myTimerEnabled);
  ASSERT_EQ(board->addLockpicksNodes.size(), 1u);
  EXPECT_EQ(board->addLockpicksNodes[0].Get(), NodeNamed(world, "Node_2_0"));
  EXPECT_EQ(board->caseNodeOne.Get(), NodeNamed(world, "Node_3_2"));
  EXPECT_NE(board->myCaseOne.Get(), nullptr);
  EXPECT_NE(board->myMainCamera.Get(), nullptr);

  game::EnemyCamera* camera = world.Find("SecurityCamera1")->GetComponent<game::EnemyCamera>();
  EXPECT_EQ(board->myEnemyCamera.Get(), camera);
  EXPECT_EQ(board->myEnemyCameraTwo.Get(), nullptr);
  ASSERT_EQ(camera->targetsNodes.size(), 3u);
  EXPECT_EQ(camera->targetsNodes[2].Get(), NodeNamed(world, "Node_4_2"));
  ASSERT_EQ(camera->targets.size(), 3u);
  EXPECT_EQ(camera->targets[1], engine::Vector3(0, 180, 0)) << "straight down the plan";
  EXPECT_TRUE(camera->canRotate);

  game::EnemyMover* spinner = world.Find("Enemy1")->GetComponent<game::EnemyMover>();
  EXPECT_EQ(spinner->movementType, game::MovementType::NewSpinner);
  EXPECT_EQ(spinner->nodeFront.Get(), nullptr) << "nothing is linked above the spinner";
  EXPECT_EQ(spinner->nodeLeft.Get(), NodeNamed(world, "Node_0_1"));
  EXPECT_EQ(spinner->nodeRight.Get(), NodeNamed(world, "Node_2_1"));
  EXPECT_EQ(spinner->nodeBack.Get(), nullptr) << "the timer's node is not linked to the spinner's";
  EXPECT_EQ(spinner->maxCondtion, 3);
  EXPECT_TRUE(world.Find("Enemy1")->GetComponent<game::EnemySensor>()->isNewSpinner);

  game::EnemyMover* walker = world.Find("Enemy2")->GetComponent<game::EnemyMover>();
  EXPECT_EQ(walker->movementType, game::MovementType::LeftPatrol);
  ASSERT_EQ(walker->localRestrictedNodes.size(), 1u);
  EXPECT_EQ(walker->localRestrictedNodes[0].Get(), NodeNamed(world, "Node_2_1"));

  EXPECT_TRUE(world.Find("Enemy3")->GetComponent<game::EnemySensor>()->isTwoNodes);

  game::Tasks* tasks = world.FindComponent<game::Tasks>();
  ASSERT_NE(tasks, nullptr);
  EXPECT_EQ(tasks->prefix, "9_2");
  EXPECT_TRUE(tasks->allDeaths);
  EXPECT_EQ(tasks->goalDeaths, 2);
  EXPECT_TRUE(tasks->movesCount);
  EXPECT_EQ(tasks->goalMovesCount, 14);
  EXPECT_TRUE(tasks->isLevelComplete);

  // The agent's move steps the camera on to its first heading.
  engine::HeadlessHost host(world);
  host.RunSeconds(2);
  for (auto* keyboard : world.FindComponents<engine::KeyboardDirections>())
    keyboard->pressed.Invoke(std::string("Up"));
  host.RunSeconds(3);
  EXPECT_EQ(world.Find("Agent")->GetTransform().Position(), engine::Vector3(0, 0, 2));
  EXPECT_EQ(camera->cameraCond, 1);
  EXPECT_EQ(camera->catchNode.Get(), NodeNamed(world, "Node_0_2"));
}

using Link = std::pair<std::pair<int, int>, std::pair<int, int>>;

// A link as two grid points, the smaller first.
Link LinkOf(std::pair<int, int> a, std::pair<int, int> b) { return a < b ? Link{a, b} : Link{b, a}; }

// The links the plan draws: every pair of neighbouring nodes without an obstacle between them.
std::set<Link> PlanLinks(const levelc::LevelSource& level) {
  std::set<Link> links;
  for (const levelc::GridNode& node : level.nodes) {
    // Only the right and upper neighbours are tried, so each pair comes up once: 0,0 tries 1,0 and
    // 0,1, and the link between 0,0 and 1,0 isn't tried again from 1,0.
    for (const levelc::GridPoint next : {levelc::GridPoint{node.at.column + 1, node.at.row},
                                         levelc::GridPoint{node.at.column, node.at.row + 1}}) {
      if (level.NodeAt(next) == nullptr) continue;
      // An obstacle may name its two nodes in either order, so both are compared.
      const bool blocked =
          std::any_of(level.obstacles.begin(), level.obstacles.end(), [&](const auto& obstacle) {
            return (obstacle.first == node.at && obstacle.second == next) ||
                   (obstacle.first == next && obstacle.second == node.at);
          });
      if (!blocked) links.insert(LinkOf({node.at.column, node.at.row}, {next.column, next.row}));
    }
  }
  return links;
}

// The links the board made once its reveal has spread over every node.
std::set<Link> BoardLinks(engine::World& world) {
  std::set<Link> links;
  // Turns a node's coordinate back into plan columns and rows, so both sets use the same units.
  // With a spacing of 2, a coordinate of 4,2 becomes 2,1.
  const auto gridPoint = [](const game::Node& node) {
    const engine::Vector2 at = node.Coordinate();
    return std::make_pair(static_cast<int>(at.x) / game::Board::spacing,
                          static_cast<int>(at.y) / game::Board::spacing);
  };
  for (const game::Node* node : world.FindComponents<game::Node>()) {
    // Two linked nodes can each list the other. LinkOf puts the ends in one order, so the set
    // holds such a pair once.
    for (const engine::Ref<game::Node>& linked : node->LinkedNodes()) {
      if (linked) links.insert(LinkOf(gridPoint(*node), gridPoint(*linked)));
    }
  }
  return links;
}

// The parameter is a level's key, which names both its source and its scene.
class ShippedBoard : public testing::TestWithParam<const char*> {};

TEST_P(ShippedBoard, LinksAsItsPlanDraws) {
  const std::string key = GetParam();
  std::ifstream in(simtest::SourcePath("data/levels/" + key + ".level"));
  std::stringstream text;
  text << in.rdbuf();
  const auto parsed = levelc::LevelParser::Parse(text.str(), key);
  ASSERT_TRUE(std::holds_alternative<levelc::LevelSource>(parsed));

  game::RegisterGameTypes();
  engine::DataPaths::SetDataFolder(simtest::SourcePath("data"));
  engine::AnimatorControllerCache::Instance().SetDataFolder(simtest::SourcePath("data"));
  engine::World world;
  engine::SceneManager& scenes = world.InstallModule<engine::SceneManager>(
      engine::SceneManagerSettings{{std::string(std::getenv("SIDESTEP_BINARY_DIR")) + "/data/scenes"}});
  ASSERT_TRUE(scenes.LoadScene(key));
  // The level starts after a second and the reveal spreads a node a frame.
  engine::HeadlessHost(world).RunSeconds(3);
  EXPECT_EQ(BoardLinks(world), PlanLinks(std::get<levelc::LevelSource>(parsed)));
}

// The keys are listed by hand, so a new level is checked here only once its key is added.
INSTANTIATE_TEST_SUITE_P(ChapterOne, ShippedBoard, testing::Values("1_0", "1_1", "1_2", "1_3", "1_4", "1_5"),
                         [](const testing::TestParamInfo<const char*>& param) {
                           // Test names may hold letters, digits and underscores, so 1_0 becomes
                           // Level1_0.
                           return std::string("Level") + param.param;
                         });

}  // namespace

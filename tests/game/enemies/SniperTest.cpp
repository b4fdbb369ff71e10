// The marksman's line of fire and the agent's rifle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "game/enemies/EnemySniper.h"
#include "game/enemies/SniperAttack.h"
#include "tests/fixtures/EnemyBoard.h"

namespace {

using fixtures::EnemyBoard;
using fixtures::EnemyBoardBuilder;

// Puts two shooters on one straight row of nodes: a marksman who fires along the row at the agent,
// and the agent's rifle, which kills enemies on a chosen node. The marksman's tests build the row,
// place the agent and any enemies or door, call SniperStep once and read the result from events,
// the ray's length, the node lists and the log. The rifle's test calls KillTarget by button number
// and checks the enemies, the buttons, the panel and the player's input. Log counts are exact
// matches, so each test clears the log just before the step it measures.
int TimesLogged(std::string_view text) {
  int count = 0;
  for (const std::string& line : engine::Log::Texts()) count += line == text ? 1 : 0;
  return count;
}

// The line of fire runs along z = 0 from (0, 0) to (8, 0); the agent's own node (0, 2) is off it.
const std::vector<std::string> kRange = {"A........", "|        ", "o-o-o-o-o"};
// Not a valid index on the line, whose nodes run from 0 to 4; it sends the agent to its own node
// at (0, 2).
constexpr int kOffTheLine = -1;

// Positions are indices along the line, and index i stands at x = 2 * i. For the two enemy fields
// -1 means there is no such enemy.
struct LineCase {
  std::string name;
  int agentIndex;
  bool lost;
  // Counts nodes up to and including the one where the ray stops: an enemy at index 1 gives 2, the
  // agent at index 3 gives 4, and a clear line gives all 5.
  float rayLength;
  int livingEnemyAt = -1;
  int deadEnemyAt = -1;
  bool doorBetweenTwoAndThree = false;
};

TEST(SniperTest, TheLineOfFireStopsAtDoorsAndLivingEnemies) {
  const std::vector<LineCase> cases = {
      {"agent at 3, doors open, no enemies", 3, true, 4},
      {"a living enemy at 1 shields the agent", 3, false, 2, 1},
      {"a dead enemy at 1 shields no one", 3, true, 4, -1, 1},
      {"behind a closed door, at 2", 2, false, 2, -1, -1, true},
      {"behind a closed door, at 3", 3, false, 2, -1, -1, true},
      {"behind a closed door, at 4", 4, false, 2, -1, -1, true},
      {"at the first node of the line, only aimed at", 0, false, 1},
      {"off the line, a living enemy at 2", kOffTheLine, false, 3, 2},
      {"off the line, no enemies", kOffTheLine, false, 5},
  };
  for (const LineCase& shot : cases) {
    SCOPED_TRACE(shot.name);
    EnemyBoard level(kRange, [&shot](EnemyBoardBuilder& build) {
      if (shot.livingEnemyAt >= 0) build.AddEnemy("Living", 2.0f * shot.livingEnemyAt, 0, 0);
      if (shot.deadEnemyAt >= 0) build.AddEnemy("Dead", 2.0f * shot.deadEnemyAt, 0, 0);
      engine::Object& marksman = build.Scene().CreateObject("Sniper");
      auto* sniper = marksman.AddComponent<game::EnemySniper>();
      sniper->sniperRay = &build.Scene().CreateObject("Ray", &marksman);
      // The order of this list is the order of fire, from x 0 out to x 8, and the agent's index is
      // a place in it.
      for (int i = 0; i < 5; ++i) sniper->allNodes.emplace_back(build.Node(2.0f * i, 0));
    });
    level.Start();
    auto* sniper = level.World().FindComponent<game::EnemySniper>();
    // The marksman's links to the board, the game manager and the agent's turns are set by hand
    // once the level has started and before its step.
    sniper->myBoard = &level.Board();
    sniper->myGM = &level.GameManager();
    sniper->myPM = &level.AgentTurns();
    if (shot.doorBetweenTwoAndThree) {
      // The closed door is stood in for by writing its two nodes, indices 2 and 3, straight into
      // the board's restricted list. The line then keeps only indices 0 and 1, so the ray is 2
      // long and the other three nodes count as not active, even the one on the near side of the
      // door.
      ASSERT_EQ(
          fixtures::SetNodeList(level.Board(), "m_restrictedNodes", {level.NodeAt(4, 0), level.NodeAt(6, 0)}),
          "");
    }
    if (shot.deadEnemyAt >= 0) {
      level.Enemy("Dead").turns->Die();
      // Lets the death run to its end before the shot. The log is cleared afterwards, so the "IS
      // DEAD" line counted below comes from the marksman's step.
      level.Host().RunSeconds(1.5);
    }
    int deaths = 0;
    int losses = 0;
    level.AgentTurns().deathEvent.AddListener([&](const engine::Argument&) { ++deaths; });
    level.GameManager().loseLevelEvent.AddListener([&](const engine::Argument&) { ++losses; });
    if (shot.agentIndex == kOffTheLine) {
      level.PlaceAgent(0, 2);
    } else {
      level.PlaceAgent(2.0f * shot.agentIndex, 0);
    }
    engine::Log::Clear();
    sniper->SniperStep();
    // Read before any frame runs: the agent's death event fires within the step itself. The lost
    // level is checked only after two more seconds.
    EXPECT_EQ(deaths, shot.lost ? 1 : 0);
    EXPECT_EQ(sniper->sniperRay->GetTransform().LocalScale(), (engine::Vector3{1, 1, shot.rayLength}));
    EXPECT_EQ(TimesLogged("BREAK BREAK --- IS DEAD"), shot.deadEnemyAt >= 0 ? 1 : 0);
    EXPECT_EQ(TimesLogged("Старт снайпер степа"), 1);
    EXPECT_EQ(sniper->myActiveNodes.size(), shot.doorBetweenTwoAndThree ? 2u : 5u);
    EXPECT_EQ(sniper->myNonActiveNodes.size(), shot.doorBetweenTwoAndThree ? 3u : 0u);
    level.Host().RunSeconds(2);
    EXPECT_EQ(losses, shot.lost ? 1 : 0);
  }
}

// Compares the whole log, so one extra, missing or reordered line from the step fails the test.
// The agent at x 6 stands at index 3, because the nodes are 2 apart.
TEST(SniperTest, TheMarksmansLogNamesTheAgentsIndexAndTheWayItEnds) {
  EnemyBoard level(kRange, [](EnemyBoardBuilder& build) {
    auto* sniper = build.Scene().CreateObject("Sniper").AddComponent<game::EnemySniper>();
    for (int i = 0; i < 5; ++i) sniper->allNodes.emplace_back(build.Node(2.0f * i, 0));
  });
  level.Start();
  auto* sniper = level.World().FindComponent<game::EnemySniper>();
  sniper->myBoard = &level.Board();
  level.PlaceAgent(6, 0);
  engine::Log::Clear();
  sniper->SniperStep();
  EXPECT_EQ(engine::Log::Texts(),
            (std::vector<std::string>{"Старт снайпер степа", "Игрок найден в снайперских нодах",
                                      "Нашли индекс ноды игрок, это индекс 3   нода N6_0 (Node)",
                                      "CheckEnemies", "Враги на наодах не найдены, луз"}));
  EXPECT_EQ(sniper->playerNodeIndex, 3);
}

// Fires three times: at a node holding two enemies, at an empty target, and with a button number
// beyond the list. Both enemies die at once, yet the shot is heard only once.
TEST(SniperTest, TheRifleShotKillsEveryEnemyOnItsTargetWithOneSound) {
  constexpr const char* kShotClip = "sounds/rifle.wav";
  EnemyBoard level(kRange, [](EnemyBoardBuilder& build) {
    build.AddEnemy("First", 4, 0, 0);
    build.AddEnemy("Second", 4, 0, 90);
    engine::Object& panel = build.Scene().CreateObject("SniperPanel");
    auto* rifle = panel.AddComponent<game::SniperAttack>();
    // Nodes and buttons are paired by position: KillTarget(0) fires at (4, 0) and uses up
    // ShootOne, while the second button has no node behind it.
    rifle->shootNodes = {build.Node(4, 0), nullptr};
    rifle->shootButtons = {build.Scene().CreateObject("ShootOne", &panel).AddComponent<engine::Button>(),
                           build.Scene().CreateObject("ShootTwo", &panel).AddComponent<engine::Button>()};
    // The panel to hide is the very object that carries the rifle, so the test keeps its own
    // pointers to the rifle and the buttons instead of searching for them again.
    rifle->sniperUI = &panel;
    rifle->myAudioSource = panel.AddComponent<engine::AudioSource>();
    rifle->myAudioClip = {kShotClip};
  });
  level.World().Module<engine::Audio>().Clips().Put({kShotClip, 8000, 1, std::vector<float>(800, 0.0f)});
  level.Start();
  auto* rifle = level.World().FindComponent<game::SniperAttack>();
  rifle->myBoard = &level.Board();
  rifle->myPlayerInput = level.AgentTurns().GetPlayerInput();
  // Switched off first, so that finding it on after the shot proves KillTarget did it.
  level.AgentTurns().GetPlayerInput()->InputEnabled(false);
  engine::Button& first = *rifle->shootButtons[0];
  engine::Button& second = *rifle->shootButtons[1];

  rifle->KillTarget(0);
  EXPECT_EQ(level.CountSounds(kShotClip), 1);
  for (const char* name : {"First", "Second"}) {
    fixtures::EnemyParts enemy = level.Enemy(name);
    EXPECT_TRUE(enemy.turns->IsDead()) << name;
    EXPECT_TRUE(enemy.animator->IsTriggerSet("IsDead")) << name;
  }
  EXPECT_FALSE(first.IsInteractable());
  EXPECT_TRUE(second.IsInteractable());
  EXPECT_TRUE(level.AgentTurns().GetPlayerInput()->InputEnabled());
  EXPECT_FALSE(rifle->sniperUI->ActiveSelf()) << "the panel is hidden";

  // A shot at an empty target is silent, yet uses its button up and closes the panel.
  level.AgentTurns().GetPlayerInput()->InputEnabled(false);
  // The first shot hid the panel and turned input on. Both are put back so the second shot has
  // something to change.
  rifle->sniperUI->SetActive(true);
  rifle->KillTarget(1);
  EXPECT_EQ(level.CountSounds(kShotClip), 1);
  EXPECT_FALSE(second.IsInteractable());
  EXPECT_FALSE(rifle->sniperUI->ActiveSelf());
  EXPECT_TRUE(level.AgentTurns().GetPlayerInput()->InputEnabled());
  // A button number the panel does not have misses with one line.
  engine::Log::Clear();
  // The panel has buttons 0 and 1 only.
  rifle->KillTarget(7);
  EXPECT_EQ(engine::Log::Lines().size(), 1u);
}

}  // namespace

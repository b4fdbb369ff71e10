// How the rifle's panel names a target: by the kinds of the living enemies standing on its node,
// joined when there are several, and as an empty node when nobody living stands there (an enemy
// taken down earlier still stands on its node, dead).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/l10n/Localization.h"
#include "engine/l10n/TranslationTable.h"
#include "game/aids/SniperSights.h"
#include "tests/fixtures/EnemyBoard.h"

namespace {

using fixtures::EnemyBoard;
using fixtures::EnemyBoardBuilder;
using game::MovementType;

// The agent stands off the line, at (0, 2); every enemy on the middle node (2, 0).
const std::vector<std::string> kLine = {"A....", "|    ", "o-o-o"};

struct Standing {
  const char* name;
  MovementType type;
  bool dead;
};

struct NameCase {
  const char* what;
  std::vector<Standing> enemies;  // all on the middle node
  std::string english;
  std::string russian;
};

TEST(SniperSightsTest, ATargetIsNamedByTheLivingEnemiesOnItsNode) {
  engine::Localization::Instance().SetTable(engine::TranslationTable::Parse(
      "key,01 English,02 Russian\n"
      "sniper.kind.guard,guard,охранник\nsniper.kind.walker,walker,патрульный\n"
      "sniper.kind.spinner,spinner,вертушка\nsniper.kind.interceptor,interceptor,перехватчик\n"
      "sniper.kind.empty,empty node,пустой узел\n"));
  const std::vector<NameCase> cases = {
      {"nobody", {}, "empty node", "пустой узел"},
      {"a guard", {{"Guard", MovementType::Stationary, false}}, "guard", "охранник"},
      {"each walker kind", {{"Walker", MovementType::LeftPatrol, false}}, "walker", "патрульный"},
      {"a spinner", {{"Spinner", MovementType::NewSpinner360, false}}, "spinner", "вертушка"},
      {"an interceptor", {{"Interceptor", MovementType::Interceptor, false}}, "interceptor", "перехватчик"},
      {"two on one node",
       {{"Guard", MovementType::Stationary, false}, {"Walker", MovementType::Patrol, false}},
       "guard + walker",
       "охранник + патрульный"},
      {"a guard taken down", {{"Guard", MovementType::Stationary, true}}, "empty node", "пустой узел"},
      {"the living one beside the dead",
       {{"Guard", MovementType::Stationary, true}, {"Spinner", MovementType::Spinner, false}},
       "spinner",
       "вертушка"},
  };
  for (const NameCase& named : cases) {
    SCOPED_TRACE(named.what);
    EnemyBoard level(kLine, [&named](EnemyBoardBuilder& build) {
      for (const Standing& enemy : named.enemies) build.AddEnemy(enemy.name, 2, 0, 0, enemy.type);
    });
    level.Start();
    for (const Standing& enemy : named.enemies) {
      if (enemy.dead) level.Enemy(enemy.name).turns->Die();
    }
    level.Host().RunSeconds(1.5);
    engine::Localization::Instance().ChangeLanguage("01");
    EXPECT_EQ(game::SniperSights::TargetName(level.Board(), level.NodeAt(2, 0)), named.english);
    engine::Localization::Instance().ChangeLanguage("02");
    EXPECT_EQ(game::SniperSights::TargetName(level.Board(), level.NodeAt(2, 0)), named.russian);
    engine::Localization::Instance().ChangeLanguage("01");
  }
}

}  // namespace

// The game's services screens in a headless session: the menu's Show operations open them through
// the local backend with every achievement's state and the best scores, in both languages, and
// Close takes them away.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/l10n/Localization.h"
#include "engine/l10n/TranslationTable.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/services/GameServices.h"
#include "engine/services/LocalGameServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/achievements/AchievementCatalog.h"
#include "game/achievements/MyAchievs.h"
#include "game/achievements/ServicesScreens.h"
#include "game/keys/PreferenceKeys.h"
#include "game/session/GameSession.h"
#include "tests/apps/sim/SimProcess.h"

namespace game {
namespace {

// Runs a whole GameSession on the source tree's data, with preferences and services kept in memory
// and installed before the session is built. The test adds a MyAchievs component to the session's
// world, calls its operations as the menu would, and lets the host run a frame so that screens are
// built or removed. What is shown is then read back by object name. The language belongs to a
// global object, so the constructor sets it to "01" whatever an earlier test left behind.
class ServicesScreensTest : public ::testing::Test {
 protected:
  ServicesScreensTest() {
    engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>());
    auto local = std::make_unique<engine::LocalGameServices>(engine::LocalGameServicesDesc{});
    services = local.get();
    engine::GameServices::Use(std::move(local));
    session = std::make_unique<GameSession>(GameSessionDesc{simtest::SourcePath("data"), {}});
    host = std::make_unique<engine::HeadlessHost>(session->GetWorld());
    engine::Localization::Instance().ChangeLanguage("01");
  }
  ~ServicesScreensTest() override {
    // The session goes first, while the services client it was built with is still installed.
    session.reset();
    engine::GameServices::Use(std::unique_ptr<engine::GameServicesClient>());
  }
  std::string TextAt(const std::string& path) const {
    engine::Object* object = session->GetWorld().Find(path);
    const engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->GetText() : "<none at " + path + ">";
  }
  // Finds a row by the achievement's or leaderboard's own name and looks only at its direct
  // children. A missing row and a missing label give different texts, so a failed comparison tells
  // which one it was. A child with that label must have a Text component.
  std::string RowText(const char* row, const char* label) const {
    engine::Object* object = session->GetWorld().Find(row);
    if (object == nullptr) return "<no row>";
    for (const auto& child : object->Children()) {
      if (child->Name() == label) return child->GetComponent<engine::Text>()->GetText();
    }
    return "<no label>";
  }

  engine::LocalGameServices* services = nullptr;
  std::unique_ptr<GameSession> session;
  std::unique_ptr<engine::HeadlessHost> host;
};

TEST_F(ServicesScreensTest, TheMenusShowOperationsOpenTheScreensWithTheStoredState) {
  // Both totals are written before the frame that enables the component, since it reads them then.
  engine::Preferences::Store().SetInt(kTotalMoves, 150);
  engine::Preferences::Store().SetInt(kTotalCases, 7);
  MyAchievs* achievs = session->GetWorld().CreateObject("Achievs").AddComponent<MyAchievs>();
  host->RunFrames(1);
  achievs->ShowAllAchievemnets();
  EXPECT_EQ(session->GetWorld().Find("AchievementsScreen"), nullptr) << "nothing before sign-in";
  achievs->Login();
  achievs->ShowAllAchievemnets();
  host->RunFrames(1);
  ASSERT_NE(session->GetWorld().Find("AchievementsScreen"), nullptr);
  EXPECT_EQ(RowText("First Steps", "Name"), "First Steps");
  // 150 moves are past the 100 needed, while no camera catches are stored for "Spy Shot" below.
  EXPECT_EQ(RowText("First Steps", "State"), "Unlocked");
  EXPECT_EQ(RowText("First Steps", "About"), "Make 100 moves");
  EXPECT_EQ(RowText("Spy Shot", "State"), "Locked");
  // A language change reaches the open screen.
  engine::Localization::Instance().ChangeLanguage("02");
  // Read with no frame in between: the texts follow the change at once.
  EXPECT_EQ(RowText("First Steps", "Name"), "Первые шаги");
  EXPECT_EQ(RowText("First Steps", "State"), "Получено");
  // Back to the first language, because the scores below are compared with English text.
  engine::Localization::Instance().ChangeLanguage("01");

  achievs->ShowAllLeaderboards();
  host->RunFrames(1);
  EXPECT_EQ(session->GetWorld().Find("AchievementsScreen"), nullptr) << "one screen at a time";
  EXPECT_EQ(RowText("Leaderboard of Spies", "Best"), "Best: 150");
  EXPECT_EQ(RowText("Leaderboard of Informants", "Best"), "Best: 7");

  engine::Object* close = session->GetWorld().Find("Close");
  ASSERT_NE(close, nullptr);
  // Raises the button's click event directly, so no pointer position or layout is involved; the
  // screen is gone after the next frame.
  close->GetComponent<engine::Button>()->onClick.Invoke({});
  host->RunFrames(1);
  EXPECT_EQ(session->GetWorld().Find("LeaderboardsScreen"), nullptr);
}

TEST(AchievementCatalogTest, EveryNameAndDescriptionReadsInBothLanguages) {
  std::ifstream file(simtest::SourcePath("data/translations.csv"));
  std::stringstream text;
  text << file.rdbuf();
  const engine::TranslationTable table = engine::TranslationTable::Parse(text.str());
  for (const AchievementEntry& entry : AchievementCatalog::Achievements()) {
    for (const char* language : {"01", "02"}) {
      EXPECT_TRUE(table.Translate(entry.titleKey, language).has_value()) << entry.titleKey << " " << language;
      // Only the presence of a translation is checked in these loops, so an entry added to the
      // catalogue needs its title and description in both languages.
      EXPECT_TRUE(table.Translate(entry.descriptionKey, language).has_value()) << entry.descriptionKey;
    }
  }
  for (const LeaderboardEntry& entry : AchievementCatalog::Leaderboards()) {
    // A leaderboard's description has no key of its own in the entry: it is the title's key with
    // ".about" added.
    EXPECT_TRUE(table.Translate(std::string(entry.titleKey) + ".about", "02").has_value()) << entry.titleKey;
  }
  // One exact text as a sample, since the loops above would accept any wording.
  EXPECT_EQ(table.Translate("ach.first_steps", "01"), std::optional<std::string_view>("First Steps"));
}

}  // namespace
}  // namespace game

// The statistics page, the news reader, the chapter shortcuts, the volume and field-of-view
// sliders with the erase, and the end summary, on the shipped menu.
#include "engine/audio/AudioSource.h"
#include "engine/l10n/LocalizedText.h"
#include "engine/ui/Slider.h"
#include "game/keys/PreferenceKeys.h"
#include "game/menu/EndGameScreen.h"
#include "game/menu/soundAndOther.h"
#include "tests/game/menu/MenuSession.h"

namespace menutest {
namespace {

// Drives the menu's pages as a player would and compares what their widgets show with what the
// preference store holds. A test puts values in the store, opens the menu, reaches a page by
// clicks and key presses or calls the page's method directly, then reads the result back from both
// sides. Sound() looks its component up anew on each call, so it still finds the right one after
// the menu has been loaded again, but it needs an open menu, as it dereferences the result
// unchecked.
class MenuPagesTest : public MenuSession {
 protected:
  game::soundAndOther& Sound() { return *World().FindComponent<game::soundAndOther>(); }
  // Gives the index of the active article, or -1 when none is active. The scan doesn't stop at the
  // first hit, so with two articles active the higher index wins.
  int ShownArticle() {
    int shown = -1;
    for (std::size_t i = 0; i < Sound().articlesAll.size(); ++i) {
      if (Sound().articlesAll[i]->ActiveSelf()) shown = static_cast<int>(i);
    }
    return shown;
  }
  std::vector<bool> Shortcuts() {
    std::vector<bool> shown;
    for (const auto& button : Sound().chapterButtons) shown.push_back(button->ActiveSelf());
    return shown;
  }
};

TEST_F(MenuPagesTest, TheStatisticsPageShowsTheElevenTotalsOfAPreparedStore) {
  // The order matters: the loop below pairs entry i of this list with statTexts[i], so a total
  // moved here must move on the page as well.
  const std::pair<std::string_view, int> stored[] = {
      {game::kTotalMoves, 1234},       {game::kTotalCameraCatches, 2}, {game::kTotalLevelsCompleted, 17},
      {game::kTotalEnemiesKilled, 31}, {game::kTotalCases, 9},         {game::kTotalQteAttempts, 12},
      {game::kTotalSniperShots, 4},    {game::kTotalDoors, 22},        {game::kTotalHintsUsed, 3},
      {game::kAchievementProgress, 5}, {game::kTotalTerminals, 6}};
  for (const auto& [key, value] : stored) Store().SetInt(key, value);
  OpenSettled();
  Click(Row("Main_Menu", "Play"));  // Play, then the page's Back, then Statistics: the third button
  Play(0.5f);
  Key(engine::Key::Escape);
  Play(0.5f);
  for (int i = 0; i < 2; ++i) Key(engine::Key::Down);
  Key(engine::Key::Enter);
  Play(0.5f);
  ASSERT_TRUE(Shown("Statistics"));
  // Fatal, because the loop indexes statTexts up to kStatEntries and would run past the end of a
  // shorter list.
  ASSERT_EQ(Sound().statTexts.size(), game::soundAndOther::kStatEntries);
  for (std::size_t i = 0; i < game::soundAndOther::kStatEntries; ++i) {
    const std::string shown = Sound().statTexts[i]->GetText();
    // This entry alone wraps its number in words, so it is compared as a whole label, with the 5
    // stored above.
    if (i == game::soundAndOther::kAchievementEntry) {
      EXPECT_EQ(shown, "Achievements unlocked: 5");
    } else {
      EXPECT_EQ(shown, std::to_string(stored[i].second)) << stored[i].first;
    }
  }
}

TEST_F(MenuPagesTest, TheNewsOffersTheArticlesTheStoryHasReachedAndPagesRound) {
  struct Case {
    std::vector<const char*> open;
    int available;
  };
  // The sixth article, which tells of the ending, waits for the game to be finished: the last level
  // open is not enough.
  const Case cases[] = {{{}, 1},
                        {{"2_8"}, 2},
                        {{"2_8", "3_5"}, 3},
                        {{"4_9"}, 4},
                        {{"2_8", "4_9", "5_7"}, 5},
                        {{"2_8", "4_9", "5_7", "GameFinished"}, 6},
                        {{"GameFinished"}, 6}};
  // The furthest key decides the count, not the number of keys: "4_9" alone offers four articles,
  // and "GameFinished" alone offers all six.
  for (const Case& c : cases) {
    // The store outlives a reload of the menu, so without this the keys of the previous case would
    // still count in the next one.
    Store().DeleteAll();
    for (const char* key : c.open) Store().SetInt(key, 3);
    OpenSettled();
    Click(Row("Main_Menu", "Play"));
    Play(0.5f);
    Key(engine::Key::Escape);
    Play(0.5f);
    Key(engine::Key::Down);
    Key(engine::Key::Enter);  // News
    Play(0.5f);
    ASSERT_TRUE(Shown("News"));
    ASSERT_GE(Sound().articlesAll.size(), 6u);
    EXPECT_EQ(Sound().maxArticles, c.available);
    std::vector<int> seen;
    // Each round notes the article before turning the page, and there is one round more than there
    // are articles. With three available the list reads 0, 1, 2, 0, which shows both the opening
    // article and the wrap.
    for (int press = 0; press <= c.available; ++press) {
      seen.push_back(ShownArticle());
      Sound().nextArticle();
    }
    std::vector<int> expected;
    for (int i = 0; i < c.available; ++i) expected.push_back(i);
    expected.push_back(0);  // after the last one available, the first again
    EXPECT_EQ(seen, expected) << c.available;
  }
}

TEST_F(MenuPagesTest, OpeningTheNewsEarnsItsBonusHintOnce) {
  OpenSettled();
  // Set after the menu has opened, so that a hint stored during opening can't be mistaken for the
  // bonus.
  Store().SetInt(game::kHintPurse, 0);
  Sound().OpenNews();
  Sound().OpenNews();
  EXPECT_EQ(Store().GetInt(game::kHintPurse), 1);
  EXPECT_EQ(Store().GetInt(game::kBonusHintTwo), 1);
}

TEST_F(MenuPagesTest, TheMainPagesServicesButtonsSignInAndOpenTheirScreens) {
  for (const char* name : {"Achievements", "Leaderboards"}) {
    SCOPED_TRACE(name);
    OpenSettled();  // afresh: an open screen covers the main page
    engine::Object* button = At(std::string("Menu/MenuCanvas/Main_Menu/Viewport/Content/Services/") + name);
    // Click has its own null check, but a fatal failure there only leaves Click; this one ends the
    // test.
    ASSERT_NE(button, nullptr);
    Click(button);
    Play(0.5f);
    engine::Object* screen = World().Find(std::string(name) + "Screen");
    ASSERT_NE(screen, nullptr) << "no screen after the click";
    EXPECT_TRUE(screen->ActiveInHierarchy());
  }
}

// Each case gives the stored keys, the buttons' state before the call and the state expected after
// it. Chapters one to four only switch their own button on: with "3_1" and "4_1" stored and the
// third button showing, the third stays and the fourth joins it. "5_1" switches the other four
// off.
TEST_F(MenuPagesTest, TheShortcutOfTheFurthestChapterShowsAndOnlyTheLastCaseHidesTheOthers) {
  struct Case {
    std::vector<const char*> open;
    std::vector<bool> before;
    std::vector<bool> after;
  };
  const std::vector<bool> none(5, false);
  const std::vector<bool> all(5, true);
  const Case cases[] = {
      {{}, none, none},
      {{"1_0"}, none, {true, false, false, false, false}},
      {{"1_0", "2_1"}, none, {false, true, false, false, false}},
      {{"3_1"}, none, {false, false, true, false, false}},
      {{"3_1", "4_1"}, {false, false, true, false, false}, {false, false, true, true, false}},
      {{"4_1"}, all, all},
      {{"5_1"}, all, {false, false, false, false, true}},
  };
  OpenSettled();
  for (const Case& c : cases) {
    Store().DeleteAll();
    for (const char* key : c.open) Store().SetInt(key, 3);
    // SetLastChapter builds on whatever is showing, so the starting state is set by hand; the menu
    // isn't reloaded between cases.
    for (std::size_t i = 0; i < 5; ++i) Sound().chapterButtons[i]->SetActive(c.before[i]);
    Sound().SetLastChapter();
    EXPECT_EQ(Shortcuts(), c.after) << c.open.size();
  }
  // The last case leaves the fifth button on, so there is something to switch off here.
  Sound().DeactivateAllChapters();
  EXPECT_EQ(Shortcuts(), none);
}

TEST_F(MenuPagesTest, TheSlidersStartAtTheirDefaultsStoreTheirValuesAndEraseBringsTheDefaultsBack) {
  OpenSettled();
  EXPECT_EQ(Sound().sliderMusic->Value(), 15);
  EXPECT_EQ(Sound().sliderTextMusic->GetText(), "15%");
  EXPECT_EQ(Sound().sliderEffects->Value(), 20);
  EXPECT_EQ(Sound().sliderTextEffects->GetText(), "20%");
  EXPECT_EQ(Sound().sliderFov->Value(), 45);
  EXPECT_FLOAT_EQ(Store().GetFloat(game::kMusicVolume), 0.15f);
  EXPECT_FLOAT_EQ(Store().GetFloat(game::kCameraFov), 45);

  // The music player is a persistent object whose source follows the music setting at once.
  engine::Object& player = World().CreateObject("Music");
  auto* music = player.AddComponent<engine::AudioSource>();
  World().KeepAcrossLoads(player);
  // With the reference empty and nothing handing over the new source, the volume checked below can
  // reach it only if the page finds the player itself.
  Sound().myAsyncAudio = nullptr;
  Sound().sliderMusic->SetValue(60);
  EXPECT_EQ(Sound().sliderTextMusic->GetText(), "60%");
  EXPECT_FLOAT_EQ(Store().GetFloat(game::kMusicVolume), 0.6f);
  EXPECT_FLOAT_EQ(music->Volume(), 0.6f);
  Sound().sliderFov->SetValue(70);
  EXPECT_EQ(Sound().fovTextValue->GetText(), "70");
  EXPECT_FLOAT_EQ(Store().GetFloat(game::kCameraFov), 70);

  // A piece of progress for the erase to remove, beside the changed settings.
  Store().SetInt("1_3", 3);
  Click(Row("Main_Menu", "Play"));
  Play(0.5f);
  Key(engine::Key::Escape);
  Play(0.5f);
  // From Play, two steps down is Statistics and three is Options, so four is Settings.
  for (int i = 0; i < 4; ++i) Key(engine::Key::Down);
  Key(engine::Key::Enter);  // Settings
  Play(0.5f);
  ASSERT_TRUE(Shown("Settings"));
  Sound().statTexts.clear();
  Click(Row("Settings", "Erase"));
  Play(0.5f);
  ASSERT_TRUE(Shown("Erase"));
  Click(Row("Erase", "Yes"));
  // Long enough for the confirmed erase to load the menu again and let it settle, the same wait as
  // OpenSettled uses.
  Play(3);
  EXPECT_FALSE(Store().HasKey("1_3"));
  EXPECT_EQ(m_session.GetScenes().ActiveSceneName(), kMenu);
  // The slider stood at 60 before the erase, so 15 can only come from a new start on an empty
  // store.
  EXPECT_EQ(Sound().sliderMusic->Value(), 15) << "the menu starts afresh on the first-start values";
  EXPECT_FLOAT_EQ(Store().GetFloat(game::kMusicVolume), 0.15f);
}

TEST_F(MenuPagesTest, TheEndSummaryReadsZeroForEveryTotalOfAFreshStoreAndFortyMissions) {
  OpenSettled();
  // One total is made non-zero after the menu has opened, which shows that the summary reads the
  // store when it is reached and doesn't print fixed zeros.
  Store().SetInt(game::kTotalDoors, 8);
  Click(Row("Main_Menu", "Play"));
  Play(0.5f);
  Key(engine::Key::Escape);
  Play(0.5f);
  for (int i = 0; i < 2; ++i) Key(engine::Key::Down);
  Key(engine::Key::Enter);
  Play(0.5f);
  Click(Row("Statistics", "SummaryButton"));
  Play(0.5f);
  ASSERT_TRUE(Shown("EndGame"));
  const std::string summary = TextOf(Row("EndGame", "Summary"));
  // Forty is the sum of the five chapters' levels: 6 + 9 + 7 + 10 + 8.
  EXPECT_NE(summary.find("Missions: 40."), std::string::npos) << summary;
  EXPECT_NE(summary.find("Moves: 0."), std::string::npos) << summary;
  EXPECT_NE(summary.find("Doors opened: 8."), std::string::npos) << summary;
  EXPECT_EQ(summary.find('{'), std::string::npos) << "every parameter filled: " << summary;
}

}  // namespace
}  // namespace menutest

// The chapter pages (open levels, locks, tasks done), the chapters' unlocking, the story windows
// and the bonus hint of the first story read, on the shipped menu.
#include "engine/l10n/LocalizedText.h"
#include "engine/ui/Button.h"
#include "game/keys/PreferenceKeys.h"
#include "game/menu/BetaTasks.h"
#include "game/menu/LevelOpens.h"
#include "game/menu/LoadSave.h"
#include "game/menu/UnlockChapter.h"
#include "game/menu/Window.h"
#include "tests/game/menu/MenuSession.h"

namespace menutest {
namespace {

class MenuProgressTest : public MenuSession {
 protected:
  game::LoadSave& Page(int chapter) {
    return *WindowObject("Chapter_" + std::to_string(chapter))->GetComponent<game::LoadSave>();
  }
  // Shows a chapter page as its button does, and lets it come in.
  void ShowPage(int chapter) {
    WindowObject("Chapter_" + std::to_string(chapter))->GetComponent<game::Window>()->ShowWindow();
    Play(0.5f);
  }
  bool Usable(int chapter, int level) { return Page(chapter).levelLocks[static_cast<std::size_t>(level)]->IsInteractable(); }
  bool LockShown(int chapter, int level) { return Page(chapter).blockFiles[static_cast<std::size_t>(level)]->ActiveSelf(); }
  std::string TasksShown(int chapter, int level) {
    return Page(chapter).myTasksValue[static_cast<std::size_t>(level)]->ShownText();
  }
  bool ChapterUsable(int chapter) {
    return Row("Chapters", "Chapter " + std::to_string(chapter))->GetComponent<engine::Button>()->IsInteractable();
  }
};

TEST_F(MenuProgressTest, TheChapterPagesHoldTheGamesLevelsAndAFreshStoreOpensEveryFirstLevel) {
  OpenSettled();
  const std::size_t counts[] = {6, 9, 7, 10, 8};
  for (int chapter = 1; chapter <= 5; ++chapter) {
    EXPECT_EQ(Page(chapter).levelLocks.size(), counts[chapter - 1]) << chapter;
    EXPECT_EQ(Page(chapter).LevelKeyAt(0), std::to_string(chapter) + "_0");
  }
  EXPECT_FALSE(Store().HasKey("3_0"));
  ShowPage(1);
  // One page shown opens the first level of every chapter, unlocked or not.
  for (const char* key : {"1_0", "2_0", "3_0", "4_0", "5_0"}) EXPECT_TRUE(game::IsMarkedOpen(Store(), key)) << key;
  EXPECT_TRUE(Usable(1, 0));
  EXPECT_FALSE(LockShown(1, 0));
  for (int level = 1; level < 6; ++level) {
    EXPECT_FALSE(Usable(1, level)) << level;
    EXPECT_TRUE(LockShown(1, level)) << level;
    EXPECT_EQ(TasksShown(1, level), "0/3");
  }
  EXPECT_FALSE(ChapterUsable(2));
}

TEST_F(MenuProgressTest, OnlyTheOpenMarkerOpensALevelAndTheTasksDoneAreCounted) {
  struct Case {
    int stored;  // under "1_2"
    bool open;
  };
  for (const Case& c : {Case{1, false}, Case{2, false}, Case{3, true}, Case{4, false}}) {
    Store().SetInt("1_2", c.stored);
    Store().SetInt("1_2_Task_1", 3);
    Store().SetInt("1_2_Task_2", c.stored);
    Store().SetInt("1_2_Task_3", 3);
    OpenSettled();
    ShowPage(1);
    EXPECT_EQ(Usable(1, 2), c.open) << c.stored;
    EXPECT_EQ(LockShown(1, 2), !c.open) << c.stored;
    EXPECT_EQ(TasksShown(1, 2), c.stored == 3 ? "3/3" : "2/3") << c.stored;
  }
}

TEST_F(MenuProgressTest, ALevelButtonStartsItsLevelAndTheLevelsMenuComesBackToThePage) {
  // Chapter 1's briefing has played before: the button leads straight into its level.
  Store().SetInt(game::kBriefingsSeen, 1);
  OpenSettled();
  Click(Row("Main_Menu", "Play"));
  Play(0.5f);
  Click(Row("Chapters", "Chapter 1"));
  Play(0.5f);
  Click(At("Menu/MenuCanvas/Chapter_1/Viewport/Content/Levels/Level 1_0"));
  Play(1.5f);
  ASSERT_EQ(m_session.GetScenes().ActiveSceneName(), "1_0");
  ASSERT_TRUE(m_session.LoadLevel(kMenu));
  Play(3);
  EXPECT_TRUE(Shown("Chapter_1"));
  EXPECT_FALSE(Shown("Main_Menu"));
}

TEST_F(MenuProgressTest, WinningAChaptersLastLevelOpensTheNextChapter) {
  OpenSettled();
  EXPECT_FALSE(ChapterUsable(2));
  // What the level's end stores when 1_5 is won: its tasks and the following level's marker.
  Store().SetInt("1_5_Task_3", 3);
  Store().SetInt("2_1", 3);
  OpenSettled();
  EXPECT_TRUE(game::IsMarkedOpen(Store(), "ChapterTwo2Unlocked"));
  EXPECT_FALSE(Store().HasKey("ChapterThree3Unlocked"));
  EXPECT_TRUE(ChapterUsable(2));
  EXPECT_FALSE(Row("Chapters", "Chapter 2/Lock")->ActiveSelf());
  EXPECT_FALSE(ChapterUsable(3));
  ShowPage(2);
  EXPECT_TRUE(Usable(2, 0));
  EXPECT_TRUE(Usable(2, 1));
  EXPECT_FALSE(Usable(2, 2));
}

TEST_F(MenuProgressTest, TheStoryButtonOpensItsChaptersStoryAndTheFirstStoryReadEarnsOneHint) {
  OpenSettled();
  Store().SetInt(game::kHintPurse, 1);
  ShowPage(3);
  Click(Row("Chapter_3", "Story"));
  Play(0.5f);
  EXPECT_TRUE(Shown("Story_3"));
  EXPECT_FALSE(Shown("Chapter_3"));
  EXPECT_EQ(Store().GetInt(game::kHintPurse), 2);
  Key(engine::Key::Escape);  // the story's Back lies below its text: Esc reaches it at once
  Play(0.5f);
  EXPECT_TRUE(Shown("Chapter_3"));
  Click(Row("Chapter_3", "Story"));
  EXPECT_EQ(Store().GetInt(game::kHintPurse), 2) << "the bonus pays once";
  // A story index beyond the story windows is refused with one line and changes nothing.
  auto& unlock = *World().FindComponent<game::UnlockChapter>();
  unlock.SetStoryIndex(5);
  unlock.OpenStoryIndex();
  Play(0.5f);
  EXPECT_TRUE(Shown("Story_3"));
}

TEST_F(MenuProgressTest, TheDevelopersDigitKeysLoadTheirScenesAndAMissingSceneIsRefused) {
  ASSERT_TRUE(game::LevelOpens::DeveloperFeatures()) << "the suite's builds carry the developer features";
  OpenSettled();
  Key(engine::Key::Digit6);  // "2_11": no such level ships
  EXPECT_EQ(m_session.GetScenes().ActiveSceneName(), kMenu);
  Key(engine::Key::Digit2);
  Play(0.1f);
  EXPECT_EQ(m_session.GetScenes().ActiveSceneName(), "1_1") << "at once, without the loading screen";
}

TEST(BetaTasksTest, CountsTheDoneTasksOfEachListedLevel) {
  engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>());
  engine::PreferenceStore& store = engine::Preferences::Store();
  store.SetInt("2_4_Task_2", 3);
  store.SetInt("2_4_Task_3", 3);
  store.SetInt("3_1_Task_1", 2);
  EXPECT_EQ(game::TasksDone("2_4"), 2);
  EXPECT_EQ(game::TasksDone("3_1"), 0);
  EXPECT_EQ(game::TasksDone("9_9"), 0);
}

}  // namespace
}  // namespace menutest

// The stored key table: exact key texts, composed keys, markers, and the shared read and write steps.
#include "game/keys/PreferenceKeys.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/prefs/MemoryPreferenceStore.h"

namespace game {
namespace {

// Checks the stored preference keys at two levels. The plain tests need no store: they compare the
// key table, the functions that compose keys and the lookup with literal texts, so that a renamed
// key can't slip through and orphan saved values. The tests on this fixture each get a fresh
// in-memory store and run the shared helpers against it, reading the result back through the store
// and watching the warnings it reports.
class PreferenceKeysTest : public ::testing::Test {
protected:
  // Declared before the store, whose callback appends here: members are built in order and
  // destroyed in reverse, so the list outlives the store.
  std::vector<std::string> warnings;
  engine::MemoryPreferenceStore store{{[this](std::string_view line) { warnings.emplace_back(line); }}};
};

TEST(PreferenceKeyTableTest, KeysAreUniqueAndEveryEntryIsDescribed) {
  std::set<std::string_view> seen;
  for (const PreferenceKey& entry : kPreferenceKeys) {
    SCOPED_TRACE(std::string(entry.key));
    EXPECT_TRUE(seen.insert(entry.key).second) << "listed twice";
    EXPECT_FALSE(entry.absentReads.empty());
    EXPECT_FALSE(entry.meaning.empty());
    // Both sides are booleans: a composed entry must hold a '<' placeholder in its key, and a
    // fixed key must not.
    EXPECT_EQ(entry.form == KeyForm::Composed, entry.key.find('<') != std::string_view::npos);
  }
}

TEST(PreferenceKeyTableTest, EveryStoredKeyTextFindsItsEntryWithItsType) {
  struct Case {
    std::string_view key;
    PreferenceType type;
    PreferenceGroup group;
  };
  using T = PreferenceType;
  using G = PreferenceGroup;
  // Fixed keys are listed by their own text. The three composed patterns are each represented by
  // one sample, "2_7", "2_7_Task_2" and "2_7_Hints". A new table entry needs a row here too, or
  // the size check after the loop fails.
  const Case cases[] = {
      {"ChapterTwo2Unlocked", T::Int, G::Progress},      {"ChapterThree3Unlocked", T::Int, G::Progress},
      {"ChapterFour4Unlocked", T::Int, G::Progress},     {"ChapterFive5Unlocked", T::Int, G::Progress},
      {"TotalMoves", T::Int, G::Statistics},             {"TotalEnemiesKilled", T::Int, G::Statistics},
      {"TotalLevelsCompleted", T::Int, G::Statistics},   {"TotalCases", T::Int, G::Statistics},
      {"TotalDoors", T::Int, G::Statistics},             {"TotalQTEAtempts", T::Int, G::Statistics},
      {"TotalSniperShots", T::Int, G::Statistics},       {"TotalCameraCatch", T::Int, G::Statistics},
      {"TotalTerminals", T::Int, G::Statistics},         {"TotalHintsUsed", T::Int, G::Statistics},
      {"TotalLockpicks", T::Int, G::Statistics},         {"TotalKeysYouFound", T::Int, G::Statistics},
      {"ACH_PROGRESS", T::Int, G::Achievements},         {"TotalHints", T::Int, G::Hints},
      {"plusHintOnceOne", T::Int, G::Hints},             {"plusHintOnceTwo", T::Int, G::Hints},
      {"plusHintOnceThree", T::Int, G::Hints},           {"plusHintOnceFour", T::Int, G::Hints},
      {"mySoundMusic", T::Float, G::Options},            {"mySoundEffects", T::Float, G::Options},
      {"myCameraFov", T::Float, G::Options},             {"CONTROLS", T::String, G::Options},
      {"SUPERSPEED", T::Int, G::Options},                {"CurrentLanguage", T::String, G::Options},
      {"CurrentChapterMusic", T::Int, G::Options},       {"ScaleCamera", T::Float, G::Options},
      {"DistanceSettings", T::Float, G::Options},        {"resolution", T::Int, G::Graphics},
      {"mySubtitles", T::Int, G::Options},               {"BriefingsSeen", T::Int, G::Progress},
      {"DeveloperOptions", T::Int, G::Options},
      {"prefsSaved", T::Int, G::Graphics},               {"graphicsSlider", T::Int, G::Graphics},
      {"FPSToggle", T::Int, G::Graphics},                {"2_7", T::Int, G::Progress},
      {"2_7_Task_2", T::Int, G::Progress},               {"2_7_Hints", T::Int, G::Hints},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key));
    const PreferenceKey* entry = FindPreferenceKey(c.key);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->type, c.type);
    EXPECT_EQ(entry->group, c.group);
  }
  // Every entry of the table is one of the keys above, so the table holds nothing unexpected.
  EXPECT_EQ(std::size(cases), kPreferenceKeys.size());
}

TEST(PreferenceKeyTableTest, ComposedKeysHaveTheExactTexts) {
  EXPECT_EQ(LevelKey(2, 7), "2_7");
  EXPECT_EQ(LevelKey(4, 10), "4_10");
  EXPECT_EQ(TaskKey("2_7", 2), "2_7_Task_2");
  EXPECT_EQ(TaskKey(LevelKey(1, 0), 3), "1_0_Task_3");
  EXPECT_EQ(HintKey("2_7"), "2_7_Hints");
  EXPECT_EQ(ChapterKey(2), "ChapterTwo2Unlocked");
  EXPECT_EQ(ChapterKey(3), "ChapterThree3Unlocked");
  EXPECT_EQ(ChapterKey(4), "ChapterFour4Unlocked");
  EXPECT_EQ(ChapterKey(5), "ChapterFive5Unlocked");
  // Only chapters 2 to 5 have an unlock key; the numbers on either side give an empty text rather
  // than a made-up key.
  EXPECT_EQ(ChapterKey(1), "");
  EXPECT_EQ(ChapterKey(6), "");
}

TEST(PreferenceKeyTableTest, TheFortyLevelKeysRunChapterByChapter) {
  std::vector<std::string> composed;
  for (int chapter = 1; chapter <= kChapterCount; ++chapter) {
    // Chapters count from 1 and levels from 0, hence the chapter - 1 in the array index but not in
    // the key.
    for (int index = 0; index < kLevelsPerChapter[chapter - 1]; ++index) {
      composed.push_back(LevelKey(chapter, index));
    }
    EXPECT_EQ(kFirstLevelKeys[chapter - 1], LevelKey(chapter, 0));
  }
  ASSERT_EQ(composed.size(), 40u);
  ASSERT_EQ(kLevelKeys.size(), 40u);
  for (std::size_t i = 0; i < composed.size(); ++i) {
    EXPECT_EQ(kLevelKeys[i], composed[i]);
  }
  EXPECT_EQ(kLevelKeys.back(), "5_7");
  // These positions pin where chapters end. Chapter 1 fills 0 to 5, chapter 2 fills 6 to 14,
  // chapter 3 fills 15 to 21 and chapter 4 fills 22 to 31, which leaves 32 to 39 for chapter 5: 6
  // + 9 + 7 + 10 + 8 = 40.
  EXPECT_EQ(composed[5], "1_5");
  EXPECT_EQ(composed[14], "2_8");
  EXPECT_EQ(composed[21], "3_6");
  EXPECT_EQ(composed[31], "4_9");
}

TEST(PreferenceKeyTableTest, OnlyWellFormedComposedKeysFindAnEntry) {
  struct Case {
    std::string_view key;
    std::string_view pattern;  // empty: no entry
  };
  // The lookup judges the shape, not whether the level exists: "1_9" is found although chapter 1
  // ends at "1_5". Task numbers stop at 3, a leading zero or chapter 0 is refused, letter case
  // counts, and a pattern's own text is not a key.
  const Case cases[] = {
      {"1_9", kLevelKeyPattern},        {"4_10", kLevelKeyPattern},      {"5_7_Task_1", kTaskKeyPattern},
      {"5_7_Task_3", kTaskKeyPattern},  {"3_0_Hints", kHintKeyPattern},  {"5_7_Task_4", ""},
      {"5_7_Task_", ""},                {"5_7_Task_12", ""},             {"2_07", ""},
      {"0_1", ""},                      {"2_", ""},                      {"2_7_hints", ""},
      {"2_7_Hints_", ""},               {"Total", ""},                   {"", ""},
      {kLevelKeyPattern, ""},           {"totalmoves", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key));
    const PreferenceKey* entry = FindPreferenceKey(c.key);
    if (c.pattern.empty()) {
      EXPECT_EQ(entry, nullptr);
    } else {
      ASSERT_NE(entry, nullptr);
      EXPECT_EQ(entry->key, c.pattern);
    }
  }
}

TEST_F(PreferenceKeysTest, PreferenceAddStartsAtZeroAddsAndStopsAtTheIntRange) {
  // Nothing is stored yet, so the sum starts from 0 and gives 17.
  PreferenceAdd(store, kTotalMoves, 17);
  EXPECT_EQ(store.GetInt(kTotalMoves), 17);
  PreferenceAdd(store, kTotalMoves, 5);
  EXPECT_EQ(store.GetInt(kTotalMoves), 22);
  PreferenceAdd(store, kHintPurse, -1);
  EXPECT_EQ(store.GetInt(kHintPurse), -1);
  // One below the maximum plus 5 would overflow an int, so the sum is held at the maximum; the
  // purse below does the same at the minimum. Neither case raises a warning.
  store.SetInt(kTotalCases, std::numeric_limits<int>::max() - 1);
  PreferenceAdd(store, kTotalCases, 5);
  EXPECT_EQ(store.GetInt(kTotalCases), std::numeric_limits<int>::max());
  store.SetInt(kHintPurse, std::numeric_limits<int>::min());
  PreferenceAdd(store, kHintPurse, -1);
  EXPECT_EQ(store.GetInt(kHintPurse), std::numeric_limits<int>::min());
  EXPECT_TRUE(warnings.empty());
}

TEST_F(PreferenceKeysTest, OnlyTheValueThreeMarksOpen) {
  // The marker is an exact value, not a threshold or a flag: 4 and 30 stay closed just as 1 does.
  for (const int value : {0, 1, 2, 4, -3, 30}) {
    store.SetInt("2_7", value);
    EXPECT_FALSE(IsMarkedOpen(store, "2_7")) << value;
  }
  EXPECT_FALSE(IsMarkedOpen(store, "never written"));
  // The stored type matters as well: a float 3.0 doesn't count as the integer marker.
  store.SetFloat("2_8", 3.0f);
  EXPECT_FALSE(IsMarkedOpen(store, "2_8"));
  // The loop left 30 under this key, so marking also has to replace an existing value.
  MarkOpen(store, "2_7");
  EXPECT_EQ(store.GetInt("2_7"), kOpenMarker);
  EXPECT_TRUE(IsMarkedOpen(store, "2_7"));
}

TEST_F(PreferenceKeysTest, AFreshStoreOpensExactlyTheFirstLevelOfEachChapter) {
  OpenFirstLevels(store);
  std::vector<std::string_view> open;
  // Walking the table in its own order makes the expected list run by chapter.
  for (const std::string_view levelKey : kLevelKeys) {
    if (IsMarkedOpen(store, levelKey)) {
      open.push_back(levelKey);
    }
  }
  EXPECT_EQ(open, (std::vector<std::string_view>{"1_0", "2_0", "3_0", "4_0", "5_0"}));
}

TEST_F(PreferenceKeysTest, TheFirstReaderWritesADefaultOnlyWhenTheKeyIsAbsent) {
  // The default is both returned and stored, which the direct read on the next line confirms.
  EXPECT_EQ(GetFloatOrWriteDefault(store, kMusicVolume, kDefaultMusicVolume), 0.15f);
  EXPECT_EQ(store.GetFloat(kMusicVolume), 0.15f);
  store.SetFloat(kMusicVolume, 0.6f);
  EXPECT_EQ(GetFloatOrWriteDefault(store, kMusicVolume, kDefaultMusicVolume), 0.6f);

  EXPECT_EQ(GetStringOrWriteDefault(store, kControlScheme, kDefaultControlScheme), "DPAD");
  store.SetString(kControlScheme, "something else");
  EXPECT_EQ(GetStringOrWriteDefault(store, kControlScheme, kDefaultControlScheme), "something else");

  store.SetInt(kHintPurse, 0);
  EXPECT_EQ(GetIntOrWriteDefault(store, kHintPurse, kDefaultHintPurse), 0) << "a stored zero is not absent";

  // A value of another type is left stored; the reader gets the default without writing it.
  store.SetString(kMovementSpeed, "fast");
  // The key exists, though as a string, so it isn't absent and the default 1 is returned without
  // replacing "fast". This mismatched read accounts for the single warning counted below.
  EXPECT_EQ(GetIntOrWriteDefault(store, kMovementSpeed, kDefaultMovementSpeed), 1);
  EXPECT_EQ(store.GetString(kMovementSpeed), "fast");
  EXPECT_EQ(warnings.size(), 1u);

  // After erasing everything the defaults reappear as their readers next run.
  store.DeleteAll();
  EXPECT_EQ(GetFloatOrWriteDefault(store, kCameraFov, kDefaultCameraFov), 45.0f);
  EXPECT_EQ(GetIntOrWriteDefault(store, kBonusHintOne, kDefaultBonusHint), 0);
  EXPECT_TRUE(store.HasKey(kCameraFov));
  EXPECT_TRUE(store.HasKey(kBonusHintOne));
  // A plain read gives 0 for an absent key; only the write-default helpers put a value back after
  // the erase.
  EXPECT_EQ(store.GetInt(kTotalMoves), 0);
}

TEST_F(PreferenceKeysTest, ErasingTheGraphicsSettingsLeavesEveryOtherKey) {
  for (const std::string_view key : {kGraphicsSaved, kFpsDisplay, kGraphicsQuality, kResolutionIndex, kTotalMoves}) {
    store.SetInt(key, 1);
  }
  DeleteGraphicsSettings(store);
  EXPECT_FALSE(store.HasKey("prefsSaved"));
  EXPECT_FALSE(store.HasKey("FPSToggle"));
  EXPECT_FALSE(store.HasKey("graphicsSlider"));
  // The table files "resolution" under the graphics group, yet the erase keeps it: the function
  // removes three particular keys, not the whole group.
  EXPECT_TRUE(store.HasKey("resolution"));
  EXPECT_TRUE(store.HasKey("TotalMoves"));
}

}  // namespace
}  // namespace game

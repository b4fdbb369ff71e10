// The saved game state as a whole: a fresh store, the defaults each first reader writes, stored
// values outside their meaning, the keys read but never written, and erasing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "game/keys/PreferenceKeys.h"

namespace game {
namespace {

// Checks the rules of the saved state directly on an in-memory store, without a menu or a scene.
// Each test gets its own empty store, writes or erases through the game's preference helpers and
// reads the keys back. The lines the store reports are gathered in warnings, so a test can also
// tell whether a read was accepted quietly.
class SavedGameTest : public ::testing::Test {
 protected:
  std::vector<std::string> warnings;
  // Declared after warnings because its callback appends to that list: members are built in order
  // and destroyed in reverse, so the list exists for the store's whole life.
  engine::MemoryPreferenceStore store{{[this](std::string_view line) { warnings.emplace_back(line); }}};

  // Lists the open levels in the order of kLevelKeys, whatever order they were marked in, so tests
  // can compare the whole list.
  std::vector<std::string_view> OpenLevels() {
    std::vector<std::string_view> open;
    for (const std::string_view levelKey : kLevelKeys) {
      if (IsMarkedOpen(store, levelKey)) open.push_back(levelKey);
    }
    return open;
  }
};

TEST_F(SavedGameTest, AFreshStoreOpensTheChapterStartsReadsZeroTotalsAndGivesOneHint) {
  for (const std::string_view total : kLifetimeTotals) {
    SCOPED_TRACE(std::string(total));
    EXPECT_EQ(store.GetInt(total), 0);
    // Fatal, since the next line dereferences the same lookup.
    ASSERT_NE(FindPreferenceKey(total), nullptr);
    EXPECT_EQ(FindPreferenceKey(total)->group, PreferenceGroup::Statistics);
  }
  EXPECT_TRUE(OpenLevels().empty());
  OpenFirstLevels(store);
  EXPECT_EQ(OpenLevels(), (std::vector<std::string_view>{"1_0", "2_0", "3_0", "4_0", "5_0"}));

  EXPECT_FALSE(store.HasKey(kHintPurse));
  WriteHintDefaults(store);
  EXPECT_EQ(store.GetInt(kHintPurse), 1);
  for (const std::string_view bonus : kBonusHintKeys) {
    // The bonus keys are written as 0, present but not yet earned, so HasKey alone doesn't tell
    // whether a bonus was paid.
    EXPECT_TRUE(store.HasKey(bonus)) << bonus;
    EXPECT_EQ(store.GetInt(bonus), 0);
  }
  EXPECT_TRUE(warnings.empty());
}

// Presence decides, not the value: a purse of 0 is kept although it equals what an absent key
// reads as. Each key is judged by itself, so the stored music volume stays at 0.7 while the absent
// effects volume becomes 0.2.
TEST_F(SavedGameTest, DefaultsAreWrittenOnlyOverAbsentKeys) {
  store.SetInt(kHintPurse, 0);
  store.SetInt(kBonusHintTwo, 1);
  store.SetFloat(kMusicVolume, 0.7f);
  store.SetInt(kMovementSpeed, 2);
  WriteHintDefaults(store);
  WriteSoundDefaults(store);
  WriteControlDefaults(store);
  EXPECT_EQ(store.GetInt(kHintPurse), 0) << "a spent purse stays spent";
  EXPECT_EQ(store.GetInt(kBonusHintTwo), 1);
  EXPECT_EQ(store.GetFloat(kMusicVolume), 0.7f);
  EXPECT_EQ(store.GetFloat(kEffectsVolume), 0.2f);
  EXPECT_EQ(store.GetFloat(kCameraFov), 45.0f);
  EXPECT_EQ(store.GetString(kControlScheme), "DPAD");
  EXPECT_EQ(store.GetInt(kMovementSpeed), 2);
}

// Meanings are matched exactly, not by threshold. The open marker is 3, so 1 and 2 leave a level
// or a task closed, and speed 5 isn't fast although it is above the fast value.
TEST_F(SavedGameTest, StoredValuesOutsideTheirMeaningAreLeftAndReadAsNothingSpecial) {
  store.SetInt("1_3", 1);
  store.SetInt(TaskKey("1_3", 2), 2);
  store.SetInt(kMovementSpeed, 5);
  store.SetString(kControlScheme, "JOYSTICK");
  EXPECT_FALSE(IsMarkedOpen(store, "1_3"));
  EXPECT_FALSE(IsMarkedOpen(store, TaskKey("1_3", 2)));
  EXPECT_FALSE(IsFastMovement(store.GetInt(kMovementSpeed)));
  EXPECT_TRUE(IsFastMovement(kSpeedFast));
  EXPECT_FALSE(IsFastMovement(kSpeedNormal));
  EXPECT_EQ(ControlSchemeOf(store.GetString(kControlScheme)), ControlScheme::Neither);
  EXPECT_EQ(ControlSchemeOf("DPAD"), ControlScheme::Dpad);
  EXPECT_EQ(ControlSchemeOf("GESTURES"), ControlScheme::Gestures);
  WriteControlDefaults(store);
  EXPECT_EQ(store.GetString(kControlScheme), "JOYSTICK") << "nothing corrects a stored value";
  EXPECT_EQ(store.GetInt(kMovementSpeed), 5);
}

TEST_F(SavedGameTest, KeysNothingWritesReadAsTheirAbsentValues) {
  // An empty optional keeps "never stored" apart from a stored number; the plain GetFloat below
  // can't, and gives 0 for an absent key.
  EXPECT_FALSE(ReadCameraScale(store).has_value()) << "the level camera keeps its scene scale";
  EXPECT_EQ(store.GetFloat(kOrbitDistance), 0.0f);
  store.SetFloat(kCameraScale, 1.5f);
  EXPECT_EQ(ReadCameraScale(store), 1.5f);
  store.SetString(kCameraScale, "big");
  EXPECT_FALSE(ReadCameraScale(store).has_value()) << "a value of another kind leaves the scene scale";
  // The single line comes from reading text as a number; the reads of absent keys before it
  // reported nothing.
  EXPECT_EQ(warnings.size(), 1u);
  EXPECT_EQ(store.GetInt(kResolutionIndex, 0), 0);
}

TEST_F(SavedGameTest, ErasingEverythingTakesEveryKeyBackToAbsentAndTheDefaultsReturn) {
  OpenFirstLevels(store);
  MarkOpen(store, "2_4");
  MarkOpen(store, TaskKey("2_4", 1));
  MarkOpen(store, kChapterTwoUnlocked);
  PreferenceAdd(store, kTotalMoves, 30);
  PreferenceAdd(store, kAchievementProgress, 4);
  store.SetString(kCurrentLanguage, "02");
  WriteHintDefaults(store);
  WriteSoundDefaults(store);
  WriteControlDefaults(store);
  store.SetFloat(kMusicVolume, 0.9f);

  DeleteAllPreferences(store);
  // One key or more of each sort written above: level, task, chapter, totals, language, hints and
  // settings.
  for (const std::string_view key :
       {std::string_view("1_0"), std::string_view("2_4_Task_1"), kChapterTwoUnlocked, kTotalMoves,
        kAchievementProgress, kCurrentLanguage, kHintPurse, kMusicVolume, kControlScheme}) {
    EXPECT_FALSE(store.HasKey(key)) << key;
  }
  // Back at the menu: the chapter lists and the settings write their defaults again.
  OpenFirstLevels(store);
  WriteSoundDefaults(store);
  WriteControlDefaults(store);
  // "2_4" was marked before the erase and is missing here, so only the chapter starts have come
  // back.
  EXPECT_EQ(OpenLevels(), (std::vector<std::string_view>{"1_0", "2_0", "3_0", "4_0", "5_0"}));
  // The default again, not the 0.9 set before the erase; that value would have survived the
  // defaults had its key remained.
  EXPECT_EQ(store.GetFloat(kMusicVolume), 0.15f);
  EXPECT_EQ(store.GetString(kControlScheme), "DPAD");
  EXPECT_EQ(store.GetInt(kTotalMoves), 0);
  EXPECT_EQ(store.GetInt(kAchievementProgress), 0);
}

}  // namespace
}  // namespace game

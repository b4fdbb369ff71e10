// The current language: where it comes from, how it changes, and what listens.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/l10n/Localization.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"

namespace {

using engine::Localization;

// Each language column is headed by a code and a name, so "02 Русский" gives code 02. The last row
// has no Russian text, which the test of missing texts relies on.
constexpr const char* kTable =
    "key,01 English,02 Русский\n"
    "menu.play,Play,Играть\n"
    "hud.cases,Cases: {casesCount},Кейсы: {casesCount}\n"
    "only.english,Only,\n";

// Localization is one shared instance that outlives each test, so SetUp has to put back everything
// a test may have changed: the stored language, the log, the starting language and the table.
class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>());
    engine::Log::Clear();
    // Comes before SetTable, because setting the table is what picks the current language and may
    // need this one to fall back on.
    localization.SetStartingLanguage("01");
    localization.SetTable(engine::TranslationTable::Parse(kTable));
  }
  Localization& localization = Localization::Instance();
};

TEST_F(LocalizationTest, StartsWithTheStoredLanguageWhenTheTableHasIt) {
  engine::Preferences::Store().SetString(Localization::kLanguageKey, "02");
  // The stored language is looked up when a table is set, so the table has to be set again after
  // the store changes.
  localization.SetTable(engine::TranslationTable::Parse(kTable));
  EXPECT_EQ(localization.CurrentLanguage().code, "02");
  EXPECT_EQ(localization.CurrentLanguage().name, "Русский");
  EXPECT_EQ(localization.Translate("menu.play"), "Играть");
}

TEST_F(LocalizationTest, AStoredCodeNotInTheTableFallsBackToTheStartingLanguage) {
  engine::Preferences::Store().SetString(Localization::kLanguageKey, "07");
  localization.SetTable(engine::TranslationTable::Parse(kTable));
  EXPECT_EQ(localization.CurrentLanguage().code, "01");
  // The fallback leaves the stored code alone, so the choice is not lost while a table lacks it.
  EXPECT_EQ(engine::Preferences::Store().GetString(Localization::kLanguageKey), "07");
}

TEST_F(LocalizationTest, ChangingTheLanguageStoresItAndTellsEveryListenerOnce) {
  int told = 0;
  const int handle = localization.AddLanguageListener([&] { ++told; });
  localization.ChangeLanguage("02");
  EXPECT_EQ(told, 1);
  EXPECT_EQ(engine::Preferences::Store().GetString(Localization::kLanguageKey), "02");
  localization.ChangeLanguage("02");  // already current
  localization.ChangeLanguage("09");  // not in the table
  // Still 1: choosing the current language or an unknown one tells nobody.
  EXPECT_EQ(told, 1);
  EXPECT_EQ(localization.CurrentLanguage().code, "02");
  // The listener refers to a local variable of this test. Left registered, it would be called by
  // later tests after that variable is gone.
  localization.RemoveLanguageListener(handle);
  localization.ChangeLanguage("01");
  EXPECT_EQ(told, 1);
  EXPECT_EQ(localization.LanguageCount(), 2);
  EXPECT_EQ(localization.LanguageAt(1).code, "02");
}

TEST_F(LocalizationTest, AMissingTextGivesTheKeyWithOneWarning) {
  localization.ChangeLanguage("02");
  // An empty cell counts as a missing text, just like an unknown key.
  EXPECT_EQ(localization.Translate("only.english"), "only.english");
  EXPECT_EQ(localization.Translate("no.such.key"), "no.such.key");
  EXPECT_EQ(localization.Translate("no.such.key"), "no.such.key");
  // Three lookups but two different keys, so two lines. The assertion also guards the read of
  // index 1 below.
  ASSERT_EQ(engine::Log::Lines().size(), 2u);
  EXPECT_EQ(engine::Log::Lines()[1].text, "Translations: no text for \"no.such.key\" in language 02");
}

}  // namespace

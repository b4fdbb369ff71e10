// Localized labels and the language button on real scene objects.
#include <gtest/gtest.h>

#include "engine/core/CoreTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/l10n/L10nTypes.h"
#include "engine/l10n/LanguageButton.h"
#include "engine/l10n/Localization.h"
#include "engine/l10n/LocalizedText.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"

namespace {

using engine::Localization;
using engine::LocalizedText;
using engine::Object;

// Runs LocalizedText labels and a LanguageButton on objects in a real world, against this small
// two-language table. SetUp parses it into Localization, one shared instance that outlives each
// test, MakeLabel puts a label beside a Text, and Shown reads back what that Text holds. Language
// changes go through the shared instance, so tests that switch to "02" finish on "01" for whatever
// runs next.
constexpr const char* kTextTable =
    "key,01 English,02 Русский\n"
    "hud.cases,\"Cases: {casesCount} of {maxCasesPar}\",Кейсы: {casesCount} из {maxCasesPar}\n"
    "menu.play,Play,Играть\n";

class LocalizedTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::RegisterCoreTypes(engine::TypeRegistry::Instance());
    engine::RegisterUiTypes(engine::TypeRegistry::Instance());
    engine::RegisterL10nTypes(engine::TypeRegistry::Instance());
    // A new in-memory store for each test keeps saved preferences from carrying over from one to
    // the next.
    engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>());
    engine::Log::Clear();
    Localization::Instance().SetTable(engine::TranslationTable::Parse(kTextTable));
  }

  LocalizedText& MakeLabel(const std::string& name, const std::string& key) {
    Object& object = world.CreateObject(name);
    object.AddComponent<engine::Text>();
    LocalizedText* label = object.AddComponent<LocalizedText>();
    // Setting the key is enough to fill the Text: a label without parameters shows its translation
    // with no further call.
    label->SetKey(key);
    return *label;
  }
  static std::string Shown(const LocalizedText& label) {
    return label.GetObject().GetComponent<engine::Text>()->GetText();
  }

  engine::World world;
  engine::HeadlessHost host{world};
};

TEST_F(LocalizedTextTest, ParametersFillTheTextAndALanguageChangeReappliesActiveLabels) {
  LocalizedText& cases = MakeLabel("Cases", "hud.cases");
  cases.SetStringParameter("casesCount", "1");
  cases.SetStringParameter("maxCasesPar", "3");
  // Setting a parameter again replaces its value. The text has to be filled from the template each
  // time, since the placeholder is already gone from the text on show.
  cases.SetStringParameter("casesCount", "2");
  EXPECT_EQ(Shown(cases), "Cases: 2 of 3");
  LocalizedText& hidden = MakeLabel("Play", "menu.play");
  hidden.GetObject().SetActive(false);

  Localization::Instance().ChangeLanguage("02");
  EXPECT_EQ(Shown(cases), "Кейсы: 2 из 3");
  EXPECT_EQ(Shown(hidden), "Play");  // inactive: catches up when it shows again
  hidden.GetObject().SetActive(true);
  EXPECT_EQ(Shown(hidden), "Играть");
  Localization::Instance().ChangeLanguage("01");
}

TEST_F(LocalizedTextTest, ADestroyedLabelStopsListening) {
  LocalizedText& label = MakeLabel("Gone", "menu.play");
  world.Destroy(label.GetObject());
  // The frame completes the removal before the language changes. The label reference is dead from
  // here on and must not be used.
  host.RunFrames(1);
  Localization::Instance().ChangeLanguage("02");  // must not reach the freed label
  EXPECT_EQ(Localization::Instance().CurrentLanguage().code, "02");
  Localization::Instance().ChangeLanguage("01");
}

TEST_F(LocalizedTextTest, TheLanguageButtonPicksByIndexWhileEnabled) {
  Object& object = world.CreateObject("Russian");
  engine::Button* button = object.AddComponent<engine::Button>();
  engine::LanguageButton* choice = object.AddComponent<engine::LanguageButton>();
  // languageId counts the table's languages from zero, so 1 picks the second one, whose code is
  // "02".
  choice->languageId = 1;
  button->onClick.Invoke();
  EXPECT_EQ(Localization::Instance().CurrentLanguage().code, "02");
  // Going back to "01" first makes the next check meaningful: a click that still worked would move
  // the language to "02".
  Localization::Instance().ChangeLanguage("01");
  choice->SetEnabled(false);
  button->onClick.Invoke();
  EXPECT_EQ(Localization::Instance().CurrentLanguage().code, "01");
  choice->SetEnabled(true);
  choice->languageId = 5;  // beyond the table: nothing
  button->onClick.Invoke();
  EXPECT_EQ(Localization::Instance().CurrentLanguage().code, "01");
}

}  // namespace

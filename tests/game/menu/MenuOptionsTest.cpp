// The language, control-scheme and speed options on the shipped menu: stored at once, shown by
// their labels, every label re-applied on a language change.
#include "engine/core/Log.h"
#include "engine/l10n/LocalizedText.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "game/keys/PreferenceKeys.h"
#include "game/menu/MyChageLanguag.h"
#include "tests/game/menu/MenuSession.h"

namespace menutest {
namespace {

class MenuOptionsTest : public MenuSession {
 protected:
  game::MyChageLanguag& Options() { return *World().FindComponent<game::MyChageLanguag>(); }
  static bool On(const engine::Ref<engine::Object>& label) { return label && label->ActiveSelf(); }
};

TEST_F(MenuOptionsTest, AFirstStartStoresTheDirectionPadAndTheNormalSpeedAndShowsTheirLabels) {
  OpenSettled();
  EXPECT_EQ(Store().GetString(game::kControlScheme), "DPAD");
  EXPECT_EQ(Store().GetInt(game::kMovementSpeed), 1);
  EXPECT_TRUE(On(Options().lblDPad));
  EXPECT_FALSE(On(Options().lblGestures));
  EXPECT_TRUE(On(Options().lblSpeed));
  EXPECT_FALSE(On(Options().lblSuperSpeed));
  EXPECT_TRUE(On(Options().langLbl_01));
  EXPECT_FALSE(On(Options().langLbl_02));
}

TEST_F(MenuOptionsTest, EachOptionFlipsAndStoresAndTwoPressesComeBack) {
  OpenSettled();
  Options().ControlsChange();
  EXPECT_EQ(Store().GetString(game::kControlScheme), "GESTURES");
  EXPECT_TRUE(On(Options().lblGestures));
  EXPECT_FALSE(On(Options().lblDPad));
  Options().ControlsChange();
  EXPECT_EQ(Store().GetString(game::kControlScheme), "DPAD");
  EXPECT_TRUE(On(Options().lblDPad));

  Options().SpeedChange();
  EXPECT_EQ(Store().GetInt(game::kMovementSpeed), 2);
  EXPECT_TRUE(On(Options().lblSuperSpeed));
  Options().SpeedChange();
  EXPECT_EQ(Store().GetInt(game::kMovementSpeed), 1);

  // A stored value that matches no state: the buttons do nothing.
  Store().SetString(game::kControlScheme, "JOYSTICK");
  Store().SetInt(game::kMovementSpeed, 7);
  Options().ControlsChange();
  Options().SpeedChange();
  EXPECT_EQ(Store().GetString(game::kControlScheme), "JOYSTICK");
  EXPECT_EQ(Store().GetInt(game::kMovementSpeed), 7);
}

TEST_F(MenuOptionsTest, TheDropdownsEntryNamesItsCode) {
  const std::pair<int, const char*> cases[] = {{0, "01"}, {1, "02"}, {9, "010"}};
  for (const auto& [index, code] : cases) EXPECT_EQ(game::MyChageLanguag::DropdownCode(index), code) << index;
  OpenSettled();
  Options().DropdownChanged(1);
  EXPECT_EQ(engine::Localization::Instance().CurrentLanguage().code, "02");
  Options().DropdownChanged(9);  // no such language: the current one stays
  EXPECT_EQ(engine::Localization::Instance().CurrentLanguage().code, "02");
}

TEST_F(MenuOptionsTest, TheLanguageButtonSwitchesEveryLabelAtOnceAndNudgesTheBars) {
  OpenSettled();
  ASSERT_TRUE(Options().topMenu);
  ASSERT_TRUE(Options().settingsMenu);
  EXPECT_EQ(Options().topMenu->Spacing(), 60);
  Click(Row("Main_Menu", "Play"));
  Play(0.5f);
  Key(engine::Key::Escape);
  Play(0.5f);
  for (int i = 0; i < 3; ++i) Key(engine::Key::Down);
  Key(engine::Key::Enter);  // Options
  Play(0.5f);
  ASSERT_TRUE(Shown("Options"));
  // The labels on screen: the Options window's.
  const std::vector<engine::LocalizedText*> labels = World().FindComponents<engine::LocalizedText>();
  ASSERT_GE(labels.size(), 10u);
  std::vector<std::string> english;
  for (const auto* label : labels) english.push_back(label->ShownText());

  Click(Row("Options", "Language"));
  EXPECT_EQ(engine::Localization::Instance().CurrentLanguage().code, "02");
  EXPECT_EQ(Store().GetString(game::kCurrentLanguage), "02");
  EXPECT_TRUE(On(Options().langLbl_02));
  EXPECT_FALSE(On(Options().langLbl_01));
  EXPECT_EQ(Options().topMenu->Spacing(), 59);
  EXPECT_EQ(Options().settingsMenu->Spacing(), 59);
  EXPECT_EQ(TextOf(Row("Options", "Title")), "Параметры");
  int changed = 0;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    if (labels[i]->ShownText() != english[i]) ++changed;
  }
  // Every label changes at once but the languages' own names, which read the same in both: the
  // two on the bar and the English one on the language button, hidden now for the Russian one.
  EXPECT_EQ(changed, static_cast<int>(labels.size()) - 3);

  Click(Row("Options", "Language"));
  EXPECT_EQ(engine::Localization::Instance().CurrentLanguage().code, "01");
  EXPECT_EQ(Options().topMenu->Spacing(), 60);
  for (std::size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(labels[i]->ShownText(), english[i]);
}

}  // namespace
}  // namespace menutest

// The language, controls and speed options.
#include "game/menu/MyChageLanguag.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/l10n/Localization.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "game/keys/PreferenceKeys.h"

namespace game {
namespace {

// Keeps three options, language, control scheme and speed, in step with the label objects that
// show them. On creation the stored values are read, a missing control scheme gets its default,
// and the matching labels are switched on. Afterwards each toggle reads the current value, changes
// it and updates the labels. Values outside the known pairs leave both the option and its labels
// as they are.
constexpr float kSpacing = 60;
constexpr float kNudgedSpacing = 59;

engine::PreferenceStore& OptionStore() { return engine::Preferences::Store(); }

void ShowLabel(const engine::Ref<engine::Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Flips the spacing so that it differs on every call: 60 becomes 59, and 59 or any other value
// becomes 59 or 60 in turn.
void Nudge(const engine::Ref<engine::HorizontalLayoutGroup>& bar) {
  if (!bar) return;
  bar->SetSpacing(bar->Spacing() == kNudgedSpacing ? kSpacing : kNudgedSpacing);
}

}  // namespace

// Positions count from zero and codes from one: 0 gives "01", which is kEnglish, and 1 gives "02",
// which is kRussian.
std::string MyChageLanguag::DropdownCode(int index) { return "0" + std::to_string(index + 1); }

void MyChageLanguag::OnCreate() {
  if (topMenu) topMenu->SetSpacing(kSpacing);
  if (langLbl_01 && langLbl_02) ShowLanguage(engine::Localization::Instance().CurrentLanguage().code);
  // Written only when the key is absent, so an earlier choice survives; the read below then finds
  // a value.
  if (!OptionStore().HasKey(kControlScheme)) OptionStore().SetString(kControlScheme, dpadKEY);
  const std::string scheme = OptionStore().GetString(kControlScheme);
  if (scheme == gesturesKey) {
    ShowScheme(true);
  } else if (scheme == dpadKEY) {
    ShowScheme(false);
  }
  const int speed = GetIntOrWriteDefault(OptionStore(), speedKey, kSpeedNormal);
  // Any other stored number leaves the labels as the scene set them.
  if (speed == kSpeedNormal || speed == kSpeedFast) ShowSpeed(speed == kSpeedFast);
}

void MyChageLanguag::ShowLanguage(const std::string& code) {
  if (code != kEnglish && code != kRussian) return;
  ShowLabel(langLbl_01, code == kEnglish);
  ShowLabel(langLbl_02, code == kRussian);
}

void MyChageLanguag::ShowScheme(bool gestures) {
  ShowLabel(lblGestures, gestures);
  ShowLabel(GESTURES, gestures);
  ShowLabel(lblDPad, !gestures);
  ShowLabel(DPAD, !gestures);
}

void MyChageLanguag::ShowSpeed(bool fast) {
  ShowLabel(lblSpeed, !fast);
  ShowLabel(lblSuperSpeed, fast);
}

void MyChageLanguag::LanguageChange() {
  engine::Localization& localization = engine::Localization::Instance();
  // A copy, taken before ChangeLanguage alters the current language.
  const std::string current = localization.CurrentLanguage().code;
  if (current == kEnglish) {
    localization.ChangeLanguage(kRussian);
    ShowLanguage(kRussian);
  } else if (current == kRussian) {
    localization.ChangeLanguage(kEnglish);
    ShowLanguage(kEnglish);
  } else {
    // With a third language active the button does nothing, not even the spacing nudge.
    return;
  }
  ChangeSpacing();
}

void MyChageLanguag::ChangeSpacing() {
  Nudge(topMenu);
  Nudge(settingsMenu);
}

// Unlike LanguageChange, this leaves the two language labels untouched.
void MyChageLanguag::DropdownChanged(int index) {
  const std::string code = DropdownCode(index);
  engine::Log::Info(code);
  engine::Localization::Instance().ChangeLanguage(code);
  ChangeSpacing();
}

void MyChageLanguag::ControlsChange() {
  const std::string scheme = OptionStore().GetString(kControlScheme);
  if (scheme == gesturesKey) {
    OptionStore().SetString(kControlScheme, dpadKEY);
    ShowScheme(false);
  } else if (scheme == dpadKEY) {
    OptionStore().SetString(kControlScheme, gesturesKey);
    ShowScheme(true);
  }
}

void MyChageLanguag::SpeedChange() {
  engine::Log::Info("Speed Change Calling");
  const int speed = OptionStore().GetInt(speedKey);
  if (speed == kSpeedNormal) {
    engine::Log::Info("Speed Change Calling x1");
    OptionStore().SetInt(speedKey, kSpeedFast);
    ShowSpeed(true);
  } else if (speed == kSpeedFast) {
    engine::Log::Info("Speed Change Calling x2");
    OptionStore().SetInt(speedKey, kSpeedNormal);
    ShowSpeed(false);
  }
}

}  // namespace game

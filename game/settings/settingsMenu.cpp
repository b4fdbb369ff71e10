// The graphics quality setting and where it is kept.
#include "game/settings/settingsMenu.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/l10n/LocalizedText.h"
#include "engine/math/MathUtil.h"
#include "engine/platform/QualitySettings.h"
#include "engine/prefs/DataFiles.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/keys/PreferenceKeys.h"

namespace game {
namespace {

// Keeps the graphics quality level and the frame-rate flag, in the preference store or in a small
// file as saveAs selects. The slider is the working copy of the level: loading writes to it, while
// SetQuality and both ways of saving read it through SliderLevel. SetValues loads and applies the
// level when the component is first enabled. The panel opens and closes through two flags that
// OpenQualitySettingMenu sets and OnUpdate acts on in a later frame, saving on each close.
engine::PreferenceStore& Store() { return engine::Preferences::Store(); }

// Positions in the file's ten lines. Writer and reader go by position and not by the text before
// the "=", so moving the quality line would make existing files unreadable.
constexpr int kQualityLine = 0;
constexpr int kFpsLine = 4;

}  // namespace

std::optional<int> settingsMenu::ParseDecimal(const std::string& value) {
  int number = 0;
  const char* end = value.data() + value.size();
  const auto [stop, error] = std::from_chars(value.data(), end, number);
  // The whole text must be a number that fits an int: "2" and "-1" pass, while "", " 2", "+2",
  // "2x" and "99999999999" give none.
  if (value.empty() || error != std::errc() || stop != end) return std::nullopt;
  return number;
}

void settingsMenu::OnFirstEnable() { SetValues(); }

// setMenu means that the state in openMenu has been carried out, so the work below runs once per
// change and not on every frame.
void settingsMenu::OnUpdate() {
  if (setMenu) return;
  float targetScale = 1;
  if (openMenu) {
    if (menuTransform) menuTransform->SetActive(true);
    targetScale = 0;
  } else {
    // The first frame of every scene comes here, since both flags start false: it saves once.
    if (menuTransform) menuTransform->SetActive(false);
    SavePreferences();
    // The flag is still false on a scene's first pass, so that automatic save asks for no bonus.
    if (m_openedByPlayer) GrantBonusHint(Store(), BonusHint::SettingsSaved);
    m_openedByPlayer = false;
  }
  setMenu = true;
  if (pauseTimeWhenMenuOpen) GetWorld().GetTime().SetTimeScale(targetScale);
}

void settingsMenu::OpenQualitySettingMenu() {
  openMenu = !openMenu;
  setMenu = false;
  if (openMenu) m_openedByPlayer = true;
}

void settingsMenu::SetValues() {
  // The maximum is set before the stored value is loaded, so the slider has its full range by
  // then; 3 levels give a maximum of 2.
  if (qualityLevelSlider)
    qualityLevelSlider->SetMaxValue(static_cast<float>(engine::QualitySettings::LevelCount() - 1));
  LoadPreferences();
  SetQuality();
}

int settingsMenu::SliderLevel() const {
  // Halves round to the even level: 1.5 and 2.5 both give 2. Without a slider the level in force
  // is used, so a save still records a real level.
  return qualityLevelSlider ? engine::RoundHalfEvenToInt(qualityLevelSlider->Value())
                            : engine::QualitySettings::GetQualityLevel();
}

void settingsMenu::SetQuality() {
  engine::QualitySettings::SetQualityLevel(SliderLevel());
  // Read back from the engine, so the name shown belongs to the level in force and not merely to
  // the slider's position.
  const int level = engine::QualitySettings::GetQualityLevel();
  if (!qualityText) return;
  const std::string& name = engine::QualitySettings::Names()[static_cast<std::size_t>(level)];
  // A translated label shows the level's name in the player's language, and again on a change.
  if (auto* translated = qualityText->GetObject().GetComponent<engine::LocalizedText>()) {
    // A level named "Low" gets the key "quality.Low", so each level name needs its own translation
    // entry.
    translated->SetKey("quality." + name);
  } else {
    qualityText->SetText(name);
  }
}

void settingsMenu::ShowFPS() { showFPS = !showFPS; }

void settingsMenu::ApplyChanges() {
  SavePreferences();
  GrantBonusHint(Store(), BonusHint::SettingsSaved);
}

void settingsMenu::SavePreferences() {
  if (saveAs == saveFormat::iniFile) {
    SaveToFile();
  } else {
    SaveToStore();
  }
}

void settingsMenu::SaveToFile() {
  // With level 2 and the flag on, the first line becomes "Quality level=2", the fifth "Show
  // FPS=1", and the rest stay empty to hold the positions.
  for (std::string& line : outPut) line.clear();
  outPut[kQualityLine] = "Quality level=" + std::to_string(SliderLevel());
  outPut[kFpsLine] = std::string("Show FPS=") + (showFPS ? "1" : "0");
  std::string text;
  for (const std::string& line : outPut) text += line + "\n";
  engine::DataFiles::Current().Write(kFileName, text);
}

void settingsMenu::SaveToStore() {
  engine::PreferenceStore& store = Store();
  // Marks the stored level as real; LoadPreferences takes level 0 unless this is 1.
  store.SetInt(kGraphicsSaved, 1);
  store.SetInt(kGraphicsQuality, SliderLevel());
  store.SetInt(kFpsDisplay, showFPS ? 1 : 0);
}

void settingsMenu::LoadPreferences() {
  if (saveAs == saveFormat::iniFile) {
    LoadFromFile();
    return;
  }
  const engine::PreferenceStore& store = Store();
  const int level = store.GetInt(kGraphicsSaved) == 1 ? store.GetInt(kGraphicsQuality) : 0;
  if (qualityLevelSlider) qualityLevelSlider->SetValue(static_cast<float>(level));
}

void settingsMenu::ReadLines(const std::string& text) {
  // Clears values of an earlier read, which a shorter file would otherwise leave behind.
  for (std::string& value : inPut) value.clear();
  std::size_t start = 0;
  for (lineCounter = 0; lineCounter < kFileLines && start < text.size(); ++lineCounter) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lineToRead = text.substr(start, end - start);
    // Drops the carriage return of a Windows line ending, which would make ParseDecimal reject the
    // number.
    if (!lineToRead.empty() && lineToRead.back() == '\r') lineToRead.pop_back();
    start = end + 1;
    // An empty line, as the writer leaves eight of them, holds no "=" and gives no value.
    const std::size_t equals = lineToRead.find('=');
    if (equals == std::string::npos) continue;
    // Splits at the first "=", so "a=b=c" gives "a" and "b=c".
    splitLine = {lineToRead.substr(0, equals), lineToRead.substr(equals + 1)};
    inPut[static_cast<std::size_t>(lineCounter)] = splitLine[1];
  }
}

void settingsMenu::LoadFromFile() {
  engine::DataFiles& files = engine::DataFiles::Current();
  // A missing file leaves the slider at the scene's value.
  if (!files.Exists(kFileName)) return;
  const std::optional<std::string> text = files.Read(kFileName);
  if (text) ReadLines(*text);
  // inPut is consulted only after a successful read, since it may otherwise hold an earlier file's
  // values.
  const std::optional<int> level = text ? ParseDecimal(inPut[kQualityLine]) : std::nullopt;
  if (!level) {
    engine::Log::Warning(
        "Sidestep: ", files.Describe(kFileName), " holds no quality level on its first line (\"",
        text ? inPut[kQualityLine] : std::string("unreadable"), "\"); the slider keeps its value");
    return;
  }
  if (qualityLevelSlider) qualityLevelSlider->SetValue(static_cast<float>(*level));
}

// Works on the store whatever saveAs says; with the store in use, the next save writes the
// settings again.
void settingsMenu::DeletePreferences() { DeleteGraphicsSettings(Store()); }

void settingsMenu::QuitGame() {
  SavePreferences();
  GetWorld().RequestQuit();
}

}  // namespace game

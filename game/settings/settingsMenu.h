// The graphics quality setting: a slider over the engine's quality levels with the chosen level's
// name, a small panel that opens and closes over the scene, the frame-rate flag, and where both
// are kept: in the preference store or in the ten-line file "QualitySettings.ini" in the game's
// data folder.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
class Slider;
class Text;
}  // namespace engine

namespace game {

// Where the quality settings are kept.
enum class saveFormat { preferences = 0, iniFile = 1 };

class settingsMenu : public engine::Component {
 public:
  static constexpr const char* kFileName = "QualitySettings.ini";
  static constexpr int kFileLines = 10;

  // Applies the stored level: the slider's range, the stored value, the level itself.
  void SetValues();
  // Applies the slider's level and shows its name. Bound to the slider's change.
  void SetQuality();
  // Opens the panel when closed and closes it when open, on the next frame.
  void OpenQualitySettingMenu();
  // Flips the frame-rate flag, which the next save keeps.
  void ShowFPS();
  void ApplyChanges();
  void SavePreferences();
  void LoadPreferences();
  // Erases the graphics settings kept in the store.
  void DeletePreferences();
  // Saves, then leaves the game.
  void QuitGame();

  // The whole decimal integer a value read from the file holds, or none.
  static std::optional<int> ParseDecimal(const std::string& value);

 protected:
  void OnFirstEnable() override;
  void OnUpdate() override;

 private:
  int SliderLevel() const;
  void SaveToFile();
  void SaveToStore();
  void LoadFromFile();
  // Reads the file's lines into lineToRead, splitLine and inPut, at most kFileLines of them.
  void ReadLines(const std::string& text);

  bool m_openedByPlayer = false;  // the panel was opened since it last closed

 public:
  // Fields, in declared order.
  saveFormat saveAs = saveFormat::preferences;
  bool pauseTimeWhenMenuOpen = false;
  engine::Ref<engine::Slider> qualityLevelSlider;
  engine::Ref<engine::Text> qualityText;
  engine::Ref<engine::Object> menuTransform;
  // The canvas camera's object: no operation uses it, and the headless game registers no camera
  // type, so the object stands for it.
  engine::Ref<engine::Object> canvasCamera;
  std::vector<std::string> outPut = std::vector<std::string>(kFileLines);
  std::vector<std::string> splitLine = std::vector<std::string>(2);
  std::vector<std::string> inPut = std::vector<std::string>(kFileLines);
  std::string lineToRead;
  int lineCounter = 0;
  bool setMenu = false;
  bool openMenu = false;
  bool showFPS = false;
  bool fullScreenMode = false;                                      // no operation uses it
  static constexpr const char* RESOLUTION_PREF_KEY = "resolution";  // no operation of this class uses it
};

}  // namespace game

// The quality setting: its ten-line file and the store, what a missing or malformed file leaves,
// the panel's save on every scene's first frame and the bonus hint of a player's first save; the
// frame-rate label; the data folder's files kept over a reopening.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/platform/QualitySettings.h"
#include "engine/prefs/FolderDataFiles.h"
#include "engine/prefs/MemoryDataFiles.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/keys/PreferenceKeys.h"
#include "game/session/GameTypes.h"
#include "game/settings/FPSDisplay.h"
#include "game/settings/settingsMenu.h"
#include "tests/support/TempFolder.h"

namespace {

using game::saveFormat;
using game::settingsMenu;

// Looked up on every call instead of being held, because SetUp installs a new store before each
// test.
engine::PreferenceStore& Store() { return engine::Preferences::Store(); }

// A quality panel in a scene of its own: the slider, the level's name, the panel object.
class QualityScene {
 public:
  // Builds the scene by hand and links the menu to its slider, text and panel. All the fields are
  // set before any frame runs, since the menu already closes the panel and saves on the first one.
  // `sceneValue` plays the part of the slider position stored in a scene.
  explicit QualityScene(saveFormat format, float sceneValue = 1, bool pause = false) {
    engine::Object& root = m_world.CreateObject("Settings");
    m_slider = m_world.CreateObject("QualitySlider", &root).AddComponent<engine::Slider>();
    // The range is set before the value, so that a `sceneValue` of 2, the highest level, already
    // lies inside it.
    m_slider->SetMaxValue(2);
    m_slider->SetWholeNumbers(true);
    m_slider->SetValue(sceneValue);
    m_name = m_world.CreateObject("QualityName", &root).AddComponent<engine::Text>();
    m_panel = &m_world.CreateObject("QualityPanel", &root);
    m_menu = root.AddComponent<settingsMenu>();
    m_menu->saveAs = format;
    m_menu->pauseTimeWhenMenuOpen = pause;
    m_menu->qualityLevelSlider = m_slider;
    m_menu->qualityText = m_name;
    m_menu->menuTransform = m_panel;
  }

  // `count` must not be negative: the cast to an unsigned type would turn -1 into an enormous
  // number of frames.
  void Frames(int count) { m_host.RunFrames(static_cast<uint64_t>(count)); }
  settingsMenu& Menu() { return *m_menu; }
  engine::Slider& Slider() { return *m_slider; }
  std::string Name() const { return m_name->GetText(); }
  bool PanelShown() const { return m_panel->ActiveSelf(); }
  engine::World& World() { return m_world; }

 private:
  // Declared before `m_host`, which is built from a reference to it. Members are destroyed in
  // reverse order, so the host goes before the world it refers to.
  engine::World m_world;
  engine::HeadlessHost m_host{m_world};
  engine::Slider* m_slider = nullptr;
  engine::Text* m_name = nullptr;
  engine::Object* m_panel = nullptr;
  settingsMenu* m_menu = nullptr;
};

class SettingsTest : public testing::Test {
 protected:
  // The store, the data files, the quality level and the log are all reached through static calls
  // and outlive a single test. Each is reset here so that no test sees what an earlier one saved
  // or logged.
  void SetUp() override {
    game::RegisterGameTypes();
    engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>());
    engine::DataFiles::Use(std::make_unique<engine::MemoryDataFiles>());
    engine::QualitySettings::SetQualityLevel(0);
    engine::Log::Clear();
  }
  // The "(none)" stands for a file that does not exist, which keeps it apart from one that exists
  // but is empty.
  static std::string FileText() {
    return engine::DataFiles::Current().Read(settingsMenu::kFileName).value_or("(none)");
  }
  // Writes to whichever data files are installed at the time, so a test that installs its own must
  // do so before calling this.
  static void PutFile(const std::string& text) {
    engine::DataFiles::Current().Write(settingsMenu::kFileName, text);
  }
};

TEST_F(SettingsTest, TheFileHoldsTheLevelOnItsFirstLineAndTheFlagOnItsFifthInTenLines) {
  QualityScene scene(saveFormat::iniFile, 2);
  scene.Menu().showFPS = true;
  scene.Frames(1);  // the first frame closes the panel and saves
  EXPECT_EQ(FileText(), "Quality level=2\n\n\n\nShow FPS=1\n\n\n\n\n\n");
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
  EXPECT_EQ(scene.Name(), "High");
  EXPECT_FALSE(Store().HasKey(game::kGraphicsSaved)) << "the file format leaves the store alone";
}

TEST_F(SettingsTest, AFileThatIsMissingOrGivesNoLevelLeavesTheSliderAtItsSceneValue) {
  // `slider` is the expected slider value and also the expected quality level; `logLines` is how
  // many lines the reading may log.
  struct Case {
    const char* name;
    std::optional<std::string> file;
    float slider;
    size_t logLines;
  };
  const Case cases[] = {
      {"missing", std::nullopt, 1, 0},
      {"as written", "Quality level=2\n\n\n\nShow FPS=0\n\n\n\n\n\n", 2, 0},
      {"level 0 with Windows line ends", "Quality level=0\r\n\r\n\r\n\r\nShow FPS=1\r\n", 0, 0},
      {"no last line end", "Quality level=2", 2, 0},
      {"lines past the tenth", "Quality level=0\n\n\n\n\n\n\n\n\n\nQuality level=2\n", 0, 0},
      {"a word for the level", "Quality level=High\n", 1, 1},
      {"a space before the number", "Quality level= 2\n", 1, 1},
      {"no equals sign", "Quality level 2\n", 1, 1},
      {"empty", "", 1, 1},
      {"binary noise", std::string("\x01\xff=\x02", 4), 1, 1},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    // Fresh files for each case, or the missing one would depend on its place in the table.
    engine::DataFiles::Use(std::make_unique<engine::MemoryDataFiles>());
    engine::Log::Clear();
    if (each.file) PutFile(*each.file);
    QualityScene scene(saveFormat::iniFile, 1);
    // Called directly, without running a frame, so the save of the first frame plays no part in
    // the result.
    scene.Menu().SetValues();
    EXPECT_EQ(scene.Slider().Value(), each.slider);
    // The fallback has to be applied too, not just left on the slider. The level carries over
    // between cases: the file with lines past the tenth leaves 0, and the next case must bring it
    // to 1.
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), static_cast<int>(each.slider));
    EXPECT_EQ(engine::Log::Lines().size(), each.logLines);
    if (each.logLines == 1) {
      EXPECT_NE(engine::Log::Texts()[0].find("QualitySettings.ini"), std::string::npos);
    }
  }
}

TEST_F(SettingsTest, TheStoreGivesItsLevelOnlyOnceTheSettingsWereSaved) {
  Store().SetInt(game::kGraphicsQuality, 2);
  // Here the slider does not keep its scene value of 1, as it would with a missing file: without
  // the saved flag the preferences format sets it to 0.
  QualityScene unsaved(saveFormat::preferences, 1);
  unsaved.Menu().SetValues();
  EXPECT_EQ(unsaved.Slider().Value(), 0) << "\"prefsSaved\" absent: quality 0 whatever the level holds";

  Store().SetInt(game::kGraphicsSaved, 1);
  QualityScene saved(saveFormat::preferences, 1);
  saved.Menu().SetValues();
  EXPECT_EQ(saved.Slider().Value(), 2);
  EXPECT_EQ(saved.Name(), "High");

  saved.Menu().DeletePreferences();
  for (std::string_view key : game::kGraphicsSettingsKeys) EXPECT_FALSE(Store().HasKey(key)) << key;
}

TEST_F(SettingsTest, EveryScenesFirstFrameSavesOnceAndAPlayersFirstSaveGrantsTheBonusHintOnce) {
  QualityScene scene(saveFormat::preferences, 1, true);
  scene.Frames(1);
  // A fresh store starts on the lightest level, and that first frame keeps it.
  EXPECT_EQ(Store().GetInt(game::kGraphicsSaved), 1);
  // The scene's slider said 1, so this 0 comes from the absent saved flag, which is read before
  // the first frame saves.
  EXPECT_EQ(Store().GetInt(game::kGraphicsQuality), 0);
  EXPECT_FALSE(scene.PanelShown());
  EXPECT_EQ(Store().GetInt(game::kHintPurse), 0) << "the scene's own save is not the player's";

  // The same call opens and closes the panel, so the calls in this test must stay paired: this one
  // opens it, the next closes it.
  scene.Menu().OpenQualitySettingMenu();
  scene.Frames(2);
  EXPECT_TRUE(scene.PanelShown());
  EXPECT_EQ(scene.World().GetTime().TimeScale(), 0) << "the open panel pauses the game";
  scene.Slider().SetValue(2);
  scene.Menu().SetQuality();
  scene.Menu().ShowFPS();
  scene.Menu().OpenQualitySettingMenu();
  scene.Frames(2);
  EXPECT_FALSE(scene.PanelShown());
  EXPECT_EQ(scene.World().GetTime().TimeScale(), 1);
  EXPECT_EQ(Store().GetInt(game::kGraphicsQuality), 2);
  EXPECT_EQ(Store().GetInt(game::kFpsDisplay), 1);
  // It was 0 after the scene's own save, so the grant came from the player's changes while the
  // panel was open or from closing it.
  EXPECT_EQ(Store().GetInt(game::kHintPurse), 1);

  // Another opening and closing, then an explicit apply, give the bonus further chances to be
  // granted again.
  scene.Menu().OpenQualitySettingMenu();
  scene.Frames(1);
  scene.Menu().OpenQualitySettingMenu();
  scene.Frames(1);
  scene.Menu().ApplyChanges();
  EXPECT_EQ(Store().GetInt(game::kHintPurse), 1) << "the bonus pays once";
}

TEST_F(SettingsTest, TheSettingsOutliveTheStoreAndTheFolderBeingOpenedAgain) {
  testsupport::TempFolder folder("settings");
  const std::filesystem::path store = folder.Path() / "prefs.sqlite";
  for (saveFormat format : {saveFormat::preferences, saveFormat::iniFile}) {
    SCOPED_TRACE(static_cast<int>(format));
    {
      engine::Preferences::Use(engine::SqlitePreferenceStore::Open({store.string(), {}}));
      engine::DataFiles::Use(std::make_unique<engine::FolderDataFiles>(folder.Path()));
      QualityScene first(format, 0);
      first.Frames(1);
      // The two formats save different levels, and neither is the scene's 0. In the second pass
      // the store still holds 2 from the first, so only a 1 shows that the file was read.
      first.Slider().SetValue(format == saveFormat::iniFile ? 1 : 2);
      first.Menu().ApplyChanges();
    }
    engine::Preferences::Use(engine::SqlitePreferenceStore::Open({store.string(), {}}));
    engine::DataFiles::Use(std::make_unique<engine::FolderDataFiles>(folder.Path()));
    QualityScene second(format, 0);
    // The first frame also saves, so the kept level must reach the slider before that; otherwise
    // the scene's 0 would overwrite it.
    second.Frames(1);
    EXPECT_EQ(second.Slider().Value(), format == saveFormat::iniFile ? 1 : 2);
  }
  // Read straight from the disk, past the data files object. The ini pass ran last and saved level
  // 1.
  std::ifstream file(folder.Path() / settingsMenu::kFileName);
  std::string firstLine;
  std::getline(file, firstLine);
  EXPECT_EQ(firstLine, "Quality level=1");
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "QualitySettings.ini.partial"));
}

TEST_F(SettingsTest, QuittingSavesFirst) {
  QualityScene scene(saveFormat::iniFile, 2);
  // No frame has run, so the file can only come from the save that quitting makes.
  scene.Menu().QuitGame();
  EXPECT_TRUE(scene.World().IsQuitRequested());
  // Sixteen characters are the fifteen of the first line and its line end.
  EXPECT_EQ(FileText().substr(0, 16), "Quality level=2\n");
}

TEST(FPSDisplayTest, TheRateIsTheWholePartOfOneOverTheLastRealFrame) {
  // 1 / 0.016 is 62.5 and gives 62; 1 / 3 gives 0. A zero or negative time gives 0 instead of a
  // division, and 1 / 1e-12 is too large for an int, so it stops at the largest one.
  const std::pair<float, int> cases[] = {{0.5f, 2},
                                         {0.016f, 62},
                                         {0.1f, 10},
                                         {3.0f, 0},
                                         {0.0f, 0},
                                         {-0.01f, 0},
                                         {1e-12f, std::numeric_limits<int>::max()}};
  for (const auto& [seconds, rate] : cases) EXPECT_EQ(game::FPSDisplay::FrameRate(seconds), rate) << seconds;
}

TEST(FPSDisplayTest, TheLabelShowsTheRateEvenWhileTheGameIsPaused) {
  engine::World world;
  engine::HeadlessHost host{world, 0.05f};
  engine::Object& object = world.CreateObject("Fps");
  auto* label = object.AddComponent<engine::Text>();
  auto* fps = object.AddComponent<game::FPSDisplay>();
  fps->display_Text = label;
  // With a scale of 0 the scaled frame time is 0, which would show a rate of 0. The expected 20 is
  // 1 / 0.05, from the host's real frame time.
  world.GetTime().SetTimeScale(0);
  host.RunFrames(3);
  EXPECT_EQ(label->GetText(), "20 FPS");
  EXPECT_EQ(fps->avgFrameRate, 20);
}

}  // namespace

// The settings rows as a player sees them: the game's window shows the showcase scene that holds
// them, in English and in Russian, at a phone's size and a desktop's; a Right arrow raises the
// quality, which the store keeps and the next run of the program starts on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/prefs/SqlitePreferenceStore.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ProgramRun;

std::string ArtifactFolder() { return ProgramRun::ArtifactFolder("settings-artifacts"); }

// The game's data with the showcase scene beside its levels.
class ShowcaseData {
 public:
  ShowcaseData() {
    for (const char* entry : {"animators", "templates", "translations.csv", "music", "levels"}) {
      fs::create_symlink(fs::path(SIDESTEP_DATA) / entry, m_folder.Path() / entry);
    }
    fs::create_directory_symlink(SIDESTEP_SHOWCASE, m_folder.Path() / "scenes");
  }
  std::string Path() const { return m_folder.Path().string(); }

 private:
  testsupport::TempFolder m_folder{"settings-data"};
};

std::string StoreIn(const fs::path& home) { return (home / "sidestep" / "prefs.sqlite").string(); }

ProgramRun Show(const ShowcaseData& data, const fs::path& home, const std::string& size, int frames,
                const std::string& script, const std::string& screenshot) {
  std::string command = std::string("'") + SIDESTEP_GAME_PATH + "' --data '" + data.Path() +
                        "' --level SettingsShowcase --size " + size + " --frames " + std::to_string(frames) +
                        " --screenshot '" + screenshot + "'";
  if (!script.empty()) command += " --script '" + script + "'";
  return ProgramRun::Run(command, screenshot, home.string());
}

// Pixels that differ between two pictures of the same size in the rows from top to bottom.
int DifferingPixels(const engine::Picture& a, const engine::Picture& b, int top, int bottom) {
  int differing = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < a.width; ++x) {
      const std::size_t at =
          (static_cast<std::size_t>(y) * static_cast<std::size_t>(a.width) + static_cast<std::size_t>(x)) * 4;
      if (a.pixels[at] != b.pixels[at] || a.pixels[at + 1] != b.pixels[at + 1] ||
          a.pixels[at + 2] != b.pixels[at + 2])
        ++differing;
    }
  }
  return differing;
}

TEST(SettingsScreenTest, TheRowsShowInEnglishAndRussianAtAPhonesSizeAndADesktops) {
  const ShowcaseData data;
  for (const std::string size : {"360x640", "1280x720"}) {
    SCOPED_TRACE(size);
    ProgramRun english;
    for (const char* language : {"01", "02"}) {
      testsupport::TempFolder home("settings-home");
      fs::create_directories(home.Path() / "sidestep");
      engine::SqlitePreferenceStore::Open({StoreIn(home.Path()), {}})->SetString("CurrentLanguage", language);
      const std::string shot = ArtifactFolder() + "/settings-" + language + "-" + size + ".png";
      ProgramRun run = Show(data, home.Path(), size, 20, "", shot);
      ASSERT_EQ(run.status, 0) << run.output;
      ASSERT_TRUE(run.image) << run.output;
      EXPECT_EQ(std::to_string(run.image->width) + "x" + std::to_string(run.image->height), size);
      EXPECT_EQ(run.output.find("warning: Cannot load"), std::string::npos) << run.output;
      if (std::string(language) == "01") {
        english = std::move(run);
        continue;
      }
      // The labels are translated: the Russian rows differ from the English ones in many pixels.
      EXPECT_GT(DifferingPixels(*english.image, *run.image, 0, run.image->height), 2000);
    }
  }
}

TEST(SettingsScreenTest, AQualityChosenByKeyIsWhereTheNextRunOfTheProgramStarts) {
  const ShowcaseData data;
  testsupport::TempFolder home("settings-home");
  // The slider is selected first: a Right arrow raises the quality from Low to Medium.
  const ProgramRun first =
      Show(data, home.Path(), "360x640", 120, "1:Right", ArtifactFolder() + "/quality-first.png");
  ASSERT_EQ(first.status, 0) << first.output;
  {
    auto store = engine::SqlitePreferenceStore::Open({StoreIn(home.Path()), {}});
    EXPECT_EQ(store->GetInt("graphicsSlider"), 1);
    EXPECT_EQ(store->GetInt("prefsSaved"), 1);
    EXPECT_EQ(store->GetInt("TotalHints"), 1) << "the first save grants the bonus hint";
  }
  const ProgramRun second =
      Show(data, home.Path(), "360x640", 20, "", ArtifactFolder() + "/quality-second.png");
  ASSERT_EQ(second.status, 0) << second.output;
  auto store = engine::SqlitePreferenceStore::Open({StoreIn(home.Path()), {}});
  EXPECT_EQ(store->GetInt("graphicsSlider"), 1) << "its own first-frame save kept what it read";
  EXPECT_EQ(store->GetInt("TotalHints"), 1) << "and paid no second bonus";
  ASSERT_TRUE(first.image && second.image);
  // The quality row (the top of the window) looks the same: the slider at Medium, its name shown.
  EXPECT_EQ(DifferingPixels(*first.image, *second.image, 130, 218), 0);
}

}  // namespace

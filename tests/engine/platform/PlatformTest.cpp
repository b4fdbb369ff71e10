// Platform queries over the headless backend: the screen and its modes, resolution changes,
// quality levels and the cursor flag.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/Cursor.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/platform/Platform.h"
#include "engine/platform/QualitySettings.h"
#include "engine/platform/Screen.h"

namespace {

using engine::Resolution;
using engine::Screen;

// The installed backend is shared by the whole process. Use swaps in a headless one and keeps what
// it replaced; the destructor puts that back so later tests do not see this test's screen.
class PlatformTest : public testing::Test {
 protected:
  // Call it at most once per test: a second call would overwrite m_previous with the first call's
  // backend and destroy the one that should be restored.
  void Use(engine::HeadlessScreenDesc desc) {
    m_previous = engine::Platform::Install(std::make_unique<engine::HeadlessBackend>(std::move(desc)));
  }
  // Tests that never call Use hold nothing here, and the installed backend stays as it is.
  ~PlatformTest() override {
    if (m_previous) engine::Platform::Install(std::move(m_previous));
  }

 private:
  std::unique_ptr<engine::PlatformBackend> m_previous;
};

TEST_F(PlatformTest, DefaultHeadlessScreenIsOneWindowMode) {
  Use({});
  EXPECT_EQ(Screen::Width(), 1280);
  EXPECT_EQ(Screen::Height(), 720);
  EXPECT_EQ(Screen::Resolutions(), (std::vector<Resolution>{{1280, 720, 60}}));
  EXPECT_EQ(Screen::CurrentResolution(), (Resolution{1280, 720, 60}));
  EXPECT_FALSE(Screen::FullScreen());
}

TEST_F(PlatformTest, SetResolutionChangesTheReportedSizeAndRefusesNonsense) {
  // Starts full screen at 1280x720, with two refresh rates listed for that size and one for
  // 1920x1080.
  Use({1280, 720, {{1280, 720, 60}, {1280, 720, 30}, {1920, 1080, 60}}, true});
  EXPECT_EQ(Screen::Resolutions().size(), 3u);
  // No refresh rate is passed; the 60 reported below comes from the listed mode of that size.
  Screen::SetResolution(1920, 1080, Screen::FullScreen());
  EXPECT_EQ(Screen::CurrentResolution(), (Resolution{1920, 1080, 60}));
  EXPECT_TRUE(Screen::FullScreen());
  // Leaving full screen keeps the size that was set: the width remains 1920.
  Screen::SetFullScreen(false);
  EXPECT_EQ(Screen::Width(), 1920);
  EXPECT_FALSE(Screen::FullScreen());
  // A size the device does not list is still applied (a resizable window), without a refresh rate.
  Screen::SetResolution(1000, 500, false);
  EXPECT_EQ(Screen::CurrentResolution(), (Resolution{1000, 500, 0}));
  // Clears earlier messages because the whole log is compared below.
  engine::Log::Clear();
  Screen::SetResolution(0, 500, false);
  EXPECT_EQ(Screen::Width(), 1000);
  EXPECT_EQ(engine::Log::Texts(),
            (std::vector<std::string>{
                "Screen resolution 0x500 refused: the size must be positive; keeping 1000x500"}));
}

TEST_F(PlatformTest, QualityLevelsByIndexLimitedToTheList) {
  using engine::QualitySettings;
  // A level is an index into this list, so the order matters: 0 is Low and 2 is High.
  EXPECT_EQ(QualitySettings::Names(), (std::vector<std::string>{"Low", "Medium", "High"}));
  QualitySettings::SetQualityLevel(1);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
  engine::Log::Clear();
  // Out-of-range levels are moved to the nearest end and logged, not ignored: 7 becomes 2, the
  // last index, and -1 becomes 0.
  QualitySettings::SetQualityLevel(7);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
  QualitySettings::SetQualityLevel(-1);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
  EXPECT_EQ(engine::Log::Texts(),
            (std::vector<std::string>{"Quality level 7 is not one of the 3 levels; using 2 (High)",
                                      "Quality level -1 is not one of the 3 levels; using 0 (Low)"}));
}

TEST_F(PlatformTest, CursorVisibilityIsKept) {
  // A new backend brings its own cursor flag, so the visible state checked first does not depend
  // on other tests.
  Use({});
  EXPECT_TRUE(engine::Cursor::Visible());
  engine::Cursor::SetVisible(false);
  EXPECT_FALSE(engine::Cursor::Visible());
}

}  // namespace

// The resolution row: each size once whatever its refresh rates, stepping with wrapping that
// shows without applying, applying and keeping the choice, a stored index the screen no longer
// offers, full screen, and the row hidden where the host offers no choice.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/session/GameTypes.h"
#include "game/settings/WindowManager.h"

namespace {

using engine::Resolution;
using game::WindowManager;

// Three modes but two sizes, with the repeat directly after its first entry. In the row's own
// list, index 0 is 1280x720 and index 1 is 1920x1080.
const std::vector<Resolution> kModes = {{1280, 720, 60}, {1280, 720, 30}, {1920, 1080, 60}};

// A backend of a page, which follows its browser window.
class PageBackend final : public engine::HeadlessBackend {
 public:
  // The row asks the installed backend, so this one must be in place before the row is made.
  bool OffersResolutionChoice() const override { return false; }
};

class WindowManagerTest : public testing::Test {
 protected:
  // The test framework builds the fixture, with its world and host, before calling this, so the
  // screen is installed after the world exists but before any row does.
  void SetUp() override {
    game::RegisterGameTypes();
    engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>());
    engine::Log::Clear();
    UseScreen(1280, 720);
  }
  // The installed backend outlives the fixture, so a plain one is put back to keep these modes and
  // sizes out of later tests.
  void TearDown() override { engine::Platform::Install(std::make_unique<engine::HeadlessBackend>()); }

  // Replaces the whole backend, so a size applied earlier in the same test is forgotten. Call it
  // before MakeRow, which may itself apply a stored size.
  static void UseScreen(int width, int height) {
    engine::Platform::Install(
        std::make_unique<engine::HeadlessBackend>(engine::HeadlessScreenDesc{width, height, kModes, false}));
  }
  // The row made in a scene, as the settings window makes it.
  WindowManager& MakeRow() {
    // Made inactive and filled in before it is shown, as a scene file's row is.
    engine::Object& row = m_world.CreateObject("ResolutionRow");
    row.SetActive(false);
    // Each call adds another row to the same world and points these members at the newest, so
    // Shown() reads the label of the last row made.
    m_row = &row;
    m_text = m_world.CreateObject("ResolutionText", &row).AddComponent<engine::Text>();
    m_toggle = m_world.CreateObject("FullScreen", &row).AddComponent<engine::Toggle>();
    auto* manager = row.AddComponent<WindowManager>();
    manager->resolutionText = m_text;
    manager->fullScreenToggle = m_toggle;
    // Shown only now that both fields are set, so that whatever the row does on becoming active
    // finds its label and toggle.
    row.SetActive(true);
    // One frame lets the row finish starting, so callers can check the label, the index and the
    // applied size at once.
    m_host.RunFrames(1);
    return *manager;
  }
  std::string Shown() const { return m_text->GetText(); }
  // The size the screen really has, where Shown() gives the one the label offers; the two differ
  // between stepping and applying.
  static std::string ScreenSize() {
    return std::to_string(engine::Screen::Width()) + "x" + std::to_string(engine::Screen::Height());
  }

  engine::World m_world;
  engine::HeadlessHost m_host{m_world};
  engine::Text* m_text = nullptr;
  engine::Toggle* m_toggle = nullptr;
  engine::Object* m_row = nullptr;
};

TEST(WindowManagerListTest, SizesRepeatedAtOtherRatesAreShownOnceAndTheIndexesWrap) {
  // The first entry of a run is the one kept, with its own rate: 60 stays and 30 goes.
  const std::vector<Resolution> kept = WindowManager::RemoveDuplicates(kModes);
  EXPECT_EQ(kept, (std::vector<Resolution>{{1280, 720, 60}, {1920, 1080, 60}}));
  // Only a repeat of the entry just before goes: a size listed apart twice stays twice.
  const std::vector<Resolution> apart = {{800, 600, 60}, {1024, 768, 60}, {800, 600, 75}};
  EXPECT_EQ(WindowManager::RemoveDuplicates(apart), apart);
  EXPECT_TRUE(WindowManager::RemoveDuplicates({}).empty());

  struct Case {
    int count;
    int index;
    int next;
    int previous;
  };
  // With two entries, stepping back from 0 wraps to 1. A single entry leads to itself, and an
  // empty collection gives 0 whatever the index, where a plain remainder would divide by zero.
  const Case cases[] = {{2, 0, 1, 1}, {2, 1, 0, 0}, {3, 2, 0, 1}, {1, 0, 0, 0}, {0, 5, 0, 0}};
  for (const Case& each : cases) {
    // Only the size of the collection matters here, so its elements are left at zero.
    const std::vector<int> collection(static_cast<size_t>(each.count));
    EXPECT_EQ(WindowManager::GetNextWrappedIndex(collection, each.index), each.next)
        << each.count << " " << each.index;
    EXPECT_EQ(WindowManager::GetPreviousWrappedIndex(collection, each.index), each.previous)
        << each.count << " " << each.index;
  }
}

TEST_F(WindowManagerTest, SteppingShowsTheNextSizeAndOnlyApplyingChangesTheScreenAndTheStore) {
  WindowManager& row = MakeRow();
  EXPECT_EQ(row.resolutions.size(), 2u);
  EXPECT_EQ(Shown(), "1280x720");
  // Stepping back from index 0 wraps to the last of the two sizes.
  row.SetPreviousResolution();
  EXPECT_EQ(row.currentResolutionIndex, 1);
  EXPECT_EQ(Shown(), "1920x1080");
  EXPECT_EQ(ScreenSize(), "1280x720") << "shown, not applied";
  EXPECT_FALSE(engine::Preferences::Store().HasKey(WindowManager::RESOLUTION_PREF_KEY));
  row.ApplyChanges();
  EXPECT_EQ(ScreenSize(), "1920x1080");
  EXPECT_EQ(engine::Preferences::Store().GetInt(WindowManager::RESOLUTION_PREF_KEY), 1);
  row.SetNextResolution();
  EXPECT_EQ(row.currentResolutionIndex, 0);
  // Does in one call what stepping and then ApplyChanges do in two.
  row.SetAndApplyResolution(0);
  EXPECT_EQ(ScreenSize(), "1280x720");
  EXPECT_TRUE(engine::Log::Lines().empty());
}

TEST_F(WindowManagerTest, TheStoredChoiceIsAppliedWhenTheRowIsMadeAndFullScreenIsKept) {
  // The store and the full-screen state must be set before the row is made, since it reads the
  // stored index as it starts. The screen opened at 1280x720, so the larger size below proves the
  // choice was applied.
  engine::Preferences::Store().SetInt(WindowManager::RESOLUTION_PREF_KEY, 1);
  engine::Screen::SetFullScreen(true);
  WindowManager& row = MakeRow();
  EXPECT_EQ(Shown(), "1920x1080");
  EXPECT_EQ(ScreenSize(), "1920x1080");
  EXPECT_TRUE(engine::Screen::FullScreen());
  EXPECT_TRUE(m_toggle->IsOn());
  row.SetFullScreen(false);
  EXPECT_FALSE(engine::Screen::FullScreen());
  EXPECT_EQ(ScreenSize(), "1920x1080");
}

TEST_F(WindowManagerTest, AStoredIndexTheScreenNoLongerOffersShowsTheCurrentSizeAndChangesNothing) {
  // 2 would fit the three raw modes but is one past the end of the two sizes kept, so the check
  // must use the shortened list. The others lie below the range and far above it.
  const int stored[] = {2, -1, 1000};
  for (int index : stored) {
    SCOPED_TRACE(index);
    engine::Log::Clear();
    // The screen opens at the second size, so the expected index 1 cannot be confused with a
    // default of 0.
    UseScreen(1920, 1080);
    engine::Preferences::Store().SetInt(WindowManager::RESOLUTION_PREF_KEY, index);
    WindowManager& row = MakeRow();
    EXPECT_EQ(row.currentResolutionIndex, 1);
    EXPECT_EQ(Shown(), "1920x1080");
    EXPECT_EQ(ScreenSize(), "1920x1080");
    EXPECT_EQ(engine::Preferences::Store().GetInt(WindowManager::RESOLUTION_PREF_KEY), index)
        << "kept until a choice";
    // The log is cleared on each pass, so every unusable index is reported exactly once.
    EXPECT_EQ(engine::Log::Lines().size(), 1u);
  }
  // A fresh store changes nothing either, and says nothing: the window stays as it opened.
  engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>());
  engine::Log::Clear();
  UseScreen(1920, 1080);
  // A missing key must be told apart from a stored 0, which would pick 1280x720 and resize the
  // window.
  MakeRow();
  EXPECT_EQ(Shown(), "1920x1080");
  EXPECT_TRUE(engine::Log::Lines().empty());
}

TEST_F(WindowManagerTest, APageHidesTheRow) {
  engine::Platform::Install(std::make_unique<PageBackend>());
  WindowManager& row = MakeRow();
  // MakeRow left the row active, so the row must have hidden itself.
  EXPECT_FALSE(m_row->ActiveSelf());
  EXPECT_TRUE(row.resolutions.empty());
}

}  // namespace

// The menu's windows: one at a time, fading by a fixed step per frame; the scroll axes and the
// scroll to the selected entry; and every window reached by keys and by clicks.
#include <cmath>
#include <set>

#include "engine/input/Gamepad.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "game/menu/ScrollToSelected.h"
#include "game/menu/Window.h"
#include "tests/game/menu/MenuSession.h"

namespace menutest {
namespace {

constexpr float kStep = 0.02f;  // the fixed step: a fade moves kStep / duration per frame

class MenuNavigationTest : public MenuSession {
 protected:
  game::MainMenuNavigation& Navigation() { return *World().FindComponent<game::MainMenuNavigation>(); }
  game::Window& WindowOf(const std::string& name) { return *WindowObject(name)->GetComponent<game::Window>(); }
};

TEST_F(MenuNavigationTest, EveryWindowHidesAtStartAndTheMainPageComesBackAfterHalfASecondOverTwo) {
  Open();
  Step();
  ASSERT_GE(Navigation().windows.size(), 10u);
  for (const auto& window : Navigation().windows) {
    if (window->Name() == "Main_Menu") continue;
    EXPECT_FALSE(window->ActiveSelf()) << window->Name();
  }
  // Half a second of waiting, then 2 s of fixed steps: 100 frames of 0.01 each.
  Play(0.45f);
  EXPECT_EQ(Alpha("Main_Menu"), 0);
  Play(0.1f);
  const float started = Alpha("Main_Menu");
  EXPECT_GT(started, 0);
  Play(0.5f);  // 30 frames more
  EXPECT_NEAR(Alpha("Main_Menu") - started, 30 * kStep / 2, 1e-4);
  Play(1.5f);
  EXPECT_EQ(Alpha("Main_Menu"), 1);
}

TEST_F(MenuNavigationTest, ASecondWindowWhileTheFirstFadesInStopsItThereAndComesInWithoutDelay) {
  Open();
  Play(0.8f);
  const float reached = Alpha("Main_Menu");
  ASSERT_GT(reached, 0);
  ASSERT_LT(reached, 0.5f);
  WindowOf("Chapters").ShowWindow();
  // Both fades have taken their first step in the call: the show time is durationShow, no wait.
  EXPECT_NEAR(Alpha("Chapters"), kStep / 0.3f, 1e-5);
  EXPECT_NEAR(Alpha("Main_Menu"), reached - kStep / 0.3f, 1e-5);
  Play(0.5f);
  EXPECT_FALSE(Shown("Main_Menu"));
  EXPECT_EQ(Alpha("Main_Menu"), 0);
  EXPECT_EQ(Alpha("Chapters"), 1);
}

TEST_F(MenuNavigationTest, ShowingTheOpenWindowAgainLeavesItOpen) {
  OpenSettled();
  // A fade-out quicker than the fade-in: a fade-out of the window itself would win.
  Navigation().durationFadeOut = 0.15f;
  for (int press = 0; press < 3; ++press) {
    WindowOf("Main_Menu").ShowWindow();
    Play(1);
    EXPECT_TRUE(Shown("Main_Menu")) << "press " << press;
    EXPECT_EQ(Alpha("Main_Menu"), 1) << "press " << press;
  }
}

TEST_F(MenuNavigationTest, ATapRightAfterAWindowChangeGoesToTheWindowComingIn) {
  OpenSettled();
  Click(Row("Main_Menu", "Options"));
  Play(0.5f);
  // Options lies above the main page in the scene, and still fades out while the main page comes.
  Click(Row("Options", "Back"));
  Click(Row("Main_Menu", "Play"));
  Play(0.5f);
  EXPECT_TRUE(Shown("Chapters"));
  EXPECT_FALSE(Shown("Options"));
}

TEST_F(MenuNavigationTest, AWindowScrollsOnlyWhereItsContentIsLargerThanTheScreen) {
  OpenSettled();
  game::Window& window = WindowOf("Main_Menu");
  engine::ScrollRect& scroll = *window.scrollRect;
  engine::RectTransform& content = *window.contentRect;
  const float pixelsPerUnit =
      (content.GetWorldCorners()[2].x - content.GetWorldCorners()[0].x) / content.Size().x;
  const float screenHeight = 720 / pixelsPerUnit;  // the headless screen is 1280 x 720
  struct Case {
    float height;
    bool scrolls;
  };
  for (const Case& c : {Case{screenHeight, false}, Case{screenHeight + 1 / pixelsPerUnit + 0.01f, true},
                        Case{100, false}}) {
    content.SetSizeDelta({content.sizeDelta.x, c.height});
    Play(11 * kFrame);
    EXPECT_EQ(scroll.vertical, c.scrolls) << c.height;
    EXPECT_FALSE(scroll.horizontal) << "the column is never wider than the screen";
  }
}

TEST_F(MenuNavigationTest, CentringOnAnEntryDividesByNothingAndStaysInRangeUnlessUnrestricted) {
  OpenSettled();
  WindowOf("Story_1").ShowWindow();
  Play(1);
  engine::Object* window = WindowObject("Story_1");
  auto& scroller = *window->GetComponent<game::ScrollToSelected>();
  auto& scroll = *window->GetComponent<engine::ScrollRect>();
  engine::RectTransform* back = Row("Story_1", "Back")->GetComponent<engine::RectTransform>();
  ASSERT_TRUE(scroll.vertical) << "a story is longer than the screen";

  scroll.SetNormalizedPosition({0, 1});
  scroller.CenterOnItem(back);
  EXPECT_NEAR(scroll.NormalizedPosition().y, 0, 1e-4) << "the last entry scrolls the view to its end";

  // Content exactly as tall as the view: nothing to scroll, and no division by zero.
  engine::RectTransform& content = *scroll.content;
  content.SetSizeDelta({content.sizeDelta.x, scroll.ViewBounds().height});
  scroller.CenterOnItem(back);
  EXPECT_FALSE(std::isnan(scroll.NormalizedPosition().y));

  // From the top, centring on the title asks for more than the top: only an unrestricted view goes.
  engine::RectTransform* title = Row("Story_1", "Title")->GetComponent<engine::RectTransform>();
  content.SetSizeDelta({content.sizeDelta.x, scroll.ViewBounds().height * 3});
  struct Case {
    engine::MovementType type;
    bool pastTheTop;
  };
  for (const Case& c : {Case{engine::MovementType::Clamped, false}, Case{engine::MovementType::Elastic, false},
                        Case{engine::MovementType::Unrestricted, true}}) {
    scroll.movementType = c.type;
    scroll.SetNormalizedPosition({0, 1});
    scroller.CenterOnItem(title);
    EXPECT_EQ(scroll.NormalizedPosition().y > 1.0001f, c.pastTheTop) << static_cast<int>(c.type);
    EXPECT_GE(scroll.NormalizedPosition().y, 1 - 1e-4);
  }
}

// The main page's buttons and the windows each opens, with the button that leads back.
struct Visit {
  const char* button;  // on the main page
  const char* window;
};
constexpr Visit kVisits[] = {{"Play", "Chapters"},   {"News", "News"},         {"Statistics", "Statistics"},
                             {"Options", "Options"}, {"Settings", "Settings"}, {"Quit", "Quit"}};

TEST_F(MenuNavigationTest, KeysReachEveryWindowOfTheMainPageAndEscComesBack) {
  OpenSettled();
  const engine::EventSystem* events = engine::EventSystem::Current(World());
  ASSERT_NE(events, nullptr);
  int downs = 0;
  for (const Visit& visit : kVisits) {
    for (int i = 0; i < downs; ++i) Key(engine::Key::Down);
    if (std::string(visit.window) == "Quit") Key(engine::Key::Down);  // past the services bar
    ASSERT_NE(events->CurrentSelectedGameObject(), nullptr);
    EXPECT_EQ(events->CurrentSelectedGameObject()->Name(), visit.button);
    Key(engine::Key::Enter);
    Play(0.5f);
    EXPECT_TRUE(Shown(visit.window)) << visit.window;
    EXPECT_FALSE(Shown("Main_Menu")) << visit.window;
    Key(engine::Key::Escape);
    Play(0.5f);
    EXPECT_TRUE(Shown("Main_Menu")) << "back from " << visit.window;
    ++downs;
  }
}

TEST_F(MenuNavigationTest, AGamepadsPadMovesItsAPressesAndItsBGoesBack) {
  OpenSettled();
  engine::Input& input = World().Module<engine::Input>();
  const auto press = [&](engine::GamepadButton button) {
    input.QueueGamepadButton(button, true);
    Step();
    input.QueueGamepadButton(button, false);
    Step();
  };
  press(engine::GamepadButton::DPadDown);
  press(engine::GamepadButton::A);
  Play(0.5f);
  EXPECT_TRUE(Shown("News"));
  press(engine::GamepadButton::B);
  Play(0.5f);
  EXPECT_TRUE(Shown("Main_Menu"));
  EXPECT_FALSE(Shown("News"));
}

// Every window by clicks from the main page: the buttons pressed on the way, window/row each.
struct ClickRun {
  std::vector<const char*> clicks;
  const char* window;
};

TEST_F(MenuNavigationTest, ClicksReachEveryWindowOnceEachAndEveryWindowIsReached) {
  const ClickRun runs[] = {
      {{}, "Main_Menu"},
      {{"Main_Menu/Play"}, "Chapters"},
      {{"Main_Menu/Play", "Chapters/Chapter 1"}, "Chapter_1"},
      {{"Main_Menu/Play", "Chapters/Chapter 1", "Chapter_1/Story"}, "Story_1"},
      {{"Main_Menu/News"}, "News"},
      {{"Main_Menu/Statistics"}, "Statistics"},
      {{"Main_Menu/Statistics", "Statistics/SummaryButton"}, "EndGame"},
      {{"Main_Menu/Options"}, "Options"},
      {{"Main_Menu/Settings"}, "Settings"},
      {{"Main_Menu/Settings", "Settings/Erase"}, "Erase"},
      {{"Main_Menu/Quit"}, "Quit"},
  };
  std::set<std::string> reached;
  for (const ClickRun& run : runs) {
    OpenSettled();
    for (const char* click : run.clicks) {
      const std::string path(click);
      Click(Row(path.substr(0, path.find('/')), path.substr(path.find('/') + 1)));
      Play(0.5f);
    }
    for (const auto& window : Navigation().windows) {
      EXPECT_EQ(window->ActiveSelf(), window->Name() == run.window) << window->Name() << " after the clicks to " << run.window;
    }
    reached.insert(run.window);
  }
  // The other chapters' pages and stories open the same way once their chapter is open: by
  // their buttons, checked in the progress tests.
  for (const auto& window : Navigation().windows) {
    const std::string& name = window->Name();
    if (name.rfind("Chapter_", 0) == 0 || name.rfind("Story_", 0) == 0) continue;
    EXPECT_EQ(reached.count(name), 1u) << name << " is reached by no click";
  }
}

}  // namespace
}  // namespace menutest

// The on-screen joystick: a drag's deflection within the circle, the dead zone, the knob's travel,
// the spring-back when the finger or mouse lets go, and its events.
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/input/InputTypes.h"
#include "engine/input/SwipeGesture.h"
#include "engine/ui/Joystick.h"

namespace uitest {
namespace {

using engine::Joystick;
using engine::Vector2;

// A joystick 200 px across with its centre at (300, 300) and a knob 40 px across: the knob's centre
// travels up to 80 px from the middle.
class JoystickTest : public UiTest {
 protected:
  JoystickTest() {
    engine::Object& object = AddRect("Joystick", nullptr, {200, 200}, {200, 200}).GetObject();
    object.AddComponent<engine::Image>();
    joystick = object.AddComponent<Joystick>();
    knob = &AddRect("Knob", &object, {80, 80}, {40, 40});
    joystick->handleRect = knob;
    joystick->onValueChanged.AddListener([this](const engine::Argument&) { reports.push_back(joystick->Value()); });
  }

  static constexpr Vector2 kCentre{300, 300};
  Joystick* joystick = nullptr;
  engine::RectTransform* knob = nullptr;
  std::vector<Vector2> reports;
};

bool Near(Vector2 a, Vector2 b) { return (a - b).Length() < 1e-4f; }

TEST_F(JoystickTest, ADragGivesItsOffsetOverTheRadiusPastTheDeadZone) {
  struct Case {
    const char* what;
    Vector2 offset;  // from the centre, in pixels
    Vector2 expected;
  };
  // The dead zone is a tenth of the 100 px radius; past it, (length - 10) / 90 of the way.
  const Case cases[] = {
      {"the rim to the right", {100, 0}, {1, 0}},
      {"halfway down", {0, -55}, {0, -0.5f}},
      {"past the rim: limited to the circle", {150, 200}, {0.6f, 0.8f}},
      {"a diagonal at the rim", {60, 80}, {0.6f, 0.8f}},
      {"inside the dead zone", {6, -8}, {0, 0}},
      {"just past the dead zone", {0, 19}, {0, 0.1f}},
  };
  for (const Case& c : cases) {
    Mouse(kCentre, true);
    Mouse(kCentre + c.offset, true);
    EXPECT_TRUE(Near(joystick->Value(), c.expected))
        << c.what << ": " << joystick->Value().x << ", " << joystick->Value().y;
    EXPECT_LE(joystick->Value().Length(), 1.0f + 1e-6f) << c.what;
    Mouse(kCentre + c.offset, false);
  }
}

TEST_F(JoystickTest, TheKnobShowsTheDeflectionAndNeverLeavesTheBase) {
  Mouse(kCentre, true);
  Mouse(kCentre + Vector2{0, 250}, true);
  EXPECT_TRUE(Near(knob->anchoredPosition, {0, 80})) << knob->anchoredPosition.y;
  Mouse(kCentre + Vector2{-55, 0}, true);
  EXPECT_TRUE(Near(knob->anchoredPosition, {-40, 0})) << knob->anchoredPosition.x;
}

TEST_F(JoystickTest, LettingGoSpringsBackAndReportsZeroOnce) {
  Mouse(kCentre, true);
  Mouse(kCentre + Vector2{100, 0}, true);
  Mouse(kCentre + Vector2{100, 0}, true);  // held still: nothing new to report
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_TRUE(Near(reports[0], {1, 0}));
  // Dragged off the joystick it still follows the finger that holds it.
  Mouse(kCentre + Vector2{0, -250}, true);
  EXPECT_TRUE(Near(joystick->Value(), {0, -1}));
  Mouse(kCentre + Vector2{0, -250}, false);
  Frame();
  EXPECT_TRUE(Near(joystick->Value(), {0, 0}));
  EXPECT_TRUE(Near(knob->anchoredPosition, {0, 0}));
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_TRUE(Near(reports[2], {0, 0}));
}

TEST_F(JoystickTest, AFingerDragsItAndItsLiftSpringsItBack) {
  Finger(1, engine::TouchPhase::Began, kCentre);
  Finger(1, engine::TouchPhase::Moved, kCentre + Vector2{-100, 0});
  EXPECT_TRUE(Near(joystick->Value(), {-1, 0}));
  Finger(1, engine::TouchPhase::Ended, kCentre + Vector2{-100, 0});
  Frame();
  EXPECT_TRUE(Near(joystick->Value(), {0, 0}));
}

TEST_F(JoystickTest, APointerPressedElsewhereOrADisabledJoystickGivesNothing) {
  Mouse({20, 20}, true);
  Mouse(kCentre + Vector2{100, 0}, true);
  EXPECT_TRUE(Near(joystick->Value(), {0, 0})) << "a drag that began outside is not the joystick's";
  Mouse(kCentre, false);
  joystick->SetInteractable(false);
  Mouse(kCentre, true);
  Mouse(kCentre + Vector2{100, 0}, true);
  EXPECT_TRUE(Near(joystick->Value(), {0, 0}));
  Mouse(kCentre, false);
  joystick->SetInteractable(true);
  Mouse(kCentre, true);
  Mouse(kCentre + Vector2{100, 0}, true);
  joystick->GetObject().SetActive(false);
  EXPECT_TRUE(Near(joystick->Value(), {0, 0})) << "a hidden joystick rests";
  EXPECT_TRUE(reports.empty() || Near(reports.back(), {0, 0}));
}

// The agent's swipes are read from every finger and the mouse: a drag the joystick follows is the
// joystick's, while the same drag beside it still swipes.
TEST_F(JoystickTest, ADragOnTheJoystickIsNoSwipe) {
  engine::RegisterInputTypes(engine::TypeRegistry::Instance());
  auto* swipe = world.CreateObject("Swipe").AddComponent<engine::SwipeGesture>();
  std::vector<std::string> swipes;
  swipe->swiped.AddListener([&swipes](const engine::Argument& direction) { swipes.push_back(std::get<std::string>(direction)); });
  struct Case {
    const char* what;
    Vector2 start;
    bool finger;
    size_t swipesAfter;
  };
  const Case cases[] = {{"a finger on the joystick", kCentre, true, 0},
                        {"the mouse on the joystick", kCentre, false, 0},
                        {"a finger beside it", {600, 300}, true, 1},
                        {"the mouse beside it", {600, 300}, false, 2},
                        {"a finger on it again, after the others", kCentre, true, 2}};
  int finger = 1;
  for (const Case& c : cases) {
    const Vector2 end = c.start + Vector2{0, 150};
    if (c.finger) {
      Finger(finger, engine::TouchPhase::Began, c.start);
      Finger(finger, engine::TouchPhase::Moved, end);
      Finger(finger, engine::TouchPhase::Ended, end);
      ++finger;
    } else {
      Mouse(c.start, true);
      Mouse(end, true);
      Mouse(end, false);
    }
    Frame();
    EXPECT_EQ(swipes.size(), c.swipesAfter) << c.what;
  }
  EXPECT_EQ(swipes, (std::vector<std::string>{"Up", "Up"}));
}

}  // namespace
}  // namespace uitest

// Pointer and touch input: which widget a click reaches through overlapping panels and nested
// fading groups, clicks as press and release on one widget, hover and pressed colours, clipping.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/RectMask2D.h"

namespace uitest {
namespace {

using engine::Button;
using engine::CanvasGroup;
using engine::SelectionState;
using engine::Vector2;

class PointerTest : public UiTest {
 protected:
  const Vector2 kMiddle{150, 120};  // inside both buttons of the overlap fixture

  // A button on the canvas and, drawn over it, a panel with a fading group holding another button
  // in the same place.
  void BuildOverlap() {
    under = &AddButton("Under", nullptr, {100, 100});
    engine::Object& panel = AddRect("Panel", nullptr, {0, 0}, {400, 300}).GetObject();
    panel.AddComponent<engine::Image>();
    panelGroup = &AddGroup(panel, 1, true, true);
    over = &AddButton("Over", &panel, {100, 100});
  }

  Button* under = nullptr;
  Button* over = nullptr;
  CanvasGroup* panelGroup = nullptr;
};

TEST_F(PointerTest, ClickReachesTheTopmostWidgetThatTheFadingGroupsLetThrough) {
  BuildOverlap();
  struct Case {
    bool interactable;
    bool blocksRaycasts;
    std::vector<std::string> clicked;
  };
  const Case cases[] = {
      {true, true, {"Over"}},
      // A locked panel still covers what lies under it: the click lands on it and does nothing.
      {false, true, {}},
      // A panel that lets raycasts through is invisible to the pointer, locked or not.
      {false, false, {"Under"}},
      {true, false, {"Under"}},
  };
  for (const Case& c : cases) {
    panelGroup->interactable = c.interactable;
    panelGroup->blocksRaycasts = c.blocksRaycasts;
    clicks.clear();
    Click(kMiddle);
    EXPECT_EQ(clicks, c.clicked) << "interactable " << c.interactable << ", blocks " << c.blocksRaycasts;
  }
}

TEST_F(PointerTest, NestedGroupsMultiplyOpacityAndCombineInteractable) {
  engine::Object& outer = AddRect("Outer", nullptr, {0, 0}, {400, 300}).GetObject();
  CanvasGroup& outerGroup = AddGroup(outer, 0.5f, false, true);
  engine::Object& inner = AddRect("Inner", &outer, {0, 0}, {400, 300}).GetObject();
  CanvasGroup& innerGroup = AddGroup(inner, 0.5f, true, true);
  Button& button = AddButton("Deep", &inner, {100, 100});
  Layout();
  EXPECT_FLOAT_EQ(innerGroup.EffectiveAlpha(), 0.25f);
  EXPECT_FALSE(innerGroup.IsEffectivelyInteractable());
  EXPECT_FALSE(button.IsInteractable());
  EXPECT_EQ(button.CurrentSelectionState(), SelectionState::Disabled);
  EXPECT_FLOAT_EQ(canvas->Items().back().color.a, 0.25f * button.disabledColor.a);
  Click(kMiddle);
  EXPECT_TRUE(clicks.empty());
  // Unlocking the outer group frees the inner one; a disabled group takes no part at all.
  outerGroup.interactable = true;
  Click(kMiddle);
  outerGroup.SetEnabled(false);
  innerGroup.interactable = false;
  Click(kMiddle);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Deep"}));
  EXPECT_FLOAT_EQ(innerGroup.EffectiveAlpha(), 0.5f);
  // Opacity stays within 0..1 however far a fade steps.
  innerGroup.SetAlpha(1.4f);
  EXPECT_FLOAT_EQ(innerGroup.Alpha(), 1);
  innerGroup.SetAlpha(-0.2f);
  EXPECT_FLOAT_EQ(innerGroup.Alpha(), 0);
}

TEST_F(PointerTest, NonInteractableButtonIgnoresClicksAndKeepsThemFromWhatIsUnder) {
  BuildOverlap();
  over->interactable = false;
  Click(kMiddle);
  over->Press();
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(eventSystem->CurrentSelectedGameObject(), nullptr);
  over->interactable = true;
  Click(kMiddle);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Over"}));
}

TEST_F(PointerTest, ClickIsPressAndReleaseOnTheSameWidgetWhichIsSelectedFirst) {
  Button& left = AddButton("Left", nullptr, {100, 100});
  AddButton("Right", nullptr, {300, 100});
  engine::Object* selectedAtClick = nullptr;
  left.onClick.AddListener(
      [&](const engine::Argument&) { selectedAtClick = eventSystem->CurrentSelectedGameObject(); });
  // Pressed on one, released on the other: neither is clicked.
  Mouse({150, 120}, true);
  Mouse({350, 120}, true);
  Mouse({350, 120}, false);
  EXPECT_TRUE(clicks.empty());
  Click({150, 120});
  EXPECT_EQ(clicks, (std::vector<std::string>{"Left"}));
  // A click handler can tell which button was pressed from the selection.
  EXPECT_EQ(selectedAtClick, &left.GetObject());
  // A press on empty space clears the selection.
  Click({700, 500});
  EXPECT_EQ(eventSystem->CurrentSelectedGameObject(), nullptr);
}

TEST_F(PointerTest, ButtonHighlightsUnderThePointerAndShowsPressedWhileHeld) {
  Button& button = AddButton("Play", nullptr, {100, 100});
  button.highlightedColor = engine::Color{1, 1, 0, 1};
  button.pressedColor = engine::Color{1, 0, 0, 1};
  auto drawColor = [&] { return canvas->Items().back().color; };
  Mouse({20, 20}, false);
  EXPECT_EQ(button.CurrentSelectionState(), SelectionState::Normal);
  Mouse({150, 120}, false);
  Layout();
  EXPECT_EQ(button.CurrentSelectionState(), SelectionState::Highlighted);
  EXPECT_EQ(drawColor(), button.highlightedColor);
  Mouse({150, 120}, true);
  Layout();
  EXPECT_EQ(button.CurrentSelectionState(), SelectionState::Pressed);
  EXPECT_EQ(drawColor(), button.pressedColor);
  // Held and moved off: no longer pressed, but selected by the press.
  Mouse({20, 20}, true);
  EXPECT_EQ(button.CurrentSelectionState(), SelectionState::Selected);
  Mouse({20, 20}, false);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(PointerTest, TouchTapClicksAndEachFingerIsItsOwnPointer) {
  AddButton("Left", nullptr, {100, 100});
  AddButton("Right", nullptr, {300, 100});
  using engine::TouchPhase;
  input->QueueTouch(1, TouchPhase::Began, {150, 120});
  input->QueueTouch(2, TouchPhase::Began, {350, 120});
  Frame();
  // Finger 1 (which also drives the pointer) lifts on its button; finger 2 slides off its button
  // before lifting. One click, not one from the finger and another from the pointer.
  input->QueueTouch(1, TouchPhase::Ended, {152, 121});
  input->QueueTouch(2, TouchPhase::Moved, {600, 120});
  Frame();
  Finger(2, TouchPhase::Ended, {600, 120});
  Frame();
  EXPECT_EQ(clicks, (std::vector<std::string>{"Left"}));
  // A touch the system cancels (a call comes in) clicks nothing.
  Finger(3, TouchPhase::Began, {350, 120});
  Finger(3, TouchPhase::Canceled, {350, 120});
  Frame();
  EXPECT_EQ(clicks, (std::vector<std::string>{"Left"}));
  // The mouse still clicks after the fingers.
  Click({350, 120});
  EXPECT_EQ(clicks, (std::vector<std::string>{"Left", "Right"}));
}

TEST_F(PointerTest, HigherSortingOrderCanvasTakesThePointerFirst) {
  AddButton("Menu", nullptr, {100, 100});
  engine::Object& overlayObject = world.CreateObject("Overlay");
  overlayObject.AddComponent<engine::RectTransform>();
  auto* overlay = overlayObject.AddComponent<engine::Canvas>();
  AddButton("Loading", &overlayObject, {100, 100});
  overlay->sortingOrder = -1;
  Click({150, 120});
  overlay->sortingOrder = 1;
  Click({150, 120});
  EXPECT_EQ(clicks, (std::vector<std::string>{"Menu", "Loading"}));
}

TEST_F(PointerTest, MaskClipsWhatLiesOutsideItFromThePointer) {
  engine::Object& view = AddRect("View", nullptr, {100, 100}, {200, 100}).GetObject();
  view.AddComponent<engine::RectMask2D>();
  AddButton("Shown", &view, {0, 0});
  AddButton("Hidden", &view, {0, 150});  // above the view's top edge
  Click({150, 120});
  Click({150, 270});
  EXPECT_EQ(clicks, (std::vector<std::string>{"Shown"}));
}

}  // namespace
}  // namespace uitest

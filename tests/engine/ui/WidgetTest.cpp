// Sliders, toggles and dropdowns: their values, limits and rounding, the events they raise with
// the new value, and their pointer and key input.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace uitest {
namespace {

using engine::Dropdown;
using engine::Slider;
using engine::Toggle;
using engine::Vector2;
using Calls = std::vector<std::string>;

class WidgetTest : public UiTest {
 protected:
  // A slider 200 px long whose handle and fill move in a track of the same size.
  Slider& AddSlider(Vector2 lowerLeft) {
    engine::Object& object = AddRect("Slider", nullptr, lowerLeft, {200, 20}).GetObject();
    object.AddComponent<engine::Image>();
    auto* slider = object.AddComponent<Slider>();
    engine::RectTransform& fill = AddRect("Fill", &object, {0, 0}, {0, 0});
    fill.anchorMax = {0, 1};
    engine::RectTransform& handle = AddRect("Handle", &object, {0, 0}, {10, 20});
    handle.pivot = {0.5f, 0};
    slider->fillRect = &fill;
    slider->handleRect = &handle;
    return *slider;
  }
};

TEST_F(WidgetTest, SliderWholeNumbersRoundHalvesToTheEvenNeighbour) {
  Slider& slider = AddSlider({100, 100});
  slider.SetMaxValue(10);
  slider.SetWholeNumbers(true);
  listener->Bind(slider.onValueChanged, "OnAmount");
  const struct {
    float input;
    float expected;
  } cases[] = {{2.5f, 2}, {3.5f, 4}, {2.4f, 2},   {2.6f, 3}, {0.5f, 0},
               {1.5f, 2}, {-3, 0},   {10.5f, 10}, {9.5f, 10}};
  for (const auto& c : cases) {
    slider.SetValue(c.input);
    EXPECT_EQ(slider.Value(), c.expected) << c.input;
  }
  // An event per change, with the new value; setting the same value again raises none.
  EXPECT_EQ(listener->calls, (Calls{"amount 2", "amount 4", "amount 2", "amount 3", "amount 0", "amount 2",
                                    "amount 0", "amount 10"}));
  listener->calls.clear();
  slider.SetValueWithoutNotify(4);
  slider.SetMaxValue(3);  // the value follows the new limit, and says so
  EXPECT_EQ(slider.Value(), 3);
  EXPECT_EQ(listener->calls, (Calls{"amount 3"}));
}

TEST_F(WidgetTest, SliderValueFromDataIsSettledAtCreation) {
  engine::Object& object = world.CreateObject("Volume", canvasObject);
  object.SetActive(false);
  auto* slider = object.AddComponent<Slider>();
  SetField(*slider, "maxValue", 100);
  SetField(*slider, "wholeNumbers", true);
  SetField(*slider, "value", 62.5);
  listener->Bind(slider->onValueChanged, "OnAmount");
  object.SetActive(true);
  EXPECT_EQ(slider->Value(), 62);
  EXPECT_TRUE(listener->calls.empty());
}

TEST_F(WidgetTest, SliderFollowsThePointerAndStepsWithTheArrowKeys) {
  Slider& slider = AddSlider({100, 100});
  slider.SetMaxValue(10);
  slider.SetWholeNumbers(true);
  // Pressed at three quarters of the track (7.5, rounded to 8), dragged to a quarter (2.5, to 2).
  Mouse({250, 110}, true);
  EXPECT_EQ(slider.Value(), 8);
  Mouse({150, 110}, true);
  EXPECT_EQ(slider.Value(), 2);
  EXPECT_FLOAT_EQ(slider.fillRect->anchorMax.x, 0.2f);
  EXPECT_FLOAT_EQ(slider.handleRect->anchorMin.x, 0.2f);
  Mouse({150, 110}, false);
  // Selected by the press: right steps it by one, up leaves it for the button above.
  engine::Button& above = AddButton("Above", nullptr, {150, 300});
  PressKey(engine::Key::Right);
  EXPECT_EQ(slider.Value(), 3);
  EXPECT_EQ(eventSystem->CurrentSelectedGameObject(), &slider.GetObject());
  PressKey(engine::Key::Up);
  EXPECT_EQ(eventSystem->CurrentSelectedGameObject(), &above.GetObject());
}

TEST_F(WidgetTest, ToggleFlipsOnClickAndSubmitAndShowsItsTick) {
  engine::Object& object = AddRect("Sound", nullptr, {100, 100}, {40, 40}).GetObject();
  object.AddComponent<engine::Image>();
  auto* toggle = object.AddComponent<Toggle>();
  auto* tick = AddRect("Tick", &object, {5, 5}, {30, 30}).GetObject().AddComponent<engine::Image>();
  toggle->graphic = tick;
  toggle->SetIsOnWithoutNotify(false);
  listener->Bind(toggle->onValueChanged, "OnFlag");
  EXPECT_FALSE(tick->Enabled());
  Click({120, 120});
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_TRUE(tick->Enabled());
  PressKey(engine::Key::Enter);
  toggle->SetIsOn(false);  // already off: no event
  EXPECT_FALSE(toggle->IsOn());
  EXPECT_EQ(listener->calls, (Calls{"flag on", "flag off"}));
}

class DropdownTest : public WidgetTest {
 protected:
  DropdownTest() {
    engine::Object& object = AddRect("Language", nullptr, {300, 400}, {200, 30}).GetObject();
    object.AddComponent<engine::Image>();
    dropdown = object.AddComponent<Dropdown>();
    caption = AddRect("Caption", &object, {0, 0}, {200, 30}).GetObject().AddComponent<engine::Text>();
    dropdown->captionText = caption;
    dropdown->SetOptions({"English", "Русский", "Deutsch"});
    listener->Bind(dropdown->onValueChanged, "OnIndex");
  }

  Dropdown* dropdown = nullptr;
  engine::Text* caption = nullptr;
};

TEST_F(DropdownTest, ValueChangesRaiseTheIndexAndShowTheOption) {
  EXPECT_EQ(caption->GetText(), "English");
  dropdown->SetValue(1);
  dropdown->SetValue(1);
  dropdown->SetValue(9);  // past the end: the last option
  EXPECT_EQ(dropdown->Value(), 2);
  EXPECT_EQ(caption->GetText(), "Deutsch");
  EXPECT_EQ(listener->calls, (Calls{"index 1", "index 2"}));
}

TEST_F(DropdownTest, PointerOpensTheListAndChoosesAnEntry) {
  AddButton("Behind", nullptr, {300, 300}, {200, 40});  // under the list's second entry
  Click({400, 415});
  ASSERT_TRUE(dropdown->IsExpanded());
  // Entries hang below the dropdown, one dropdown high each: the second spans y 340..370.
  Click({400, 355});
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(dropdown->Value(), 1);
  EXPECT_EQ(caption->GetText(), "Русский");
  // A press outside the open list only closes it; nothing behind it is clicked.
  Click({400, 415});
  Click({700, 100});
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(listener->calls, (Calls{"index 1"}));
  EXPECT_TRUE(clicks.empty());
}

TEST_F(DropdownTest, KeysOpenMoveThroughAndChooseOrCancel) {
  eventSystem->SetSelectedGameObject(&dropdown->GetObject());
  PressKey(engine::Key::Enter);
  ASSERT_TRUE(dropdown->IsExpanded());
  PressKey(engine::Key::Down);
  PressKey(engine::Key::Down);
  PressKey(engine::Key::Down);  // already on the last entry
  EXPECT_EQ(dropdown->HighlightedIndex(), 2);
  PressKey(engine::Key::Enter);
  EXPECT_EQ(dropdown->Value(), 2);
  PressKey(engine::Key::Enter);
  PressKey(engine::Key::Up);
  PressKey(engine::Key::Escape);
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(dropdown->Value(), 2);
  EXPECT_EQ(listener->calls, (Calls{"index 2"}));
}

}  // namespace
}  // namespace uitest

// The UI types as scene data sees them: found by name, created, their fields set from values, and
// their events bound to operations of other components.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"

namespace uitest {
namespace {

// Looks types and fields up by their string names, so renaming one in registration alone fails
// here with its name in the message. An entry without fields, such as RectMask2D, still checks
// that the type is known and can be created.
TEST_F(UiTest, EveryWidgetIsRegisteredWithItsSceneFields) {
  const struct {
    const char* type;
    std::vector<std::string> someFields;
  } expected[] = {
      {"RectTransform", {"anchorMin", "anchorMax", "pivot", "sizeDelta", "anchoredPosition"}},
      {"Canvas", {"renderMode", "sortingOrder"}},
      {"CanvasScaler", {"uiScaleMode", "referenceResolution", "screenMatchMode", "matchWidthOrHeight"}},
      {"CanvasGroup", {"alpha", "interactable", "blocksRaycasts"}},
      {"Image", {"color", "raycastTarget", "sprite"}},
      {"Text", {"color", "text", "fontSize", "alignment", "wrap"}},
      {"Button", {"interactable", "targetGraphic", "normalColor", "onClick"}},
      {"Toggle", {"isOn", "graphic", "onValueChanged"}},
      {"Slider", {"minValue", "maxValue", "wholeNumbers", "value", "onValueChanged"}},
      {"Scrollbar", {"value", "size", "onValueChanged"}},
      {"Dropdown", {"captionText", "options", "value", "onValueChanged"}},
      {"ScrollRect",
       {"content", "viewport", "horizontal", "vertical", "movementType", "horizontalScrollbar"}},
      {"HorizontalLayoutGroup", {"spacing", "paddingLeft", "childAlignment", "childControlWidth"}},
      {"LayoutElement", {"ignoreLayout", "preferredWidth"}},
      {"Mask", {"showMaskGraphic"}},
      {"RectMask2D", {}},
      {"EventSystem", {"firstSelected", "sendNavigationEvents"}},
  };
  engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
  // The fixture's constructor has already registered the types, so every lookup below runs against
  // a registry that was filled twice.
  engine::RegisterUiTypes(registry);  // a second time changes nothing
  for (const auto& entry : expected) {
    const engine::TypeInfo* type = registry.Find(entry.type);
    // Stops the test here, because the lines below dereference the type.
    ASSERT_NE(type, nullptr) << entry.type;
    EXPECT_TRUE(type->CanCreate()) << entry.type;
    for (const std::string& field : entry.someFields)
      EXPECT_NE(type->FindField(field), nullptr) << entry.type << "." << field;
  }
}

// Sets up a group by type name and field value while its panel is inactive, then activates the
// panel. The out-of-range alpha of 1.5 has to read back as 1.
TEST_F(UiTest, DataSetGroupAndButtonBindingWork) {
  engine::Object& panel = AddRect("Panel", nullptr, {0, 0}, {400, 300}).GetObject();
  panel.SetActive(false);
  engine::Component* group = panel.AddComponent(*engine::TypeRegistry::Instance().Find("CanvasGroup"));
  SetField(*group, "alpha", 1.5);
  engine::Button& button = AddButton("Pause", &panel, {100, 100});
  listener->Bind(button.onClick, "OnFlag");
  panel.SetActive(true);
  EXPECT_FLOAT_EQ(static_cast<engine::CanvasGroup*>(group)->Alpha(), 1);
  // The button spans x 100..200 and y 100..140, so this is its centre. The press and the release
  // take a frame each.
  Click({150, 120});
  // The binding has no constant argument and a click carries none: the flag operation gets false.
  EXPECT_EQ(listener->calls, (std::vector<std::string>{"flag off"}));
  // The listener added in code by AddButton runs on the same click as the bound operation.
  EXPECT_EQ(clicks, (std::vector<std::string>{"Pause"}));
}

}  // namespace
}  // namespace uitest

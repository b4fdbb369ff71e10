// The UI's registered types, in an order where every base and every referenced type comes first.
#include "engine/ui/UiTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/DirectionButton.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

// The one place that reaches the widgets' private fields, which code changes only through setters
// that keep their rules (a slider's limits, a group's dirty mark).
class UiTypeRegistrar {
 public:
  // These are static members and not free functions because the widgets name this class as their
  // friend: a pointer such as &Slider::m_value compiles only inside it.
  static void RegisterEnums(TypeRegistry& registry);
  static void RegisterLayoutTypes(TypeRegistry& registry);
  static void RegisterGraphicTypes(TypeRegistry& registry);
  static void RegisterWidgetTypes(TypeRegistry& registry);
};

// Each pair ties a name to an enumerator, and the value comes from the enumerator, not from the
// pair's place in the list. Nothing links a list to its enum, so a new enumerator has no
// registered name until a pair is added here. SelectionState has no entry: Selectable works it out
// on demand in CurrentSelectionState and stores no field of that type.
void UiTypeRegistrar::RegisterEnums(TypeRegistry& registry) {
  registry.RegisterEnum<RenderMode>("RenderMode", {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                                                   {"WorldSpace", RenderMode::WorldSpace}});
  registry.RegisterEnum<ScaleMode>("ScaleMode", {{"ConstantPixelSize", ScaleMode::ConstantPixelSize},
                                                 {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}});
  registry.RegisterEnum<ScreenMatchMode>("ScreenMatchMode",
                                         {{"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
                                          {"Expand", ScreenMatchMode::Expand},
                                          {"Shrink", ScreenMatchMode::Shrink}});
  // The numeric order of TextAnchor carries meaning: HorizontalFraction takes the value modulo 3
  // and VerticalFraction divides it by 3. LowerCenter is 7, so 7 % 3 = 1 gives 0.5 across and 7 /
  // 3 = 2 gives 1 down. An enumerator inserted in the middle of the enum would shift the results
  // of those after it.
  registry.RegisterEnum<TextAnchor>("TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                                   {"UpperCenter", TextAnchor::UpperCenter},
                                                   {"UpperRight", TextAnchor::UpperRight},
                                                   {"MiddleLeft", TextAnchor::MiddleLeft},
                                                   {"MiddleCenter", TextAnchor::MiddleCenter},
                                                   {"MiddleRight", TextAnchor::MiddleRight},
                                                   {"LowerLeft", TextAnchor::LowerLeft},
                                                   {"LowerCenter", TextAnchor::LowerCenter},
                                                   {"LowerRight", TextAnchor::LowerRight}});
  registry.RegisterEnum<NavigationMode>("NavigationMode", {{"None", NavigationMode::None},
                                                           {"Horizontal", NavigationMode::Horizontal},
                                                           {"Vertical", NavigationMode::Vertical},
                                                           {"Automatic", NavigationMode::Automatic}});
  registry.RegisterEnum<SliderDirection>("SliderDirection", {{"LeftToRight", SliderDirection::LeftToRight},
                                                             {"RightToLeft", SliderDirection::RightToLeft},
                                                             {"BottomToTop", SliderDirection::BottomToTop},
                                                             {"TopToBottom", SliderDirection::TopToBottom}});
  // The four names match SliderDirection's, but this is a separate C++ type and the one
  // Scrollbar::direction has, so it needs its own registration. A direction added to one enum does
  // not appear in the other.
  registry.RegisterEnum<ScrollbarDirection>("ScrollbarDirection",
                                            {{"LeftToRight", ScrollbarDirection::LeftToRight},
                                             {"RightToLeft", ScrollbarDirection::RightToLeft},
                                             {"BottomToTop", ScrollbarDirection::BottomToTop},
                                             {"TopToBottom", ScrollbarDirection::TopToBottom}});
  registry.RegisterEnum<MovementType>("MovementType", {{"Unrestricted", MovementType::Unrestricted},
                                                       {"Elastic", MovementType::Elastic},
                                                       {"Clamped", MovementType::Clamped}});
}

// None of these registrations names a base type, so each lists for itself the fields it exposes.
// RectTransform has to be known before the widgets, because Slider, Scrollbar and ScrollRect hold
// Ref<RectTransform> fields.
void UiTypeRegistrar::RegisterLayoutTypes(TypeRegistry& registry) {
  registry.Register<RectTransform>("RectTransform")
      .Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("sizeDelta", &RectTransform::sizeDelta)
      .Field("anchoredPosition", &RectTransform::anchoredPosition);
  registry.Register<Canvas>("Canvas")
      .Field("renderMode", &Canvas::renderMode)
      .Field("sortingOrder", &Canvas::sortingOrder);
  registry.Register<CanvasScaler>("CanvasScaler")
      .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
      .Field("scaleFactor", &CanvasScaler::scaleFactor)
      .Field("referenceResolution", &CanvasScaler::referenceResolution)
      .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
  // The alpha field is bound to m_alpha itself, so a write through it does not run SetAlpha; code
  // that needs the setter's effects has to use the operation of that name.
  registry.Register<CanvasGroup>("CanvasGroup")
      .Field("alpha", &CanvasGroup::m_alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Operation("SetAlpha", &CanvasGroup::SetAlpha)
      .Operation("SetInteractable", &CanvasGroup::SetInteractable);
  registry.Register<Mask>("Mask").Field("showMaskGraphic", &Mask::showMaskGraphic);
  // It has no fields or operations to list, but without this line the type would not be registered
  // at all.
  registry.Register<RectMask2D>("RectMask2D");
  registry.Register<LayoutElement>("LayoutElement")
      .Field("ignoreLayout", &LayoutElement::ignoreLayout)
      .Field("preferredWidth", &LayoutElement::preferredWidth)
      .Field("preferredHeight", &LayoutElement::preferredHeight);
  // The registered names drop the m_ prefix, and they are plain strings, so renaming a member
  // leaves its registered name as it was. A write through a member pointer runs no setter and so
  // leaves no dirty mark by itself; SetSpacing and MarkLayoutDirty are registered beside the
  // fields as operations.
  registry.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup")
      .Field("spacing", &HorizontalLayoutGroup::m_spacing)
      .Field("paddingLeft", &HorizontalLayoutGroup::m_paddingLeft)
      .Field("paddingRight", &HorizontalLayoutGroup::m_paddingRight)
      .Field("paddingTop", &HorizontalLayoutGroup::m_paddingTop)
      .Field("paddingBottom", &HorizontalLayoutGroup::m_paddingBottom)
      .Field("childAlignment", &HorizontalLayoutGroup::m_childAlignment)
      .Field("childControlWidth", &HorizontalLayoutGroup::m_childControlWidth)
      .Field("childControlHeight", &HorizontalLayoutGroup::m_childControlHeight)
      .Field("childForceExpandWidth", &HorizontalLayoutGroup::m_childForceExpandWidth)
      .Field("childForceExpandHeight", &HorizontalLayoutGroup::m_childForceExpandHeight)
      .Operation("SetSpacing", &HorizontalLayoutGroup::SetSpacing)
      .Operation("MarkLayoutDirty", &HorizontalLayoutGroup::MarkLayoutDirty);
}

// Graphic comes first because Image and Text name it as their base in the second template
// argument. They list only what they add, so color and raycastTarget are not repeated for them.
void UiTypeRegistrar::RegisterGraphicTypes(TypeRegistry& registry) {
  registry.Register<Graphic>("Graphic")
      .Field("color", &Graphic::color)
      .Field("raycastTarget", &Graphic::raycastTarget);
  registry.Register<Image, Graphic>("Image").Field("sprite", &Image::sprite);
  // The text field is bound to m_text, so writing it does not ask the layout groups above to place
  // their children again, which SetText does. The cached layout and its key are working state and
  // stay unregistered.
  registry.Register<Text, Graphic>("Text")
      .Field("text", &Text::m_text)
      .Field("fontSize", &Text::fontSize)
      .Field("alignment", &Text::alignment)
      .Field("wrap", &Text::wrap)
      .Field("font", &Text::font)
      .Operation("SetText", &Text::SetText);
}

// Selectable leads because the widgets that name it as their base build on its entry. ScrollRect
// has to follow Scrollbar, since it holds Ref<Scrollbar> fields.
void UiTypeRegistrar::RegisterWidgetTypes(TypeRegistry& registry) {
  // The pointer and selection flags (m_pointerInside, m_pointerDown, m_selected) are left out
  // because they follow the event system at run time and are not scene data. SetInteractable
  // changes the same member as the interactable field; IsInteractable can still be false
  // afterwards when a fading group above forbids interaction.
  registry.Register<Selectable>("Selectable")
      .Field("interactable", &Selectable::interactable)
      .Field("navigation", &Selectable::navigation)
      .Field("targetGraphic", &Selectable::targetGraphic)
      .Field("normalColor", &Selectable::normalColor)
      .Field("highlightedColor", &Selectable::highlightedColor)
      .Field("pressedColor", &Selectable::pressedColor)
      .Field("selectedColor", &Selectable::selectedColor)
      .Field("disabledColor", &Selectable::disabledColor)
      .Field("colorMultiplier", &Selectable::colorMultiplier)
      .Operation("Select", &Selectable::Select)
      .Operation("SetInteractable", &Selectable::SetInteractable);
  registry.Register<Button, Selectable>("Button")
      .Field("onClick", &Button::onClick)
      .Operation("Press", &Button::Press);
  // No base is named here, unlike for Button, so Selectable's fields, such as navigation and the
  // state colours, are not part of this entry.
  registry.Register<DirectionButton>("DirectionButton")
      .Field("direction", &DirectionButton::direction)
      .Field("pressed", &DirectionButton::pressed)
      .Operation("Raise", &DirectionButton::Raise);
  // The isOn field is bound to m_isOn, which starts as true, and writing it raises no event.
  // SetIsOn is the route that raises onValueChanged, and only when the state differs.
  registry.Register<Toggle, Selectable>("Toggle")
      .Field("isOn", &Toggle::m_isOn)
      .Field("graphic", &Toggle::graphic)
      .Field("onValueChanged", &Toggle::onValueChanged)
      .Operation("SetIsOn", &Toggle::SetIsOn);
  // The limits and the value are written one at a time without passing through Limit, so they may
  // disagree until Slider::OnCreate settles the value with notification off. With minValue 0,
  // maxValue 10 and value 15, the value becomes 10 and onValueChanged stays silent; with
  // wholeNumbers on, 2.5 becomes 2. A direct write to the field after that is not limited, whereas
  // SetValue limits and notifies.
  registry.Register<Slider, Selectable>("Slider")
      .Field("fillRect", &Slider::fillRect)
      .Field("handleRect", &Slider::handleRect)
      .Field("direction", &Slider::direction)
      .Field("minValue", &Slider::m_minValue)
      .Field("maxValue", &Slider::m_maxValue)
      .Field("wholeNumbers", &Slider::m_wholeNumbers)
      .Field("value", &Slider::m_value)
      .Field("onValueChanged", &Slider::onValueChanged)
      .Operation("SetValue", &Slider::SetValue);
  registry.Register<Joystick, Selectable>("Joystick")
      .Field("handleRect", &Joystick::handleRect)
      .Field("deadZone", &Joystick::deadZone)
      .Field("onValueChanged", &Joystick::onValueChanged);
  // Scrollbar::OnCreate clamps size to 0..1 before it settles the value, because placing the
  // handle uses both: value 0.5 with size 0.2 starts at 0.5 * 0.8 = 0.4 and ends at 0.6 of the
  // track. The inherited navigation field starts as None here, since the constructor replaces
  // Selectable's Automatic.
  registry.Register<Scrollbar, Selectable>("Scrollbar")
      .Field("handleRect", &Scrollbar::handleRect)
      .Field("direction", &Scrollbar::direction)
      .Field("value", &Scrollbar::m_value)
      .Field("size", &Scrollbar::m_size)
      .Field("onValueChanged", &Scrollbar::onValueChanged)
      .Operation("SetValue", &Scrollbar::SetValue);
  // The options and value fields are bound to the members themselves, so writing them runs neither
  // SetValue nor RefreshShownValue; both are registered as operations for callers that need them.
  registry.Register<Dropdown, Selectable>("Dropdown")
      .Field("captionText", &Dropdown::captionText)
      .Field("options", &Dropdown::m_options)
      .Field("value", &Dropdown::m_value)
      .Field("onValueChanged", &Dropdown::onValueChanged)
      .Operation("SetValue", &Dropdown::SetValue)
      .Operation("Show", &Dropdown::Show)
      .Operation("Hide", &Dropdown::Hide)
      .Operation("RefreshShownValue", &Dropdown::RefreshShownValue);
  // The two bars are bound as plain Refs, so writing these fields bypasses SetHorizontalScrollbar
  // and SetVerticalScrollbar. The followed bars, the drag state and the spring velocity are
  // run-time state and stay unregistered. Each operation takes one float and moves one axis
  // through SetAxisPosition, 0 for horizontal and 1 for vertical.
  registry.Register<ScrollRect>("ScrollRect")
      .Field("content", &ScrollRect::content)
      .Field("viewport", &ScrollRect::viewport)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("vertical", &ScrollRect::vertical)
      .Field("movementType", &ScrollRect::movementType)
      .Field("elasticity", &ScrollRect::elasticity)
      .Field("horizontalScrollbar", &ScrollRect::m_horizontalScrollbar)
      .Field("verticalScrollbar", &ScrollRect::m_verticalScrollbar)
      .Operation("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition)
      .Operation("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition);
  registry.Register<EventSystem>("EventSystem")
      .Field("firstSelected", &EventSystem::firstSelected)
      .Field("sendNavigationEvents", &EventSystem::sendNavigationEvents)
      .Field("pixelDragThreshold", &EventSystem::pixelDragThreshold)
      .Operation("UpdateModules", &EventSystem::UpdateModules)
      .Operation("ForceLayoutUpdate", &EventSystem::ForceLayoutUpdate);
}

// The order of the calls matters. Enums go first because fields such as Text::alignment and
// Selectable::navigation use them, and graphics go before widgets because
// Selectable::targetGraphic and Toggle::graphic are Ref<Graphic>. A new type belongs after its
// base and after the types its fields refer to.
void RegisterUiTypes(TypeRegistry& registry) {
  UiTypeRegistrar::RegisterEnums(registry);
  UiTypeRegistrar::RegisterLayoutTypes(registry);
  UiTypeRegistrar::RegisterGraphicTypes(registry);
  UiTypeRegistrar::RegisterWidgetTypes(registry);
}

}  // namespace engine

// One menu window: asks the navigation to show it, and scrolls its content only along an axis on
// which the content is larger than the screen, fading that axis's scrollbar in or out to match.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class CanvasGroup;
class Object;
class RectTransform;
class ScrollRect;
class Scrollbar;
}  // namespace engine

namespace game {

class MainMenuNavigation;

class Window : public engine::Component {
 public:
  // The scroll-axis check runs on the first frame and then once every this many frames.
  static constexpr int kCheckEvery = 11;
  // Seconds of fixed steps a scrollbar fade takes.
  static constexpr float kScrollFade = 0.3f;

  // Shows this window through the navigation, closing the others, and selects its first control.
  // Bound to the menu's buttons.
  void ShowWindow();
  engine::Routine ShowScrollCorutine(engine::Ref<engine::CanvasGroup> canvas);
  engine::Routine HideScrollCorutine(engine::Ref<engine::CanvasGroup> canvas);

  // Turns each axis's scrolling on exactly when the content is larger than the screen that way.
  void CheckScrollAxes();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

 private:
  // Finds the scroll view, its content and bars, the own fading group and the navigation.
  void FindPartners();
  void ResetHorizontalScrollbar();
  void FadeScrollbar(engine::CanvasGroup* canvas, bool shown);

 public:
  // Fields, in declared order.
  engine::Ref<engine::RectTransform> horizontalScroll;  // scene-set
  engine::Ref<engine::RectTransform> verticalScroll;    // scene-set, optional
  engine::Ref<engine::CanvasGroup> canvasHScroll;
  engine::Ref<engine::CanvasGroup> canvasVScroll;
  engine::Ref<engine::Scrollbar> hScroll;
  engine::Ref<engine::Scrollbar> vScroll;
  engine::Ref<engine::RectTransform> contentRect;
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<MainMenuNavigation> menuNav;
  engine::Ref<engine::CanvasGroup> curCG;
  int u = 0;
  // Scene-set: the control selected when the window is shown, so that keys and a gamepad reach
  // the window at once.
  engine::Ref<engine::Object> m_selectedButton;
};

}  // namespace game

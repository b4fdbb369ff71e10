// A menu window's showing and its scroll axes.
#include "game/menu/Window.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "game/menu/MainMenuNavigation.h"

namespace game {
namespace {

engine::Object* FindChild(const engine::Object& parent, std::string_view name) {
  for (const auto& child : parent.Children()) {
    if (child->Name() == name) return child.get();
  }
  return nullptr;
}

// The rectangle's extent on the screen in pixels: screen canvases place their rectangles in
// pixels, so the world corners give it whatever the canvas's scale.
engine::Vector2 PixelSize(const engine::RectTransform& rect) {
  const auto corners = rect.GetWorldCorners();
  return {std::abs(corners[2].x - corners[0].x), std::abs(corners[2].y - corners[0].y)};
}

}  // namespace

void Window::OnCreate() { FindPartners(); }

void Window::FindPartners() {
  engine::Object& object = GetObject();
  if (!contentRect) {
    if (engine::Object* viewport = FindChild(object, "Viewport")) {
      if (engine::Object* content = FindChild(*viewport, "Content"))
        contentRect = content->GetComponent<engine::RectTransform>();
    }
  }
  if (!scrollRect) scrollRect = object.GetComponent<engine::ScrollRect>();
  if (horizontalScroll) {
    hScroll = horizontalScroll->GetObject().GetComponent<engine::Scrollbar>();
    canvasHScroll = horizontalScroll->GetObject().GetComponent<engine::CanvasGroup>();
  }
  if (verticalScroll) {
    vScroll = verticalScroll->GetObject().GetComponent<engine::Scrollbar>();
    canvasVScroll = verticalScroll->GetObject().GetComponent<engine::CanvasGroup>();
  }
  curCG = object.GetComponent<engine::CanvasGroup>();
  if (!menuNav) menuNav = GetWorld().FindComponent<MainMenuNavigation>();
}

void Window::OnEnable() {
  ResetHorizontalScrollbar();
  if (!scrollRect) return;
  // The axes as they are now, so that a window shown for the first time fades in only the bars
  // it needs; the check below then follows changes of the screen's size.
  CheckScrollAxes();
  FadeScrollbar(canvasHScroll.Get(), scrollRect->horizontal);
  FadeScrollbar(canvasVScroll.Get(), scrollRect->vertical);
}

void Window::FadeScrollbar(engine::CanvasGroup* canvas, bool shown) {
  if (shown) {
    StartRoutine(ShowScrollCorutine(canvas));
  } else {
    StartRoutine(HideScrollCorutine(canvas));
  }
  if (canvas != nullptr) canvas->SetInteractable(shown);
}

void Window::OnUpdate() {
  const bool due = u == 0;
  u = (u + 1) % kCheckEvery;
  if (due) CheckScrollAxes();
}

void Window::CheckScrollAxes() {
  if (!contentRect || !scrollRect) return;
  const engine::Vector2 content = PixelSize(*contentRect);
  scrollRect->horizontal =
      scrollRect->HorizontalScrollbar() != nullptr && content.x > static_cast<float>(engine::Screen::Width());
  scrollRect->vertical =
      scrollRect->VerticalScrollbar() != nullptr && content.y > static_cast<float>(engine::Screen::Height());
}

void Window::ResetHorizontalScrollbar() {
  if (hScroll) hScroll->SetValue(0);
}

void Window::ShowWindow() {
  // The navigation hides every window at its creation, before a hidden window's own creation
  // hook can run: a button may show a window that has not been created yet.
  if (!curCG) FindPartners();
  ResetHorizontalScrollbar();
  if (!menuNav || !curCG) return;
  menuNav->ShowWindow(curCG.Get(), true, menuNav->durationShow);
  if (!m_selectedButton) return;
  if (engine::EventSystem* events = engine::EventSystem::Current(GetWorld()))
    events->SetSelectedGameObject(m_selectedButton.Get());
}

engine::Routine Window::ShowScrollCorutine(engine::Ref<engine::CanvasGroup> canvas) {
  const float step = MainMenuNavigation::FadeStep(kScrollFade);
  while (canvas && canvas->Alpha() < 1) {
    canvas->SetAlpha(canvas->Alpha() + step);
    co_await engine::NextFrame();
  }
}

engine::Routine Window::HideScrollCorutine(engine::Ref<engine::CanvasGroup> canvas) {
  const float step = MainMenuNavigation::FadeStep(kScrollFade);
  while (canvas && canvas->Alpha() > 0) {
    canvas->SetAlpha(canvas->Alpha() - step);
    co_await engine::NextFrame();
  }
}

}  // namespace game

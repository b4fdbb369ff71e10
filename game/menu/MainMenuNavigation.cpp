// The menu's window fades.
#include "game/menu/MainMenuNavigation.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/keys/PreferenceKeys.h"

namespace game {

namespace {
// Fades menu windows in and out with routines that move a canvas group's opacity a step per frame.
// At creation the opening window is chosen, the usable windows are collected, their groups are
// hidden, and the chosen one is faded in. Later requests go through ShowWindow or HideWindows,
// which share HideAllBut to stop running fades and start the fade-outs. The return window's name
// is static, so it passes from one menu instance to the next, and creation consumes it.
std::string& ReturnWindowName() {
  static std::string name;
  return name;
}
}  // namespace

void MainMenuNavigation::SetReturnWindow(std::string windowName) { ReturnWindowName() = std::move(windowName); }

const std::string& MainMenuNavigation::ReturnWindow() { return ReturnWindowName(); }

std::string MainMenuNavigation::TakeOpeningWindow() {
  // Copied before the reset, because ReturnWindow gives a reference to the very string that is
  // cleared next.
  std::string window = ReturnWindow();
  SetReturnWindow("");
  engine::PreferenceStore& store = engine::Preferences::Store();
  // The due summary wins over a return window, which is used up all the same. The mark is cleared
  // and saved at once, so the summary opens a single time.
  if (IsMarkedOpen(store, kEndGameDue)) {
    store.SetInt(kEndGameDue, 0);
    store.Save();
    window = kEndGameWindowName;
  }
  return window;
}

float MainMenuNavigation::FadeStep(float duration) {
  // A fade of no length ends in its first frame.
  if (duration <= 0) return 1;
  return engine::Time::kFixedStep / duration;
}

void MainMenuNavigation::OnCreate() {
  for (const engine::Ref<engine::Object>& window : windows) {
    if (window && window->Name() == kDefaultWindowName) defaultOpenWindow = window.Get();
  }
  const std::string returnTo = TakeOpeningWindow();
  // Runs after the search for the default name so that it can override it; a name that matches no
  // window leaves the main page chosen.
  for (const engine::Ref<engine::Object>& window : windows) {
    if (window && !returnTo.empty() && window->Name() == returnTo) defaultOpenWindow = window.Get();
  }
  if (defaultOpenWindow && defaultOpenWindow->GetComponent<engine::RectTransform>() != nullptr) {
    defaultCG = defaultOpenWindow->GetComponent<engine::CanvasGroup>();
  }
  if (windows.empty()) return;
  std::vector<engine::Ref<engine::Object>> kept;
  for (const engine::Ref<engine::Object>& window : windows) {
    if (!window) continue;
    if (!window->ActiveSelf()) window->SetActive(true);
    // Windows without a RectTransform drop out of the list, by the same test the default window
    // had to pass above.
    if (window->GetComponent<engine::RectTransform>() == nullptr) continue;
    kept.push_back(window);
    if (auto* group = window->GetComponent<engine::CanvasGroup>()) canvasGroups.emplace_back(group);
  }
  windows = std::move(kept);
  for (const engine::Ref<engine::CanvasGroup>& group : canvasGroups) {
    group->SetAlpha(0);
    group->GetObject().SetActive(false);
  }
  // The groups were all switched off just above, so there is nothing to close.
  if (defaultCG) ShowWindow(defaultCG.Get(), false, kFirstShowTime);
}

void MainMenuNavigation::ShowWindow(engine::CanvasGroup* canvas, bool closeOtherOpenWindows, float showTime) {
  if (canvas == nullptr) return;
  // Must come before the new fade-in is started, since it stops all routines of this component.
  if (closeOtherOpenWindows) HideAllBut(canvas);
  engine::Object& object = canvas->GetObject();
  // A window still active keeps its opacity: one caught at 0.4 while fading out rises again from
  // 0.4.
  if (!object.ActiveSelf()) {
    object.SetActive(true);
    canvas->SetAlpha(0);
  }
  TakeInput(*canvas, true);
  StartRoutine(ShowWindowCorutine(canvas, showTime));
}

void MainMenuNavigation::HideWindows() { HideAllBut(nullptr); }

void MainMenuNavigation::TakeInput(engine::CanvasGroup& group, bool takes) {
  group.SetInteractable(takes);
  group.blocksRaycasts = takes;
}

void MainMenuNavigation::HideAllBut(const engine::CanvasGroup* keep) {
  // Fade-ins still under way end where they are, and so do earlier fade-outs, so that the window
  // being shown is not faded out by one of them.
  StopAllRoutines();
  for (const engine::Ref<engine::CanvasGroup>& group : canvasGroups) {
    if (!group || group.Get() == keep || !group->GetObject().ActiveSelf()) continue;
    // A window on its way out takes no more taps or keys: they belong to the one coming in.
    TakeInput(*group, false);
    StartRoutine(HideAllWindowsCorutine(group));
  }
}

engine::Routine MainMenuNavigation::ShowWindowCorutine(engine::Ref<engine::CanvasGroup> canvas, float showTime) {
  // A show time other than durationShow is taken as the opening show: with the defaults, 2 differs
  // from 0.3 and waits half a second first.
  if (showTime != durationShow) co_await engine::WaitSeconds(kFirstShowDelay);
  const float step = FadeStep(showTime);
  while (canvas && canvas->Alpha() < 1) {
    canvas->SetAlpha(canvas->Alpha() + step);
    co_await engine::NextFrame();
  }
}

engine::Routine MainMenuNavigation::HideAllWindowsCorutine(engine::Ref<engine::CanvasGroup> canvas) {
  const float step = FadeStep(durationFadeOut);
  while (canvas && canvas->Alpha() > 0) {
    canvas->SetAlpha(canvas->Alpha() - step);
    co_await engine::NextFrame();
  }
  // Switched off only once faded, and left at exactly 0 whatever the last step reached.
  if (canvas && canvas->GetObject().ActiveSelf()) {
    canvas->GetObject().SetActive(false);
    canvas->SetAlpha(0);
  }
}

}  // namespace game

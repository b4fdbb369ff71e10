// The menu's windows, one shown at a time: showing one fades the open ones out and it in, by a
// fixed opacity step per frame.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class CanvasGroup;
class Object;
}  // namespace engine

namespace game {

class MainMenuNavigation : public engine::Component {
 public:
  // The window shown first; a later window of this name replaces an earlier one.
  static constexpr const char* kDefaultWindowName = "Main_Menu";
  // Seconds the default window waits before its first fade-in.
  static constexpr float kFirstShowDelay = 0.5f;
  // The end summary's window, which the menu opens on once after the game's ending.
  static constexpr const char* kEndGameWindowName = "EndGame";
  // The show time of the default window at menu start.
  static constexpr float kFirstShowTime = 2;

  // Fades the window of `canvas` in over `showTime`; with closeOtherOpenWindows, first fades out
  // every other open window. The window asked for is never faded out on the way, so showing the
  // open window again leaves it open.
  void ShowWindow(engine::CanvasGroup* canvas, bool closeOtherOpenWindows, float showTime);
  // Fades out every open window.
  void HideWindows();
  engine::Routine ShowWindowCorutine(engine::Ref<engine::CanvasGroup> canvas, float showTime);
  engine::Routine HideAllWindowsCorutine(engine::Ref<engine::CanvasGroup> canvas);

  // The opacity a fade moves per frame: the fixed step over the duration.
  static float FadeStep(float duration);

  // The window the next menu opens on instead of the main page: the chapter page a level was
  // started from, so that a level's Menu (and Next after a chapter's last level) comes back to
  // it. Kept for the run only, never stored; taken by the next menu's navigation.
  static void SetReturnWindow(std::string windowName);
  static const std::string& ReturnWindow();

 protected:
  void OnCreate() override;

 private:
  void HideAllBut(const engine::CanvasGroup* keep);
  // The window this menu opens on in place of the main page: the end summary when the store owes
  // it (taking the debt), else the run's return window; empty for the main page.
  static std::string TakeOpeningWindow();
  static void TakeInput(engine::CanvasGroup& group, bool takes);

 public:
  // Fields, in declared order.
  float durationShow = 0.3f;
  float durationFadeOut = 0.3f;
  engine::Ref<engine::Object> defaultOpenWindow;
  engine::Ref<engine::CanvasGroup> defaultCG;
  std::vector<engine::Ref<engine::Object>> windows;  // scene-set
  std::vector<engine::Ref<engine::CanvasGroup>> canvasGroups;
};

}  // namespace game

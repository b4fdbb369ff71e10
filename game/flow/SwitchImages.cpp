// The illustrated panel's cross-faded changes.
#include "game/flow/SwitchImages.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace game {

// Changes a panel's picture and texts while two covers hide them. A button starts DoChangeBG,
// which fades the covers in, waits, swaps the picture and the text group, and fades the covers
// out. The fades are routines that step once a frame and share haltIn and haltOut, so starting one
// direction ends the other at its next step.
void SwitchImages::OnFirstEnable() { firstEvent.Invoke(); }

void SwitchImages::ChangeBackgroundMain() {
  // With ten pictures this asks for index 9.
  if (!myImages.empty()) ChangeBackground(static_cast<int>(myImages.size()) - 1);
}

void SwitchImages::SetImageOne(engine::Image* myImage) { myBackground = myImage; }

std::vector<engine::Ref<engine::CanvasGroup>> SwitchImages::Layers() const { return {myFadeInOut, myText}; }

engine::Routine SwitchImages::DoChangeBG(int index) {
  // The picture on show: its button does nothing.
  if (index == myIndex) co_return;
  // Set before the wait, so pressing the same button again during the fade is ignored.
  myIndex = index;
  FadeIn(Layers());
  co_await engine::WaitSeconds(kFadeSeconds);
  // An index without a picture still runs the fades but keeps the old background.
  if (myBackground && index >= 0 && index < static_cast<int>(myImages.size())) {
    myBackground->SetSprite(myImages[static_cast<size_t>(index)]);
  }
  // SetText only shows objects, so the previous group has to be hidden first.
  FalseActiveAll();
  SetText(index);
  FadeOut(Layers());
}

void SwitchImages::SetText(int index) {
  // Index 2 picks myTexts3. FalseActiveAll keeps its own list, so a new group must be added in
  // both places.
  const std::vector<engine::Ref<engine::Object>>* const groups[] = {&myTexts1, &myTexts2, &myTexts3,
                                                                    &myTexts4, &myTexts5};
  if (index < 0 || index >= static_cast<int>(std::size(groups))) return;
  ActiveAll(*groups[index]);
}

void SwitchImages::ActiveAll(const std::vector<engine::Ref<engine::Object>>& textArray) {
  for (const engine::Ref<engine::Object>& text : textArray) {
    if (text) text->SetActive(true);
  }
}

void SwitchImages::FalseActiveAll() {
  for (const auto* group : {&myTexts1, &myTexts2, &myTexts3, &myTexts4, &myTexts5}) {
    for (const engine::Ref<engine::Object>& text : *group) {
      if (text) text->SetActive(false);
    }
  }
}

void SwitchImages::FadeIn(const std::vector<engine::Ref<engine::CanvasGroup>>& groups) {
  haltOut = true;
  // Must be cleared before the routines start, or they would end at their first step.
  haltIn = false;
  for (const engine::Ref<engine::CanvasGroup>& group : groups) StartRoutine(FadeInRoutine(group));
}

void SwitchImages::FadeOut(const std::vector<engine::Ref<engine::CanvasGroup>>& groups) {
  haltOut = false;
  haltIn = true;
  for (const engine::Ref<engine::CanvasGroup>& group : groups) StartRoutine(FadeOutRoutine(group));
}

engine::Routine SwitchImages::FadeInRoutine(engine::Ref<engine::CanvasGroup> group) {
  // The frame's own duration: the fade stands still while the game is paused.
  while (group && group->Alpha() < kCovered) {
    if (haltIn) co_return;
    // A frame of 0.03 s adds 0.1, so a full cover takes about ten frames.
    group->SetAlpha(std::min(1.0f, group->Alpha() + GetTime().DeltaTime() / kFadeSeconds));
    co_await engine::NextFrame();
  }
  // The loop also ends when the group is gone, and a halt may have come during the last wait.
  if (!group || haltIn) co_return;
  group->SetInteractable(false);
  co_await engine::NextFrame();
}

engine::Routine SwitchImages::FadeOutRoutine(engine::Ref<engine::CanvasGroup> group) {
  while (group && group->Alpha() > 0) {
    if (haltOut) co_return;
    // Clamping at exactly 0 is what lets the loop end.
    group->SetAlpha(std::max(0.0f, group->Alpha() - GetTime().DeltaTime() / kFadeSeconds));
    co_await engine::NextFrame();
  }
  if (!group || haltOut) co_return;
  group->SetInteractable(false);
}

}  // namespace game

// The terminal minigame: the draw of the targets and the keypad, the judging of each press, the
// countdown and the result handed to the board.
#include "game/aids/QuestButtonPC.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/board/Board.h"
#include "game/keys/PreferenceKeys.h"

namespace game {

namespace {

// A keypad position the draw could give no value: its button is hidden.
constexpr int kNoValue = -1;

std::string TwoDecimals(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
  return text;
}

}  // namespace

engine::Text* QuestButtonPC::LabelOf(const engine::Button& button) {
  return button.GetObject().GetComponentInChildren<engine::Text>(true);
}

void QuestButtonPC::OnCreate() {
  RandomizeMainNumbers();
  ApplyRandomButtonsText(randomButtons, mainNumbers);
  RandomizeSelectNumbers();
  Reshuffle(selectableNumbers);
  ApplyRandomButtonsText(selectableButtons, selectableNumbers);
  HideUnusedKeys();
}

void QuestButtonPC::OnEnable() {
  if (!m_selectedButton) return;
  engine::EventSystem* events = engine::EventSystem::Current(GetWorld());
  if (events == nullptr) return;
  events->SetSelectedGameObject(m_selectedButton.Get());
  events->SetFirstSelectedGameObject(m_selectedButton.Get());
  events->UpdateModules();
  events->ForceLayoutUpdate();
}

void QuestButtonPC::RandomizeMainNumbers() {
  engine::Random& random = GetWorld().GetRandom();
  for (size_t i = 0; i < mainNumbers.size(); ++i) {
    int a = random.Range(0, kMaxTarget);
    // One pass over every position: a redraw is compared only with the positions after it, so
    // targets may still repeat.
    for (const int value : mainNumbers) {
      if (a != value) continue;
      int redraw = random.Range(0, kMaxTarget);
      while (redraw == a) redraw = random.Range(0, kMaxTarget);
      a = redraw;
    }
    mainNumbers[i] = a;
  }
}

void QuestButtonPC::RandomizeSelectNumbers() {
  const size_t targets = std::min(mainNumbers.size(), selectableNumbers.size());
  std::copy_n(mainNumbers.begin(), targets, selectableNumbers.begin());
  bool warned = false;
  for (size_t i = targets; i < selectableNumbers.size(); ++i) {
    int value = kNoValue;
    if (!DrawExtraValue(value) && !warned) {
      engine::Log::Warning("QuestButtonPC: no free keypad value left in 0..", kMaxExtra, " for ",
                           selectableNumbers.size() - i, " of the keypad's ", selectableNumbers.size(),
                           " buttons; those buttons are hidden");
      warned = true;
    }
    selectableNumbers[i] = value;
  }
}

bool QuestButtonPC::DrawExtraValue(int& value) {
  // The redraw below ends only when some value of 0..kMaxExtra is not on the keypad yet; a level
  // with more extra buttons than free values would otherwise hang here.
  bool anyFree = false;
  for (int candidate = 0; candidate <= kMaxExtra && !anyFree; ++candidate) {
    anyFree = !ArrayContains(candidate, selectableNumbers);
  }
  if (!anyFree) return false;
  engine::Random& random = GetWorld().GetRandom();
  int a = random.Range(0, kMaxExtra);
  while (ArrayContains(a, selectableNumbers)) a = random.Range(0, kMaxExtra);
  value = a;
  return true;
}

void QuestButtonPC::Reshuffle(std::vector<int>& numbers) {
  engine::Random& random = GetWorld().GetRandom();
  const int last = static_cast<int>(numbers.size()) - 1;
  for (int i = 0; i <= last; ++i) std::swap(numbers[i], numbers[random.Range(i, last)]);
}

void QuestButtonPC::ApplyRandomButtonsText(const std::vector<engine::Ref<engine::Button>>& myButtons,
                                           const std::vector<int>& myArray) {
  const size_t count = std::min(myButtons.size(), myArray.size());
  for (size_t i = 0; i < count; ++i) {
    if (!myButtons[i]) continue;
    if (engine::Text* label = LabelOf(*myButtons[i])) label->SetText(std::to_string(myArray[i]));
  }
}

void QuestButtonPC::HideUnusedKeys() {
  const size_t count = std::min(selectableButtons.size(), selectableNumbers.size());
  for (size_t i = 0; i < count; ++i) {
    if (selectableNumbers[i] == kNoValue && selectableButtons[i]) selectableButtons[i]->GetObject().SetActive(false);
  }
}

bool QuestButtonPC::ArrayContains(int value, const std::vector<int>& myArray) {
  return std::find(myArray.begin(), myArray.end(), value) != myArray.end();
}

void QuestButtonPC::ButtonAction() {
  engine::EventSystem* events = engine::EventSystem::Current(GetWorld());
  engine::Object* pressed = events != nullptr ? events->CurrentSelectedGameObject() : nullptr;
  auto* button = pressed != nullptr ? pressed->GetComponent<engine::Button>() : nullptr;
  engine::Text* pressedLabel = button != nullptr ? LabelOf(*button) : nullptr;
  if (pressedLabel == nullptr) {
    engine::Log::Warning("QuestButtonPC: a keypad press with no labelled button selected is ignored");
    return;
  }
  const std::string pressedText = pressedLabel->GetText();
  ShowStatus(pressedText);
  if (progressGame >= static_cast<int>(randomButtons.size())) {
    GameWarn();
    return;
  }
  engine::Button* target = randomButtons[static_cast<size_t>(progressGame)].Get();
  engine::Text* targetLabel = target != nullptr ? LabelOf(*target) : nullptr;
  if (targetLabel == nullptr || targetLabel->GetText() != pressedText) {
    GameWarn();
    return;
  }
  target->GetObject().SetActive(false);
  ++progressGame;
  if (progressGame == static_cast<int>(randomButtons.size())) GameWin();
}

void QuestButtonPC::GameWarn() {
  timer -= kPenaltySeconds;
  ShowStatus(kWarnText);
}

void QuestButtonPC::GameWin() {
  PreferenceAdd(engine::Preferences::Store(), kTotalTerminals, 1);
  ShowStatus(kWinText);
  gameWin = true;
  StartRoutine(CloseAfterResult(true));
}

void QuestButtonPC::GameOver() {
  ShowStatus(kLoseText);
  gameLose = true;
  StartRoutine(CloseAfterResult(false));
}

engine::Routine QuestButtonPC::CloseAfterResult(bool won) {
  co_await engine::WaitSeconds(kCloseSeconds);
  DisableButtons();
  if (!myBoard) co_return;
  if (won)
    myBoard->cameraDeactivate();
  else
    myBoard->cameraDeactivateLose();
}

void QuestButtonPC::DisableButtons() {
  for (const engine::Ref<engine::Button>& button : selectableButtons) {
    if (button) button->SetInteractable(false);
  }
}

void QuestButtonPC::OnUpdate() {
  // A lost terminal's clock stays at the zero it shows: counted on, the zero would tick below it
  // and show "-0.02" under "TERMINAL LOCKED".
  if (timer >= 0 && !gameWin && !gameLose) {
    timer -= GetTime().DeltaTime();
    ShowTimer();
    return;
  }
  // A solved terminal stays solved: a late wrong press may take its stopped clock below zero, but
  // does not lock it under "CAMERA DEACTIVATION: ACTIVE".
  if (timer <= 0 && !gameLose && !gameWin) {
    timer = 0;
    ShowTimer();
    GameOver();
  }
}

void QuestButtonPC::ShowStatus(const std::string& text) {
  if (gameplayText) gameplayText->SetText(text);
}

void QuestButtonPC::ShowTimer() {
  if (timerText) timerText->SetText(TwoDecimals(timer));
}

}  // namespace game

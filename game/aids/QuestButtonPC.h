// The terminal's number-matching minigame: a row of target numbers over a keypad, pressed in order
// against a countdown; each wrong press costs two seconds. Solving it breaks the board's security
// cameras; running out of time locks the terminal. Either way the board closes the panel a second
// later and gives the agent its input back. Sits on the terminal panel's root.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace game {

class Board;

class QuestButtonPC : public engine::Component {
 public:
  // What a wrong press costs, in seconds of the countdown.
  static constexpr float kPenaltySeconds = 2;
  // Seconds between the result and the closing of the panel.
  static constexpr float kCloseSeconds = 1;
  // Targets are drawn from 0 to kMaxTarget, the keypad's extra values from 0 to kMaxExtra.
  static constexpr int kMaxTarget = 20;
  static constexpr int kMaxExtra = 11;

  // The status lines, shown as they are in every language: the terminal speaks its own tongue.
  static constexpr const char* kWarnText = "TIME DECREASE ON 2 SECONDS";
  static constexpr const char* kWinText = "CAMERA DEACTIVATION: ACTIVE";
  static constexpr const char* kLoseText = "TERMINAL LOCKED";

  // A keypad press, bound to every keypad button's click: the pressed button is the event
  // system's selected object, which a click, a tap or a submit makes it.
  void ButtonAction();
  // The three outcomes of a press or of the clock.
  void GameWin();
  void GameOver();
  void GameWarn();

  // The puzzle's steps.
  void RandomizeMainNumbers();
  void RandomizeSelectNumbers();
  void Reshuffle(std::vector<int>& numbers);
  void ApplyRandomButtonsText(const std::vector<engine::Ref<engine::Button>>& myButtons,
                              const std::vector<int>& myArray);
  static bool ArrayContains(int value, const std::vector<int>& myArray);
  void DisableButtons();

  // The first text label on the button's object or its children, or none.
  static engine::Text* LabelOf(const engine::Button& button);

  // Fields, in declared order.
  engine::Ref<Board> myBoard;
  std::vector<engine::Ref<engine::Button>> randomButtons;      // the target row
  std::vector<engine::Ref<engine::Button>> selectableButtons;  // the keypad
  std::vector<int> mainNumbers;                                // the targets, in the order they are matched
  std::vector<int> selectableNumbers;                          // the keypad's values
  engine::Ref<engine::Text> gameplayText;                      // the last press, a warning or the result
  engine::Ref<engine::Text> timerText;                         // the countdown
  int progressGame = 0;                                        // targets matched so far
  float timer = 0;                                             // seconds left; the level sets the start
  bool gameWin = false;
  bool gameLose = false;
  engine::Ref<engine::Object> m_selectedButton;  // takes the keyboard and gamepad focus on opening

 protected:
  // The numbers are drawn once, at the panel's first opening.
  void OnCreate() override;
  // Every opening hands the keyboard and gamepad focus to the chosen keypad button.
  void OnEnable() override;
  // The countdown, and the loss when it runs out.
  void OnUpdate() override;

 private:
  // A draw of an extra keypad value for position i; false when no value of 0..kMaxExtra is free.
  bool DrawExtraValue(int& value);
  // Hides the keypad buttons that were left without a value.
  void HideUnusedKeys();
  void ShowStatus(const std::string& text);
  void ShowTimer();
  engine::Routine CloseAfterResult(bool won);
};

}  // namespace game

// The game's default table of named axes and buttons.
#include "engine/input/InputBinding.h"

namespace engine {

// Builds a new six-entry table on each call and returns it by value, so changing one result leaves
// later calls unaffected. The size passed to the vector has to cover the highest index assigned
// below.
std::vector<InputBinding> DefaultInputBindings() {
  std::vector<InputBinding> table(6);

  table[0].name = "Horizontal";
  table[0].positiveKeys = {Key::Right, Key::D};
  table[0].negativeKeys = {Key::Left, Key::A};
  table[0].positiveButtons = {GamepadButton::DPadRight};
  table[0].negativeButtons = {GamepadButton::DPadLeft};
  table[0].axis = GamepadAxis::LeftX;

  table[1].name = "Vertical";
  table[1].positiveKeys = {Key::Up, Key::W};
  table[1].negativeKeys = {Key::Down, Key::S};
  table[1].positiveButtons = {GamepadButton::DPadUp};
  table[1].negativeButtons = {GamepadButton::DPadDown};
  table[1].axis = GamepadAxis::LeftY;

  table[2].name = "Submit";
  table[2].positiveKeys = {Key::Enter, Key::Space};
  table[2].positiveButtons = {GamepadButton::A};

  table[3].name = "Cancel";
  table[3].positiveKeys = {Key::Escape};
  table[3].positiveButtons = {GamepadButton::B};

  // Shares Space and gamepad A with "Submit", so one press of either drives both names.
  table[4].name = "Action";
  table[4].positiveKeys = {Key::Space};
  table[4].positiveButtons = {GamepadButton::A};

  // The level's pause button: Esc on a keyboard, Start on a gamepad.
  table[5].name = "Pause";
  // Escape also drives "Cancel", so code reading both names sees one press twice.
  table[5].positiveKeys = {Key::Escape};
  table[5].positiveButtons = {GamepadButton::Start};

  return table;
}

}  // namespace engine

// The agent's direction input: a direction text handed over by a swipe or a direction button,
// valid for 0.8 seconds, turned into two axis values whenever the agent's turn manager asks.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace game {

class PlayerInput : public engine::Component {
 public:
  // Horizontal axis: -1 left, 0, +1 right.
  float H() const { return m_h; }
  // Vertical axis: -1 down (toward -z), 0, +1 up (toward +z).
  float V() const { return m_v; }
  bool InputEnabled() const { return m_inputEnabled; }
  void InputEnabled(bool enabled) { m_inputEnabled = enabled; }

  // The entry for a direction text ("Up & Right", "Left", ...); the swipe layer and the
  // direction buttons are bound to it. The text stays valid for 0.8 seconds.
  void MyTestFromCodeTwo(std::string text);
  // Records and logs a swipe vector; it does not move the agent.
  void MyTestFromCode(engine::Vector2 test);
  // Sets the axes from the current direction text; the text is not used up.
  void GetKeyInput();
  // Drops the current direction text and the axes it gave: a step it asked for was refused, and
  // one swipe toward a wall is one refused move, not one per frame of the text's life.
  void UseUpDirection();

  // How long a direction text stays valid, in seconds of fixed steps.
  static constexpr float kTextLifetime = 0.8f;

 protected:
  void OnFixedUpdate() override;

 private:
  friend struct BoardTypeFields;

  // Fields, in declared order.
  float m_h = 0.0f;
  float m_v = 0.0f;
  bool m_inputEnabled = false;

 public:
  engine::Vector2 tempVector;
  std::string swipeDestination;  // the current direction text; " " names no direction
  float timer = 0.0f;            // kept for the level data
  float secsToNext = kTextLifetime;
  bool invertControls = false;  // reverses both axes; set by the board areas
};

}  // namespace game

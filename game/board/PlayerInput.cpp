// The agent's direction input and its decay.
#include "game/board/PlayerInput.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace game {

namespace {

// Names no direction. (Built as a string: g++ 12 wrongly reports a copy overlap for the literal.)
const std::string kNoDirection(1, ' ');

}  // namespace

void PlayerInput::OnFixedUpdate() {
  secsToNext -= GetTime().FixedDeltaTime();
  if (secsToNext <= 0) {
    secsToNext = kTextLifetime;
    swipeDestination = kNoDirection;
  }
  m_h = 0;
  m_v = 0;
  tempVector = {0, 0};
}

void PlayerInput::MyTestFromCodeTwo(std::string text) {
  swipeDestination = std::move(text);
  secsToNext = kTextLifetime;
}

void PlayerInput::MyTestFromCode(engine::Vector2 test) {
  tempVector = test;
  engine::Log::Info("Swiper ", test);
}

void PlayerInput::UseUpDirection() {
  swipeDestination = kNoDirection;
  secsToNext = kTextLifetime;
  m_h = 0;
  m_v = 0;
}

void PlayerInput::GetKeyInput() {
  if (!m_inputEnabled) {
    m_h = 0;
    m_v = 0;
    return;
  }
  const std::string& text = swipeDestination;
  // The diagonal texts count as left or right.
  if (text == "Up & Right" || text == "Right" || text == "Down & Right") {
    engine::Log::Info("Right");
    m_h = invertControls ? -1.0f : 1.0f;
  }
  if (text == "Up & Left" || text == "Left" || text == "Down & Left") {
    engine::Log::Info("Left");
    m_h = invertControls ? 1.0f : -1.0f;
  }
  if (text == "Up") {
    engine::Log::Info("Up");
    m_v = invertControls ? -1.0f : 1.0f;
  }
  if (text == "Down") {
    engine::Log::Info("Down");
    m_v = invertControls ? 1.0f : -1.0f;
  }
}

}  // namespace game

// What the event system reads of the player's input each frame: the navigation axes and buttons,
// the pointer and the touches. The engine's input module provides it; tests drive their own.
#pragma once

#include <string_view>

#include "engine/math/Vector2.h"

namespace engine {

enum class UiTouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct UiTouch {
  int id = 0;
  UiTouchPhase phase = UiTouchPhase::Began;
  Vector2 position;  // screen pixels, origin at the lower left
};

class UiInput {
 public:
  virtual ~UiInput() = default;

  // -1..1 without smoothing ("Horizontal", "Vertical").
  virtual float GetAxisRaw(std::string_view axis) const = 0;
  // Went down this frame ("Submit", "Cancel").
  virtual bool GetButtonDown(std::string_view button) const = 0;
  // The mouse pointer in screen pixels, origin at the lower left.
  virtual Vector2 PointerPosition() const = 0;
  // The primary pointer button: held, went down this frame, came up this frame.
  virtual bool GetPointerButton() const = 0;
  virtual bool GetPointerButtonDown() const = 0;
  virtual bool GetPointerButtonUp() const = 0;
  virtual int TouchCount() const = 0;
  virtual UiTouch GetTouch(int index) const = 0;
  // Device pixels per layout pixel (2 or 3 on phones), which scales the drag threshold.
  virtual float DevicePixelRatio() const = 0;
};

}  // namespace engine

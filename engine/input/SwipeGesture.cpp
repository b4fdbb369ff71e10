// The touch-gesture layer: quick drags become direction texts.
#include "engine/input/SwipeGesture.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Direction.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

// Runs a small state machine once per update that turns one finger or mouse drag into at most one
// direction event. Idle looks for a fresh press, Tracking measures its travel and age, and Spent
// waits for release. The start position, start time and source stored at the press serve all later
// steps, so they are set together with the phase.
bool IsLive(const Touch& touch) { return touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled; }

int LiveTouchCount(const Input& input) {
  int live = 0;
  for (int i = 0; i < input.TouchCount(); ++i) live += IsLive(input.GetTouch(i)) ? 1 : 0;
  return live;
}

}  // namespace

void SwipeGesture::OnUpdate() {
  const Input& input = GetWorld().Module<Input>();
  switch (m_phase) {
    case Phase::Idle:
      StartDrags(input);
      break;
    case Phase::Tracking:
      Track(input);
      break;
    case Phase::Spent:
      WaitForLift(input);
      if (m_phase == Phase::Idle) StartDrags(input);  // a new finger may land as the last one lifts
      break;
  }
}

// A finger still down on re-enabling is past Began, so it cannot start a drag.
void SwipeGesture::OnDisable() { m_phase = Phase::Idle; }

void SwipeGesture::StartDrags(const Input& input) {
  const int live = LiveTouchCount(input);
  for (int i = 0; i < input.TouchCount(); ++i) {
    const Touch touch = input.GetTouch(i);
    // Touches that ended this frame are still listed but not live, so a finger landing as another
    // lifts still qualifies.
    if (touch.phase != TouchPhase::Began || live != 1 || input.IsTouchClaimed(touch.id)) continue;
    ValidateThresholds();
    m_phase = Phase::Tracking;
    m_fromTouch = true;
    m_touchId = touch.id;
    m_start = touch.position;
    m_startTime = GetTime().RealTime();
    return;
  }
  // The pointer also follows the primary finger, so touch presses are excluded here.
  if (!acceptMouse || live > 0 || !input.GetPointerButtonDown() || input.IsPointerFromTouch() ||
      input.IsPointerPressClaimed())
    return;
  ValidateThresholds();
  m_phase = Phase::Tracking;
  m_fromTouch = false;
  m_start = input.PointerPosition();
  m_startTime = GetTime().RealTime();
}

void SwipeGesture::Track(const Input& input) {
  if (!m_fromTouch) {
    const bool spent = Recognise(input, input.PointerPosition());
    // Release is tested after recognition, so movement in the final frame still counts.
    if (!input.GetPointerButton()) m_phase = Phase::Idle;
    else if (spent) m_phase = Phase::Spent;
    return;
  }
  const Touch* touch = input.FindTouch(m_touchId);
  if (touch == nullptr || touch->phase == TouchPhase::Canceled) {
    m_phase = Phase::Spent;
    WaitForLift(input);
    return;
  }
  if (input.TouchCount() > 1) {  // a second finger: this is no swipe
    m_phase = Phase::Spent;
    // Returns to Idle in this same frame if no finger remains down.
    WaitForLift(input);
    return;
  }
  const bool ended = touch->phase == TouchPhase::Ended;
  const bool spent = Recognise(input, touch->position);
  if (ended) m_phase = Phase::Idle;
  else if (spent) m_phase = Phase::Spent;
}

void SwipeGesture::WaitForLift(const Input& input) {
  const bool lifted = m_fromTouch ? LiveTouchCount(input) == 0 : !input.GetPointerButton();
  if (lifted) m_phase = Phase::Idle;
}

bool SwipeGesture::Recognise(const Input& input, Vector2 position) {
  const double elapsed = GetTime().RealTime() - m_startTime;
  // Time is checked before distance: with a 0.6 s limit, a drag first far enough at 0.7 s raises
  // nothing.
  if (elapsed > maximumDuration) return true;
  // At a pixel ratio of 3, 120 pixels of travel give 40 units.
  const Vector2 travel = (position - m_start) / input.DevicePixelRatio();
  if (travel.Length() < minimumDistance) return false;
  swiped.Invoke(Argument(std::string(DirectionOf(travel))));
  return true;
}

void SwipeGesture::ValidateThresholds() {
  // The negated comparison also catches NaN, which a plain "< 1" would let through.
  if (!(minimumDistance >= 1)) {
    Log::Warning(this, ": minimumDistance ", minimumDistance, " is below 1 unit; using ", kDefaultMinimumDistance);
    minimumDistance = kDefaultMinimumDistance;
  }
  if (!(maximumDuration > 0)) {
    Log::Warning(this, ": maximumDuration ", maximumDuration, " is not a positive number of seconds; using ",
                 kDefaultMaximumDuration);
    maximumDuration = kDefaultMaximumDuration;
  }
}

}  // namespace engine

// The touch-gesture layer: turns a quick drag of a finger or the mouse into a direction text
// ("Up", "Up & Right", ... "Up & Left") raised through the swiped event, whose bindings in the
// scene data hand it to the agent's input.
//
// A drag is recognised the moment it has travelled minimumDistance device-independent units
// (pixels / device pixel ratio) from where it started, provided that happens within
// maximumDuration seconds of real time; its direction is the one from the start to that point
// (see DirectionOf). Each drag raises at most one direction. Nothing is raised for a tap, for a
// drag that comes too late or too short, or for a drag joined by a second finger before it is
// recognised; after a second finger, every finger has to lift before a new drag can start. A drag
// that a widget claimed (it landed on a joystick or a slider) is the widget's, never a swipe. It
// works only while its object is active and the component enabled; a drag that started before
// then is ignored.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"

namespace engine {

class Input;

class SwipeGesture : public Component {
 public:
  static constexpr float kDefaultMinimumDistance = 40;  // device-independent units
  static constexpr float kDefaultMaximumDuration = 0.6f;  // real seconds

  float minimumDistance = kDefaultMinimumDistance;
  float maximumDuration = kDefaultMaximumDuration;
  bool acceptMouse = true;  // mouse drags count as well as fingers
  Event swiped;  // raised with the direction text as its argument

 protected:
  void OnUpdate() override;
  void OnDisable() override;

 private:
  enum class Phase {
    Idle,      // no drag
    Tracking,  // a drag that may still become a swipe
    Spent,     // recognised, too slow or canceled: wait for the finger or button to lift
  };

  void StartDrags(const Input& input);
  void Track(const Input& input);
  void WaitForLift(const Input& input);
  // Raises the direction when the drag has gone far enough in time; true when the drag is spent.
  bool Recognise(const Input& input, Vector2 position);
  void ValidateThresholds();

  Phase m_phase = Phase::Idle;
  bool m_fromTouch = false;
  int m_touchId = -1;
  Vector2 m_start;
  double m_startTime = 0;  // real time of the frame the drag began
};

}  // namespace engine

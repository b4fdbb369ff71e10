// A test piece for the tweens: when first enabled it sends its object toward (0, 0, 2) three
// times at once, and destination keeps the sum of every request.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"

namespace game {

class MoverTest : public engine::Component {
 public:
  // Starts one move toward destinationPos after tweenDelay.
  void Move(engine::Vector3 destinationPos);

 protected:
  void OnFirstEnable() override;

 private:
  static constexpr float kArrivalDistance = 0.01f;
  static constexpr int kFirstRequests = 3;

  engine::Routine MoveRoutine(engine::Vector3 destinationPos, float delayTime);

  // Fields, in declared order.
 public:
  engine::Vector3 destination;
  bool faceDestination = false;  // kept for the level data
  bool isMoving = false;         // kept for the level data
  engine::EaseType easeType = engine::EaseType::InOutExpo;
  float moveSpeed = 1.5f;   // world units per second
  float rotateTime = 0.5f;  // kept for the level data
  float tweenDelay = 0.0f;
};

}  // namespace game

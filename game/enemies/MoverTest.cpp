// The test piece's moves.
#include "game/enemies/MoverTest.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace game {

// Sends the object through overlapping tween requests. Each Move starts its own routine, which
// waits, starts a tween and then checks once a frame for arrival.
void MoverTest::OnFirstEnable() {
  for (int i = 0; i < kFirstRequests; ++i) Move({0, 0, 2});
}

void MoverTest::Move(engine::Vector3 destinationPos) {
  StartRoutine(MoveRoutine(destinationPos, tweenDelay));
}

engine::Routine MoverTest::MoveRoutine(engine::Vector3 destinationPos, float delayTime) {
  destination += destinationPos;
  co_await engine::WaitSeconds(delayTime);
  // The tween aims at this request's own point, not at the running sum: the three first requests
  // bring destination to (0, 0, 6), yet each one heads for (0, 0, 2).
  engine::MoveTo(GetObject(), destinationPos, engine::TweenSpeed{moveSpeed},
                 {.delay = tweenDelay, .ease = easeType});
  while (engine::Distance(destinationPos, GetTransform().Position()) > kArrivalDistance) {
    co_await engine::NextFrame();
  }
}

}  // namespace game

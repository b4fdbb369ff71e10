// Brings a character model into its final pose at a marker once its rifle-turn animation has
// played: the first frame the animator is seen in "RifleTurn" arms it, and from then on, while the
// model's yaw is in range, it moves towards the marker at a fraction that grows with the time since
// the game started (so a scene entered late places the model in one frame).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace game {

class RotateFinal : public engine::Component {
 public:
  // The animator state whose sight arms the final turn.
  static constexpr const char* kRifleTurnState = "RifleTurn";

  // Fields, in declared order.
  engine::Ref<engine::Transform> myPlayer;   // scene-set: the character model
  engine::Ref<engine::Animator> myAnimator;  // scene-set: the animator watched
  engine::Ref<engine::Transform> to;         // scene-set: the marker of the final pose
  float speed = 0;                           // scene-set: the fraction's growth per second
  bool startRotation = false;                // "RifleTurn" has been seen; stays true

 protected:
  void OnUpdate() override;
  // True in a frame the animator plays the rifle turn; it arms the final turn for good.
  bool SeesRifleTurn();
  // The fraction of the way this frame: the time since the game started times speed, at most 1.
  float Fraction() const;
};

}  // namespace game

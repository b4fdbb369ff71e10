// A scripted mover for scene graphics: on Move() it tweens its object from a start placement to
// an end placement, or from a start scale to an end scale. The placements are marker objects,
// made on the spot at the object's own placement when the level data gives none.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/enemies/GraphicMoverMode.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class GraphicMover : public engine::Component {
 public:
  // Puts the object at its start state for the mode.
  void Reset();
  // Starts the tween of the mode.
  void Move();

 protected:
  void OnCreate() override;

 private:
  // A marker object at this object's placement, named after it with the suffix.
  engine::Transform& MakeMarker(const std::string& suffix);

  // Fields, in declared order.
 public:
  GraphicMoverMode mode = GraphicMoverMode::MoveTo;
  engine::Ref<engine::Transform> startXform;
  engine::Ref<engine::Transform> endXform;
  float moveTime = 1.0f;
  float delay = 0.0f;
  engine::LoopType loopType = engine::LoopType::None;
  engine::EaseType easeType = engine::EaseType::OutExpo;
};

}  // namespace game

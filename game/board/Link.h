// The bar drawn between two linked nodes; it grows out of the start node toward the end node.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"

namespace game {

class Link : public engine::Component {
 public:
  // Places the bar at the start node, turned toward the end node, and grows it to stop
  // borderWidth short of each node.
  void DrawLink(engine::Vector3 startPos, engine::Vector3 endPos);

  // Fields, in declared order.
  float borderWidth = 0.02f;   // world units left free at each end
  float lineThickness = 0.5f;  // the bar's scale across its length (local x)
  float scaleTime = 0.25f;
  float delay = 0.1f;
  engine::EaseType easeType = engine::EaseType::InOutExpo;
};

}  // namespace game

// Keeps the selected entry of a scroll view in sight: when the vertical navigation input goes
// down, the view jumps so that the selected entry sits at the centre of its visible area.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace game {

class ScrollToSelected : public engine::Component {
 public:
  // Moves the view at once so that target's centre meets the mask's centre, along the axes that
  // scroll. An axis whose content is no larger than the view keeps its position.
  void CenterOnItem(engine::RectTransform* target);
  // The world position of the centre of target's rectangle.
  static engine::Vector3 GetWidgetWorldPoint(const engine::RectTransform& target);
  // A world point in target's local space.
  static engine::Vector3 GetWorldPointInWidget(const engine::RectTransform& target, const engine::Vector3& worldPoint);
  // Takes the visible area from the first mask among the children when none is set.
  void Reset();

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 public:
  // Fields, in declared order.
  engine::Ref<engine::RectTransform> maskTransform;  // scene-set, or found
  engine::Ref<engine::ScrollRect> mScrollRect;
  engine::Ref<engine::RectTransform> mScrollTransform;
  engine::Ref<engine::RectTransform> mContent;
};

}  // namespace game

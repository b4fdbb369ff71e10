// Marks an object that blocks the link between the two neighbouring nodes it stands between.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class BoxCollider;
}  // namespace engine

namespace game {

class Obstacle : public engine::Component {
 public:
  // The box volume of this object that the nodes' ray tests hit, or none.
  engine::BoxCollider* BoxCollider() const;

 protected:
  void OnCreate() override;

 private:
  friend struct BoardTypeFields;

  // Fields, in declared order.
  engine::Ref<engine::BoxCollider> m_boxCollider;
};

}  // namespace game

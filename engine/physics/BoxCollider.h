// A box-shaped collision volume on an object: hit by ray tests on its object's layer, or, as a
// trigger, reporting the bodies that enter and leave it. The box follows the object's transform.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/physics/OrientedBox.h"

namespace engine {

class BoxCollider : public Component {
 public:
  Vector3 center;                 // in the object's local space
  Vector3 size = Vector3::One();  // in the object's local space
  bool isTrigger = false;         // a trigger is passed through by rays and reports what enters it

  // The box as it stands in the world now.
  OrientedBox WorldBox() const { return OrientedBox::Of(GetTransform(), center, size); }
  // The world position of the box's centre.
  Vector3 WorldCenter() const;
  // The edge lengths in the world: size times the object's lossy scale, without sign.
  Vector3 WorldSize() const;
  // Whether the world point lies inside the box or on its surface.
  bool ContainsPoint(const Vector3& worldPoint) const { return WorldBox().Contains(worldPoint); }

 protected:
  // The world's trigger pass starts with its first collider.
  void OnCreate() override;
};

}  // namespace engine

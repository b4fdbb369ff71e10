// Registers the physics module's components with the type registry.
#include "engine/physics/PhysicsTypes.h"

#include "engine/core/CoreTypes.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"

namespace engine {

// Registers the core types first, then both box colliders, tying each field name to the member it
// stands for.
void RegisterPhysicsTypes(TypeRegistry& registry) {
  RegisterCoreTypes(registry);
  // The quoted names are independent of the C++ ones: renaming a member leaves them as they are.
  registry.Register<BoxCollider>("BoxCollider")
      .Field("center", &BoxCollider::center)
      .Field("size", &BoxCollider::size)
      .Field("isTrigger", &BoxCollider::isTrigger);
  registry.Register<BoxCollider2D>("BoxCollider2D")
      .Field("offset", &BoxCollider2D::offset)
      .Field("size", &BoxCollider2D::size)
      .Field("isTrigger", &BoxCollider2D::isTrigger);
}

}  // namespace engine

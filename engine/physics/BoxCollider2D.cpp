// A box-shaped 2D trigger or body in the canvas plane.
#include "engine/physics/BoxCollider2D.h"

#include "engine/core/World.h"
#include "engine/physics/TriggerSystem.h"

namespace engine {

void BoxCollider2D::OnCreate() { GetWorld().Module<TriggerSystem>(); }

}  // namespace engine

// Registers the animation module's components with the type registry.
#include "engine/anim/AnimTypes.h"

#include "engine/anim/Animator.h"
#include "engine/core/CoreTypes.h"
#include "engine/core/TypeBuilder.h"

namespace engine {

void RegisterAnimTypes(TypeRegistry& registry) {
  // The core types are registered first, so a caller needs only this one call for both.
  RegisterCoreTypes(registry);
  // The cast on Play selects the overload that takes just a name, because the method's bare name
  // does not say which one is meant.
  registry.Register<Animator>("Animator")
      .Field("controller", &Animator::controller)
      .Field("speed", &Animator::speed)
      .Operation("SetTrigger", &Animator::SetTrigger)
      .Operation("ResetTrigger", &Animator::ResetTrigger)
      .Operation("Play", static_cast<void (Animator::*)(std::string_view)>(&Animator::Play));
}

}  // namespace engine

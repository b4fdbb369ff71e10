// Registers the input module's components with the type registry.
#include "engine/input/InputTypes.h"

#include "engine/core/CoreTypes.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/KeyboardDirections.h"
#include "engine/input/SwipeGesture.h"

namespace engine {

// Pairs the text names of the two input components and their public fields with the members behind
// them, after registering the core types. Private drag state such as the swipe's phase and start
// point is left out of the registry.
void RegisterInputTypes(TypeRegistry& registry) {
  RegisterCoreTypes(registry);
  registry.Register<SwipeGesture>("SwipeGesture")
      .Field("minimumDistance", &SwipeGesture::minimumDistance)
      .Field("maximumDuration", &SwipeGesture::maximumDuration)
      .Field("acceptMouse", &SwipeGesture::acceptMouse)
      .Field("swiped", &SwipeGesture::swiped);
  registry.Register<KeyboardDirections>("KeyboardDirections").Field("pressed", &KeyboardDirections::pressed);
}

}  // namespace engine

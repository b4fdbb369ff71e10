// Asking a component for its type through the type registry: a walk along the registered bases,
// much cheaper than dynamic_cast in the per-frame layout pass.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

// The component as a T when its registered type is T or derives from it, else none.
template <class T>
T* ComponentAs(Component* component) {
  if (component == nullptr || !component->GetTypeInfo().IsA(TypeOf<T>())) return nullptr;
  return static_cast<T*>(component);
}

template <class T>
const T* ComponentAs(const Component* component) {
  if (component == nullptr || !component->GetTypeInfo().IsA(TypeOf<T>())) return nullptr;
  return static_cast<const T*>(component);
}

}  // namespace engine

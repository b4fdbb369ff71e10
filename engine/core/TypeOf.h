// TypeOf<T>(): the registered type of a component class, without the registry's weight, so the
// headers that every file includes stay light.
#pragma once

#include <cassert>

namespace engine {

class TypeInfo;
struct EnumInfo;

// The registered type of a C++ component class, filled in by TypeRegistry::Register.
template <class T>
struct TypeSlot {
  static inline const TypeInfo* info = nullptr;
};

template <class T>
const TypeInfo& TypeOf() {
  assert(TypeSlot<T>::info != nullptr && "component type used before it was registered");
  return *TypeSlot<T>::info;
}

template <class T>
bool IsRegistered() {
  return TypeSlot<T>::info != nullptr;
}

template <class E>
struct EnumSlot {
  static inline const EnumInfo* info = nullptr;
};

}  // namespace engine

// The type registry: every component type registers its name, base, fields and bindable
// operations once, so scene data can create and set it and the developer tools can look it up.
#pragma once

#include <cassert>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/TypeInfo.h"

namespace engine {

template <class T>
class TypeBuilder;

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

class TypeRegistry {
 public:
  static TypeRegistry& Instance();

  // Registers T under the name with its base type; fields and operations are added through the
  // builder in declared order. Registering a type again changes nothing.
  template <class T, class Base = Component>
  TypeBuilder<T> Register(std::string name);

  template <class E>
  void RegisterEnum(std::string name, std::initializer_list<std::pair<const char*, E>> values) {
    if (EnumSlot<E>::info != nullptr) return;
    auto info = std::make_unique<EnumInfo>();
    info->name = std::move(name);
    for (const auto& [valueName, value] : values) info->values.emplace_back(valueName, static_cast<int>(value));
    EnumSlot<E>::info = info.get();
    m_enums.push_back(std::move(info));
  }

  const TypeInfo* Find(std::string_view name) const;
  const EnumInfo* FindEnum(std::string_view name) const;
  std::vector<const TypeInfo*> Types() const;

  TypeInfo& AddType(std::string name, const TypeInfo* base);

 private:
  std::vector<std::unique_ptr<TypeInfo>> m_types;
  std::vector<std::unique_ptr<EnumInfo>> m_enums;
};

}  // namespace engine

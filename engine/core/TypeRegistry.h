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

#include "engine/core/ComponentFactory.h"
#include "engine/core/TypeOf.h"

namespace engine {

class Component;
class TypeInfo;
struct EnumInfo;

template <class T>
class TypeBuilder;

class TypeRegistry {
 public:
  static TypeRegistry& Instance();

  // Registers T under the name with its base type; fields and operations are added through the
  // builder in declared order. Registering a type again changes nothing.
  template <class T, class Base = Component>
  TypeBuilder<T> Register(std::string name);

  // Registers an enum's value names, in declared order; registering it again changes nothing.
  template <class E>
  void RegisterEnum(std::string name, std::initializer_list<std::pair<const char*, E>> values);

  const TypeInfo* Find(std::string_view name) const;
  const EnumInfo* FindEnum(std::string_view name) const;
  std::vector<const TypeInfo*> Types() const;

  // The records Register and RegisterEnum fill in; a type without a factory cannot be created.
  TypeInfo& AddType(std::string name, const TypeInfo* base, ComponentFactory factory = nullptr);
  EnumInfo& AddEnum(std::string name);

 private:
  TypeRegistry();
  ~TypeRegistry();

  std::vector<std::unique_ptr<TypeInfo>> m_types;
  std::vector<std::unique_ptr<EnumInfo>> m_enums;
};

}  // namespace engine

// Registers a component type's fields and bindable operations, in declared order:
//
//   registry.Register<Node>("Node")
//       .Field("isLevelGoal", &Node::isLevelGoal)
//       .Operation("Reveal", &Node::Reveal);
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/FieldCodec.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

namespace detail {

// A reader and writer for computing defaults: references read and write as none.
class NullFieldWriter : public FieldWriter {
 public:
  Value WriteObject(const Object*) override { return nullptr; }
  Value WriteComponent(const Component*) override { return nullptr; }
  Value WriteTemplate(const Object*) override { return nullptr; }
};

template <class P>
constexpr ArgumentKind ArgumentKindOf() {
  using Plain = std::remove_cvref_t<P>;
  if constexpr (std::is_same_v<Plain, bool>) return ArgumentKind::Bool;
  else if constexpr (std::is_same_v<Plain, int>) return ArgumentKind::Int;
  else if constexpr (std::is_same_v<Plain, float>) return ArgumentKind::Float;
  else if constexpr (std::is_same_v<Plain, std::string> || std::is_same_v<Plain, std::string_view>)
    return ArgumentKind::String;
  else if constexpr (std::is_same_v<Plain, Object*>) return ArgumentKind::Object;
  else static_assert(sizeof(P) == 0, "a bindable operation takes no argument or one bool, int, float, text or Object*");
}

template <class P>
decltype(auto) ArgumentValue(const Argument& argument) {
  using Plain = std::remove_cvref_t<P>;
  if constexpr (std::is_same_v<Plain, Object*>) return std::get<Ref<Object>>(argument).Get();
  else if constexpr (std::is_same_v<Plain, std::string_view>) return std::string_view(std::get<std::string>(argument));
  else return std::get<Plain>(argument);
}

}  // namespace detail

template <class T>
class TypeBuilder {
 public:
  // A builder for a type registered before does nothing.
  explicit TypeBuilder(TypeInfo* info) : m_info(info) {}

  template <class M>
  TypeBuilder& Field(std::string name, M T::*member) {
    if (m_info == nullptr) return *this;
    using Codec = FieldCodec<M>;
    FieldInfo field;
    field.name = std::move(name);
    field.type = Codec::kType;
    if constexpr (Codec::kType == FieldType::List) {
      field.elementType = Codec::kElementType;
      DescribeElement<typename Codec::Element>(field);
    } else {
      DescribeElement<Codec>(field);
    }
    field.read = [member](Component& c, const Value& v, FieldReader& reader, std::string& error) {
      return Codec::Read(v, static_cast<T&>(c).*member, reader, error);
    };
    field.write = [member](const Component& c, FieldWriter& writer) {
      return Codec::Write(static_cast<const T&>(c).*member, writer);
    };
    field.copy = [member](Component& dst, const Component& src, const FieldRemap& remap) {
      Codec::Copy(static_cast<T&>(dst).*member, static_cast<const T&>(src).*member, remap);
    };
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
      const T fresh;
      detail::NullFieldWriter writer;
      field.defaultValue = Codec::Write(fresh.*member, writer);
    }
    m_info->m_fields.push_back(std::move(field));
    return *this;
  }

  TypeBuilder& Operation(std::string name, void (T::*method)()) {
    return Add(std::move(name), ArgumentKind::None,
               [method](Component& c, const Argument&) { (static_cast<T&>(c).*method)(); });
  }

  template <class P>
  TypeBuilder& Operation(std::string name, void (T::*method)(P)) {
    return Add(std::move(name), detail::ArgumentKindOf<P>(), [method](Component& c, const Argument& a) {
      (static_cast<T&>(c).*method)(detail::ArgumentValue<P>(a));
    });
  }

 private:
  template <class Codec>
  static void DescribeElement(FieldInfo& field) {
    if constexpr (Codec::kType == FieldType::ComponentRef) field.componentType = Codec::ComponentType();
    if constexpr (Codec::kType == FieldType::Enum) field.enumInfo = Codec::Enum();
  }

  TypeBuilder& Add(std::string name, ArgumentKind kind, std::function<void(Component&, const Argument&)> call) {
    if (m_info == nullptr) return *this;
    m_info->m_operations.push_back({std::move(name), kind, std::move(call)});
    return *this;
  }

  TypeInfo* m_info;
};

template <class E>
void TypeRegistry::RegisterEnum(std::string name, std::initializer_list<std::pair<const char*, E>> values) {
  if (EnumSlot<E>::info != nullptr) return;
  auto info = std::make_unique<EnumInfo>();
  info->name = std::move(name);
  for (const auto& [valueName, value] : values) info->values.emplace_back(valueName, static_cast<int>(value));
  EnumSlot<E>::info = info.get();
  m_enums.push_back(std::move(info));
}

template <class T, class Base>
TypeBuilder<T> TypeRegistry::Register(std::string name) {
  static_assert(std::is_base_of_v<Component, T>, "a registered type derives from engine::Component");
  static_assert(std::is_base_of_v<Base, T>, "the named base is not a base of the type");
  if (TypeSlot<T>::info != nullptr) return TypeBuilder<T>(nullptr);
  const TypeInfo* base = nullptr;
  if constexpr (!std::is_same_v<T, Component>) {
    assert(TypeSlot<Base>::info != nullptr && "base type registered after its subclass");
    base = TypeSlot<Base>::info;
  }
  TypeInfo& info = AddType(std::move(name), base);
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T> &&
                !std::is_same_v<T, Component>) {
    info.m_factory = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
  }
  TypeSlot<T>::info = &info;
  return TypeBuilder<T>(&info);
}

}  // namespace engine

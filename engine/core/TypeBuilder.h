// Registers a component type's fields and bindable operations, in declared order:
//
//   registry.Register<Node>("Node")
//       .Field("isLevelGoal", &Node::isLevelGoal)
//       .Operation("Reveal", &Node::Reveal);
//
// Names are literals. A field's code is shared by every field of its member type: the field is
// reached at its distance from the component's Component part, measured once on a fresh component,
// the one that also gives the defaults of all the type's fields.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/FieldCodec.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

namespace detail {

// How fields of one member type read, write and copy, reached through the member's address: this
// code exists once per member type, however many component types have such a field.
struct MemberCodec {
  FieldType type;
  FieldType elementType;               // for lists
  void (*describe)(FieldInfo& field);  // fills in the component type or enum the field names
  bool (*read)(void* member, const Value& value, FieldReader& reader, std::string& error);
  Value (*write)(const void* member, FieldWriter& writer);
  void (*copy)(void* dst, const void* src, const FieldRemap& remap);
};

// The codec of member type M, as MemberCodecOf<M>::kCodec.
template <class M>
class MemberCodecOf {
  using Codec = FieldCodec<M>;

  template <class Element>
  static void DescribeElement(FieldInfo& field) {
    if constexpr (Element::kType == FieldType::ComponentRef) field.componentType = Element::ComponentType();
    if constexpr (Element::kType == FieldType::Enum) field.enumInfo = Element::Enum();
  }
  static void Describe(FieldInfo& field) {
    if constexpr (Codec::kType == FieldType::List) DescribeElement<typename Codec::Element>(field);
    else DescribeElement<Codec>(field);
  }
  static bool Read(void* member, const Value& value, FieldReader& reader, std::string& error) {
    return Codec::Read(value, *static_cast<M*>(member), reader, error);
  }
  static Value Write(const void* member, FieldWriter& writer) {
    return Codec::Write(*static_cast<const M*>(member), writer);
  }
  static void Copy(void* dst, const void* src, const FieldRemap& remap) {
    Codec::Copy(*static_cast<M*>(dst), *static_cast<const M*>(src), remap);
  }

  static constexpr FieldType ElementType() {
    if constexpr (Codec::kType == FieldType::List) return Codec::kElementType;
    else return FieldType::Int;
  }

 public:
  static constexpr MemberCodec kCodec = {Codec::kType, ElementType(), &Describe, &Read, &Write, &Copy};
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

// Whether the registry can create the type, and so read its fields' defaults from a fresh one.
template <class T>
inline constexpr bool kCreatable =
    std::is_default_constructible_v<T> && !std::is_abstract_v<T> && !std::is_same_v<T, Component>;

// The registry's factory for a type it can create.
template <class T>
std::unique_ptr<Component> Make() {
  return std::make_unique<T>();
}

// The type's factory, or none for a type the registry cannot create.
template <class T>
constexpr ComponentFactory FactoryOf() {
  if constexpr (kCreatable<T>) return &Make<T>;
  else return nullptr;
}

// The part of a type builder that does not depend on the component type, so it is compiled once.
class TypeBuilderBase {
 public:
  TypeBuilderBase(TypeBuilderBase&&) noexcept;
  ~TypeBuilderBase();

 protected:
  explicit TypeBuilderBase(TypeInfo* info);

  // The component the type's factory makes, made once for the first field that needs it.
  const Component& Fresh();
  // Adds a field that lies at the same place in every component of the type as `member` does in
  // `fresh`; its default is what `fresh` holds there.
  void AddMember(const char* name, const MemberCodec& codec, const Component& fresh, const void* member);
  // Adds a field of a type that cannot be created fresh: reached through `access`, with no default.
  void AddAccessed(const char* name, const MemberCodec& codec,
                   std::function<const void*(const Component&)> access);
  // Adds an operation whose call takes an argument already of `kind`.
  void AddOperation(const char* name, ArgumentKind kind,
                    std::function<void(Component&, const Argument&)> call);

  TypeInfo* m_info;                    // null for a type registered before: the builder does nothing
  std::unique_ptr<Component> m_fresh;  // see Fresh(); goes with the builder
};

}  // namespace detail

template <class T>
class TypeBuilder : public detail::TypeBuilderBase {
 public:
  // A builder for a type registered before does nothing.
  explicit TypeBuilder(TypeInfo* info) : TypeBuilderBase(info) {}

  // Adds a field set from scene data; its default is what a fresh component holds.
  template <class M>
  TypeBuilder& Field(const char* name, M T::*member) {
    if (m_info == nullptr) return *this;
    const detail::MemberCodec& codec = detail::MemberCodecOf<M>::kCodec;
    if constexpr (detail::kCreatable<T>) {
      const T& fresh = static_cast<const T&>(Fresh());
      AddMember(name, codec, fresh, &(fresh.*member));
    } else {
      AddAccessed(name, codec, [member](const Component& c) -> const void* {
        return &(static_cast<const T&>(c).*member);
      });
    }
    return *this;
  }

  // Adds an operation that events bind by name, taking no argument or one of a bindable kind.
  TypeBuilder& Operation(const char* name, void (T::*method)()) {
    if (m_info == nullptr) return *this;
    AddOperation(name, ArgumentKind::None,
                 [method](Component& c, const Argument&) { (static_cast<T&>(c).*method)(); });
    return *this;
  }

  template <class P>
  TypeBuilder& Operation(const char* name, void (T::*method)(P)) {
    if (m_info == nullptr) return *this;
    AddOperation(name, detail::ArgumentKindOf<P>(), [method](Component& c, const Argument& a) {
      (static_cast<T&>(c).*method)(detail::ArgumentValue<P>(a));
    });
    return *this;
  }
};

template <class E>
void TypeRegistry::RegisterEnum(std::string name, std::initializer_list<std::pair<const char*, E>> values) {
  if (EnumSlot<E>::info != nullptr) return;
  EnumInfo& info = AddEnum(std::move(name));
  for (const auto& [valueName, value] : values) info.values.emplace_back(valueName, static_cast<int>(value));
  EnumSlot<E>::info = &info;
}

template <class T, class Base>
TypeBuilder<T> TypeRegistry::Register(std::string name) {
  static_assert(std::is_base_of_v<Component, T>, "a registered type derives from engine::Component");
  static_assert(std::is_base_of_v<Base, T>, "the named base is not a base of the type");
  // A field lies at one distance from the Component part in every object of its type only when
  // Component is not a virtual base, which a static_cast down from it tells.
  static_assert(requires(Component* c) { static_cast<T*>(c); },
                "a registered type derives from engine::Component non-virtually");
  if (TypeSlot<T>::info != nullptr) return TypeBuilder<T>(nullptr);
  const TypeInfo* base = nullptr;
  if constexpr (!std::is_same_v<T, Component>) {
    assert(TypeSlot<Base>::info != nullptr && "base type registered after its subclass");
    base = TypeSlot<Base>::info;
  }
  TypeInfo& info = AddType(std::move(name), base, detail::FactoryOf<T>());
  TypeSlot<T>::info = &info;
  return TypeBuilder<T>(&info);
}

}  // namespace engine

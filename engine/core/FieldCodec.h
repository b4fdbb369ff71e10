// How each field type reads from and writes to a data value, and how it is copied when a
// template is instantiated (references into the template are remapped to the copy).
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Gives each type that can be a registered field the same static interface, chosen at compile time
// by specialisation: a kType tag, Read, Write, and Copy for instantiating templates. Plain values
// inherit assignment as their Copy, while object and component references, events and lists pass a
// FieldRemap along. A codec's Read returns false with a message in error and leaves the field
// unchanged when the data does not fit. The list codec is built on the codec of its element, so
// nested lists and lists of references follow from the same rules.
template <class T, class Enable = void>
struct FieldCodec {
  // The condition depends on T, so it fails only when a type without a specialisation is used, not
  // as soon as the header is included.
  static_assert(sizeof(T) == 0, "this member type cannot be a registered field");
};

namespace detail {

// The list must have exactly count entries, and out needs room for them. Entries before a bad one
// are already stored when this fails, so pass a scratch array and not the field itself.
bool ReadFloats(const Value& value, float* out, size_t count, std::string& error);
Value WriteFloats(const float* values, size_t count);
bool ReadArgument(const Value& value, Argument& argument, FieldReader& reader, std::string& error);
Value WriteArgument(const Argument& argument, FieldWriter& writer);

// Serves types whose value means the same in a template and in its copy, so the remap goes unused.
template <class T>
struct PlainCopy {
  static void Copy(T& dst, const T& src, const FieldRemap&) { dst = src; }
};

}  // namespace detail

template <>
struct FieldCodec<bool> : detail::PlainCopy<bool> {
  static constexpr FieldType kType = FieldType::Bool;
  static bool Read(const Value& v, bool& out, FieldReader&, std::string& error) {
    // Assignment binds tighter than the comma, so this stores the message and then returns false.
    // The same form is used by the codecs below.
    if (!v.is_boolean()) return error = "expected true or false", false;
    out = v.get<bool>();
    return true;
  }
  static Value Write(const bool& value, FieldWriter&) { return value; }
};

template <>
struct FieldCodec<int> : detail::PlainCopy<int> {
  static constexpr FieldType kType = FieldType::Int;
  static bool Read(const Value& v, int& out, FieldReader&, std::string& error) {
    // A value such as 1.0 is refused too, because the data holds it as a floating-point number.
    if (!v.is_number_integer()) return error = "expected a whole number", false;
    // Taken as a wider type first so the range can be tested before narrowing: 3000000000 is above
    // 2147483647 and gives an error instead of a wrapped int.
    const auto wide = v.get<long long>();
    if (wide < INT32_MIN || wide > INT32_MAX) return error = "whole number out of 32-bit range", false;
    out = static_cast<int>(wide);
    return true;
  }
  static Value Write(const int& value, FieldWriter&) { return value; }
};

template <>
struct FieldCodec<float> : detail::PlainCopy<float> {
  static constexpr FieldType kType = FieldType::Float;
  static bool Read(const Value& v, float& out, FieldReader&, std::string& error) {
    // Whole numbers pass as well, so 2 is as good as 2.0.
    if (!v.is_number()) return error = "expected a number", false;
    out = v.get<float>();
    return true;
  }
  static Value Write(const float& value, FieldWriter&) { return value; }
};

template <>
struct FieldCodec<double> : detail::PlainCopy<double> {
  static constexpr FieldType kType = FieldType::Double;
  static bool Read(const Value& v, double& out, FieldReader&, std::string& error) {
    if (!v.is_number()) return error = "expected a number", false;
    // Read straight as a double, since a detour through float would lose digits of a value like
    // 0.1.
    out = v.get<double>();
    return true;
  }
  static Value Write(const double& value, FieldWriter&) { return value; }
};

template <>
struct FieldCodec<std::string> : detail::PlainCopy<std::string> {
  static constexpr FieldType kType = FieldType::String;
  static bool Read(const Value& v, std::string& out, FieldReader&, std::string& error) {
    // Numbers are not turned into text: 12 has to be given as "12".
    if (!v.is_string()) return error = "expected a text", false;
    out = v.get<std::string>();
    return true;
  }
  static Value Write(const std::string& value, FieldWriter&) { return value; }
};

template <>
struct FieldCodec<Vector2> : detail::PlainCopy<Vector2> {
  static constexpr FieldType kType = FieldType::Vector2;
  static bool Read(const Value& v, Vector2& out, FieldReader&, std::string& error) {
    // Filled aside, so that [1, "x"] fails without having changed out.x.
    float f[2] = {};
    if (!detail::ReadFloats(v, f, 2, error)) return false;
    out = {f[0], f[1]};
    return true;
  }
  static Value Write(const Vector2& value, FieldWriter&) {
    const float f[2] = {value.x, value.y};
    return detail::WriteFloats(f, 2);
  }
};

template <>
struct FieldCodec<Vector3> : detail::PlainCopy<Vector3> {
  static constexpr FieldType kType = FieldType::Vector3;
  static bool Read(const Value& v, Vector3& out, FieldReader&, std::string& error) {
    float f[3] = {};
    // A list of two is an error; z is not filled in with 0.
    if (!detail::ReadFloats(v, f, 3, error)) return false;
    out = {f[0], f[1], f[2]};
    return true;
  }
  static Value Write(const Vector3& value, FieldWriter&) {
    const float f[3] = {value.x, value.y, value.z};
    return detail::WriteFloats(f, 3);
  }
};

// A rotation reads as Euler angles in degrees [x, y, z] or as a quaternion [x, y, z, w]; it is
// written as the quaternion, so a saved scene loads back exactly.
template <>
struct FieldCodec<Quaternion> : detail::PlainCopy<Quaternion> {
  static constexpr FieldType kType = FieldType::Quaternion;
  static bool Read(const Value& v, Quaternion& out, FieldReader&, std::string& error);
  static Value Write(const Quaternion& value, FieldWriter&) {
    // The scalar part w goes last, as Read expects. With four entries the list cannot be mistaken
    // for Euler angles.
    const float f[4] = {value.x, value.y, value.z, value.w};
    return detail::WriteFloats(f, 4);
  }
};

// A colour reads as [r, g, b], [r, g, b, a] (0..1) or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldCodec<Color> : detail::PlainCopy<Color> {
  static constexpr FieldType kType = FieldType::Color;
  static bool Read(const Value& v, Color& out, FieldReader&, std::string& error);
  static Value Write(const Color& value, FieldWriter&) {
    // Alpha is written even when it is 1, so a colour read as "#FF0000" comes out as [1, 0, 0, 1].
    const float f[4] = {value.r, value.g, value.b, value.a};
    return detail::WriteFloats(f, 4);
  }
};

// An enum reads by value name or by number, and is written by name.
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> : detail::PlainCopy<E> {
  static constexpr FieldType kType = FieldType::Enum;
  // Read and Write use the result without a null check, so the enum must be registered before a
  // field of its type is read or written.
  static const EnumInfo* Enum() {
    assert(EnumSlot<E>::info != nullptr && "enum field type used before its enum was registered");
    return EnumSlot<E>::info;
  }
  static bool Read(const Value& v, E& out, FieldReader&, std::string& error) {
    const EnumInfo* info = Enum();
    if (v.is_string()) {
      // A pointer is returned so that an unknown name, which gives null, stays distinct from a
      // name whose value is 0.
      const int* value = info->ValueOf(v.get<std::string>());
      if (value == nullptr) return error = "no value named \"" + v.get<std::string>() + "\" in " + info->name, false;
      out = static_cast<E>(*value);
      return true;
    }
    if (v.is_number_integer()) {
      const int number = v.get<int>();
      // Only numbers that have a name are taken, which keeps undeclared values from entering the
      // field through data.
      if (info->NameOf(number) == nullptr) return error = "no value " + std::to_string(number) + " in " + info->name, false;
      out = static_cast<E>(number);
      return true;
    }
    return error = "expected a value name of " + info->name, false;
  }
  static Value Write(const E& value, FieldWriter&) {
    const std::string* name = Enum()->NameOf(static_cast<int>(value));
    // A value without a registered name is written as its number.
    return name ? Value(*name) : Value(static_cast<int>(value));
  }
};

template <>
struct FieldCodec<Ref<Object>> {
  static constexpr FieldType kType = FieldType::ObjectRef;
  static bool Read(const Value& v, Ref<Object>& out, FieldReader& reader, std::string& error) {
    Object* object = nullptr;
    // Null is valid data for no reference: it skips the reader, and the null object then empties
    // the field.
    if (!v.is_null() && !reader.ReadObject(v, object, error)) return false;
    out.Reset(object);
    return true;
  }
  static Value Write(const Ref<Object>& value, FieldWriter& writer) { return writer.WriteObject(value.Get()); }
  static void Copy(Ref<Object>& dst, const Ref<Object>& src, const FieldRemap& remap) {
    dst.Reset(remap.Map(src.Get()));
  }
};

// A transform is stored as the object it belongs to, so Read, Write and Copy all go by way of that
// object and take the transform from it again.
template <>
struct FieldCodec<Ref<Transform>> {
  static constexpr FieldType kType = FieldType::TransformRef;
  static bool Read(const Value& v, Ref<Transform>& out, FieldReader& reader, std::string& error) {
    Object* object = nullptr;
    if (!v.is_null() && !reader.ReadObject(v, object, error)) return false;
    // The object is null when the data was null, so it is tested before its transform is asked
    // for.
    out.Reset(object ? &object->GetTransform() : nullptr);
    return true;
  }
  static Value Write(const Ref<Transform>& value, FieldWriter& writer) {
    return writer.WriteObject(value ? &value->GetObject() : nullptr);
  }
  static void Copy(Ref<Transform>& dst, const Ref<Transform>& src, const FieldRemap& remap) {
    // An empty source stays empty, and a mapping that yields null empties the reference instead of
    // being dereferenced.
    Object* mapped = src ? remap.Map(&src->GetObject()) : nullptr;
    dst.Reset(mapped ? &mapped->GetTransform() : nullptr);
  }
};

template <class C>
struct FieldCodec<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
  static constexpr FieldType kType = FieldType::ComponentRef;
  // The tag ComponentRef is the same for every C; this tells which component class the field
  // takes.
  static const TypeInfo* ComponentType() { return &TypeOf<C>(); }
  static bool Read(const Value& v, Ref<C>& out, FieldReader& reader, std::string& error) {
    Component* component = nullptr;
    if (!v.is_null() && !reader.ReadComponent(v, TypeOf<C>(), component, error)) return false;
    // The cast is unchecked and relies on ReadComponent having been asked for TypeOf<C>(). Null
    // passes through it as null.
    out.Reset(static_cast<C*>(component));
    return true;
  }
  static Value Write(const Ref<C>& value, FieldWriter& writer) { return writer.WriteComponent(value.Get()); }
  static void Copy(Ref<C>& dst, const Ref<C>& src, const FieldRemap& remap) {
    // Also unchecked: the remap has to answer a component of class C with one that is a C as well,
    // or with null.
    dst.Reset(static_cast<C*>(remap.Map(src.Get())));
  }
};

// Copied as it stands, unlike an object reference: an instance goes on naming the same template,
// and nothing is remapped.
template <>
struct FieldCodec<TemplateRef> : detail::PlainCopy<TemplateRef> {
  static constexpr FieldType kType = FieldType::TemplateRef;
  static bool Read(const Value& v, TemplateRef& out, FieldReader& reader, std::string& error) {
    Object* object = nullptr;
    if (!v.is_null() && !reader.ReadTemplate(v, object, error)) return false;
    out.object.Reset(object);
    return true;
  }
  static Value Write(const TemplateRef& value, FieldWriter& writer) { return writer.WriteTemplate(value.Get()); }
};

template <class Kind>
struct FieldCodec<AssetRef<Kind>> : detail::PlainCopy<AssetRef<Kind>> {
  static constexpr FieldType kType = FieldType::AssetRef;
  static bool Read(const Value& v, AssetRef<Kind>& out, FieldReader&, std::string& error) {
    // Null and an empty path both stand for no asset, and Write turns the empty path back into
    // null.
    if (v.is_null()) return out.path.clear(), true;
    if (!v.is_string()) {
      error = "expected the path of an asset (";
      // Names the expected kind through Kind::kKind, for example "expected the path of an asset
      // (audio clip)".
      error.append(Kind::kKind).append(")");
      return false;
    }
    // Only the path is stored. The asset is not looked up here, so a path to a file that does not
    // exist still reads successfully.
    out.path = v.get<std::string>();
    return true;
  }
  static Value Write(const AssetRef<Kind>& value, FieldWriter&) {
    return value.path.empty() ? Value(nullptr) : Value(value.path);
  }
};

// An event is a list of bindings: {"target": <component>, "operation": "Name", "argument": 1}.
template <>
struct FieldCodec<Event> {
  static constexpr FieldType kType = FieldType::Event;
  static bool Read(const Value& v, Event& out, FieldReader& reader, std::string& error);
  static Value Write(const Event& value, FieldWriter& writer);
  static void Copy(Event& dst, const Event& src, const FieldRemap& remap);
};

// Handles a list of any type that has its own codec and can be default-constructed. Read and Copy
// both build a new list and move it in at the end, so old items are replaced and not appended to.
template <class T>
struct FieldCodec<std::vector<T>> {
  using Element = FieldCodec<T>;
  static constexpr FieldType kType = FieldType::List;
  // Exposes the element's tag beside List, since kType alone does not tell what the list holds.
  static constexpr FieldType kElementType = Element::kType;
  static bool Read(const Value& v, std::vector<T>& out, FieldReader& reader, std::string& error) {
    if (!v.is_array()) return error = "expected a list", false;
    std::vector<T> items;
    items.reserve(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
      T item{};
      // One bad item rejects the whole list, and the items read so far are discarded with the
      // local vector.
      if (!Element::Read(v[i], item, reader, error)) {
        // The position is put in front on the way out, counted from zero, so a list of events can
        // report "item 2: binding 0: " followed by the cause.
        error = "item " + std::to_string(i) + ": " + error;
        return false;
      }
      items.push_back(std::move(item));
    }
    out = std::move(items);
    return true;
  }
  static Value Write(const std::vector<T>& value, FieldWriter& writer) {
    Value list = Value::array();
    // Items are written in order, and an empty vector gives an empty list, not null, which Read
    // would refuse.
    for (const T& item : value) list.push_back(Element::Write(item, writer));
    return list;
  }
  static void Copy(std::vector<T>& dst, const std::vector<T>& src, const FieldRemap& remap) {
    std::vector<T> copied;
    copied.reserve(src.size());
    for (size_t i = 0; i < src.size(); ++i) {
      T item{};
      // Goes through the element's codec instead of assigning the vector, because references
      // inside the items would otherwise still point into the template.
      Element::Copy(item, src[i], remap);
      copied.push_back(std::move(item));
    }
    dst = std::move(copied);
  }
};

}  // namespace engine

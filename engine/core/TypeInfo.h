// What the type registry knows of a component type: its name, base, fields in declared order and
// bindable operations; and the contexts through which fields read and write references.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Argument.h"
#include "engine/core/ComponentFactory.h"
#include "engine/core/Value.h"

namespace engine {

class Object;
class Component;
class TypeInfo;
namespace detail {
class TypeBuilderBase;
}

enum class FieldType {
  Bool, Int, Float, Double, String, Vector2, Vector3, Quaternion, Color, Enum,
  ObjectRef, TransformRef, ComponentRef, TemplateRef, AssetRef, Event, List
};
const char* FieldTypeName(FieldType type);

// Resolves the references a scene file names; the scene loader implements it.
class FieldReader {
 public:
  virtual ~FieldReader() = default;
  virtual bool ReadObject(const Value& value, Object*& object, std::string& error) = 0;
  virtual bool ReadComponent(const Value& value, const TypeInfo& wanted, Component*& component,
                             std::string& error) = 0;
  virtual bool ReadTemplate(const Value& value, Object*& templateObject, std::string& error) = 0;
};

// Names references for a scene file; the scene writer implements it.
class FieldWriter {
 public:
  virtual ~FieldWriter() = default;
  virtual Value WriteObject(const Object* object) = 0;
  virtual Value WriteComponent(const Component* component) = 0;
  virtual Value WriteTemplate(const Object* templateObject) = 0;
};

// Maps references inside a copied template to their copies; anything outside maps to itself.
class FieldRemap {
 public:
  virtual ~FieldRemap() = default;
  virtual Object* Map(Object* object) const = 0;
  virtual Component* Map(Component* component) const = 0;
};

struct EnumInfo {
  std::string name;
  std::vector<std::pair<std::string, int>> values;  // in declared order

  const std::string* NameOf(int value) const;
  const int* ValueOf(std::string_view valueName) const;
};

struct FieldInfo {
  std::string name;
  FieldType type = FieldType::Int;
  FieldType elementType = FieldType::Int;  // for lists
  const TypeInfo* componentType = nullptr;  // for component references and lists of them
  const EnumInfo* enumInfo = nullptr;       // for enums and lists of them
  Value defaultValue;                       // as a fresh component holds it
  std::function<bool(Component&, const Value&, FieldReader&, std::string&)> read;
  std::function<Value(const Component&, FieldWriter&)> write;
  std::function<void(Component&, const Component&, const FieldRemap&)> copy;
};

struct OperationInfo {
  std::string name;
  ArgumentKind argument = ArgumentKind::None;
  std::function<void(Component&, const Argument&)> call;  // argument already of `argument` kind
};

class TypeInfo {
 public:
  // A type without a factory cannot be created.
  TypeInfo(std::string name, const TypeInfo* base, ComponentFactory factory = nullptr)
      : m_name(std::move(name)), m_base(base), m_factory(factory) {}

  const std::string& Name() const { return m_name; }
  const TypeInfo* Base() const { return m_base; }
  bool IsA(const TypeInfo& other) const {
    for (const TypeInfo* type = this; type != nullptr; type = type->m_base) {
      if (type == &other) return true;
    }
    return false;
  }
  bool CanCreate() const { return m_factory != nullptr; }
  std::unique_ptr<Component> Create() const;

  // Own fields in declared order; AllFields() lists the base's first.
  const std::vector<FieldInfo>& Fields() const { return m_fields; }
  std::vector<const FieldInfo*> AllFields() const;
  const FieldInfo* FindField(std::string_view name) const;
  const OperationInfo* FindOperation(std::string_view name) const;
  std::vector<const OperationInfo*> AllOperations() const;

 private:
  friend class detail::TypeBuilderBase;
  friend class TypeRegistry;

  std::string m_name;
  const TypeInfo* m_base = nullptr;
  ComponentFactory m_factory = nullptr;
  std::vector<FieldInfo> m_fields;
  std::vector<OperationInfo> m_operations;
};

}  // namespace engine

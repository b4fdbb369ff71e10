// The type registry and what it knows of each type.
#include "engine/core/TypeRegistry.h"

#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"

namespace engine {

// Answers lookups over the registered component types and enums by plain linear search, and owns
// the records found. The registry allocates each record on its own, so references handed out by
// AddType and AddEnum stay good while later ones are appended. Looking up one field or operation
// climbs from a type through its bases, while the full lists start at the topmost base and work
// down.
const char* FieldTypeName(FieldType type) {
  switch (type) {
    case FieldType::Bool: return "bool";
    case FieldType::Int: return "int";
    case FieldType::Float: return "float";
    case FieldType::Double: return "double";
    case FieldType::String: return "string";
    case FieldType::Vector2: return "vector2";
    case FieldType::Vector3: return "vector3";
    case FieldType::Quaternion: return "rotation";
    case FieldType::Color: return "colour";
    case FieldType::Enum: return "enum";
    case FieldType::ObjectRef: return "object";
    case FieldType::TransformRef: return "transform";
    case FieldType::ComponentRef: return "component";
    case FieldType::TemplateRef: return "template";
    case FieldType::AssetRef: return "asset";
    case FieldType::Event: return "event";
    case FieldType::List: return "list";
  }
  return "unknown";
}

// Several names may share one value; the first declared is then returned, and a value without a
// name gives null.
const std::string* EnumInfo::NameOf(int value) const {
  for (const auto& [entryName, v] : values) {
    if (v == value) return &entryName;
  }
  return nullptr;
}

// Returns a pointer so that an entry with value 0 differs from an unknown name, which gives null.
const int* EnumInfo::ValueOf(std::string_view valueName) const {
  for (const auto& [entryName, v] : values) {
    if (entryName == valueName) return &v;
  }
  return nullptr;
}

std::unique_ptr<Component> TypeInfo::Create() const {
  return m_factory != nullptr ? m_factory() : nullptr;
}

// The pointers lead into each type's m_fields, so take the list after the fields are all added. A
// base with a and b and a derived type with c give a, b, c.
std::vector<const FieldInfo*> TypeInfo::AllFields() const {
  std::vector<const FieldInfo*> fields;
  if (m_base != nullptr) fields = m_base->AllFields();
  for (const FieldInfo& field : m_fields) fields.push_back(&field);
  return fields;
}

// The type's own fields are searched before its base's, so a field hides one of the same name
// further up; AllFields still lists both.
const FieldInfo* TypeInfo::FindField(std::string_view name) const {
  for (const TypeInfo* type = this; type != nullptr; type = type->m_base) {
    for (const FieldInfo& field : type->m_fields) {
      if (field.name == name) return &field;
    }
  }
  return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view name) const {
  for (const TypeInfo* type = this; type != nullptr; type = type->m_base) {
    for (const OperationInfo& operation : type->m_operations) {
      if (operation.name == name) return &operation;
    }
  }
  return nullptr;
}

std::vector<const OperationInfo*> TypeInfo::AllOperations() const {
  std::vector<const OperationInfo*> operations;
  if (m_base != nullptr) operations = m_base->AllOperations();
  for (const OperationInfo& operation : m_operations) operations.push_back(&operation);
  return operations;
}

// Defined here because the header only declares TypeInfo and EnumInfo, and destroying the
// unique_ptrs needs the whole types.
TypeRegistry::TypeRegistry() = default;
TypeRegistry::~TypeRegistry() = default;

TypeRegistry& TypeRegistry::Instance() {
  static TypeRegistry registry;
  return registry;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  for (const auto& type : m_types) {
    if (type->Name() == name) return type.get();
  }
  return nullptr;
}

const EnumInfo* TypeRegistry::FindEnum(std::string_view name) const {
  for (const auto& info : m_enums) {
    if (info->name == name) return info.get();
  }
  return nullptr;
}

std::vector<const TypeInfo*> TypeRegistry::Types() const {
  std::vector<const TypeInfo*> types;
  for (const auto& type : m_types) types.push_back(type.get());
  return types;
}

TypeInfo& TypeRegistry::AddType(std::string name, const TypeInfo* base, ComponentFactory factory) {
  m_types.push_back(std::make_unique<TypeInfo>(std::move(name), base, factory));
  return *m_types.back();
}

EnumInfo& TypeRegistry::AddEnum(std::string name) {
  m_enums.push_back(std::make_unique<EnumInfo>());
  m_enums.back()->name = std::move(name);
  return *m_enums.back();
}

}  // namespace engine

// Reflection by name over the type registry.
#include "engine/core/Reflection.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

// Looks up operations and fields by name in the component's type information and runs the function
// registered with each. Failures are reported differently: calls log a warning, setting a field
// fills the error text, and reading an unknown field gives a default Value.
bool CallOperation(Component& component, std::string_view operation, const Argument& argument) {
  const OperationInfo* info = component.GetTypeInfo().FindOperation(operation);
  if (info == nullptr) {
    Log::Warning("No operation \"", operation, "\" on ", &component);
    return false;
  }
  Argument converted;
  // Conversion fills a separate argument and must succeed before the operation runs, so a mismatch
  // leaves the component untouched.
  if (!ConvertArgument(argument, info->argument, converted)) {
    Log::Warning("Operation ", &component, ".", operation, " takes ", ArgumentKindName(info->argument),
                 ", not the argument given");
    return false;
  }
  info->call(component, converted);
  return true;
}

Component* FindComponentByTypeName(const Object& object, std::string_view typeName) {
  const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
  // An unregistered type name and an object without that component both give nullptr.
  return type ? object.GetComponent(*type) : nullptr;
}

bool SetField(Component& component, std::string_view field, const Value& value, FieldReader& reader,
              std::string& error) {
  const FieldInfo* info = component.GetTypeInfo().FindField(field);
  if (info == nullptr) {
    error = "no field \"" + std::string(field) + "\" on " + component.GetTypeInfo().Name();
    return false;
  }
  // From here the field's own reader decides success and is handed the error text to fill.
  return info->read(component, value, reader, error);
}

Value GetField(const Component& component, std::string_view field, FieldWriter& writer) {
  const FieldInfo* info = component.GetTypeInfo().FindField(field);
  return info ? info->write(component, writer) : Value();
}

Value FieldsAsValue(const Component& component, FieldWriter& writer) {
  // Starting as an object means a component without fields gives an empty object.
  Value fields = Value::object();
  for (const FieldInfo* info : component.GetTypeInfo().AllFields()) {
    fields[info->name] = info->write(component, writer);
  }
  return fields;
}

}  // namespace engine

// Reflection by name: look a component type up, call an operation, read or set a field, for the
// developer tools, the headless runner and scene data.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Argument.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/Value.h"

namespace engine {

class Component;
class Object;

// Calls the named operation with the argument converted to the kind it takes. Returns false, with
// one warning, when there is no such operation or the argument does not fit.
bool CallOperation(Component& component, std::string_view operation, const Argument& argument = {});

// The first component of the object whose type is named so (or derives from it), or none.
Component* FindComponentByTypeName(const Object& object, std::string_view typeName);

// Sets a field from a data value; references resolve through the reader. On failure the field
// keeps its value and `error` says why.
bool SetField(Component& component, std::string_view field, const Value& value, FieldReader& reader,
              std::string& error);

// A field's value as data; references are written through the writer.
Value GetField(const Component& component, std::string_view field, FieldWriter& writer);

// Every registered field of the component as one data object, in declared order of names.
Value FieldsAsValue(const Component& component, FieldWriter& writer);

}  // namespace engine

// How the field types that need more than a line read from and write to data values.
#include "engine/core/FieldCodec.h"

#include <cstdlib>

namespace engine {
namespace detail {

// Translates between data values and the larger field types: number lists, event arguments,
// rotations, colours and events. The codecs gather their result in locals and assign it at the
// end, so a failed read leaves the field as it was and puts the reason in error. Objects and
// components are resolved through the reader, the writer or the remap that the caller passes in.
bool ReadFloats(const Value& value, float* out, size_t count, std::string& error) {
  if (!value.is_array() || value.size() != count) {
    error = "expected a list of " + std::to_string(count) + " numbers";
    return false;
  }
  for (size_t i = 0; i < count; ++i) {
    if (!value[i].is_number()) {
      error = "expected a list of " + std::to_string(count) + " numbers";
      return false;
    }
    out[i] = value[i].get<float>();
  }
  return true;
}

Value WriteFloats(const float* values, size_t count) {
  Value list = Value::array();
  for (size_t i = 0; i < count; ++i) list.push_back(values[i]);
  return list;
}

bool ReadArgument(const Value& value, Argument& argument, FieldReader& reader, std::string& error) {
  // The order of the tests matters: an integer also passes is_number, so it has to be caught first
  // for 3 to stay an int while 3.5 becomes a float.
  if (value.is_null()) argument = std::monostate{};
  else if (value.is_boolean()) argument = value.get<bool>();
  else if (value.is_number_integer()) argument = value.get<int>();
  else if (value.is_number()) argument = value.get<float>();
  else if (value.is_string()) argument = value.get<std::string>();
  else if (value.is_object()) {
    Object* object = nullptr;
    if (!reader.ReadObject(value, object, error)) return false;
    argument = Ref<Object>(object);
  } else {
    error = "an argument is a bool, a number, a text or an object";
    return false;
  }
  return true;
}

Value WriteArgument(const Argument& argument, FieldWriter& writer) {
  if (const bool* b = std::get_if<bool>(&argument)) return *b;
  if (const int* i = std::get_if<int>(&argument)) return *i;
  if (const float* f = std::get_if<float>(&argument)) return *f;
  if (const std::string* s = std::get_if<std::string>(&argument)) return *s;
  if (const Ref<Object>* o = std::get_if<Ref<Object>>(&argument)) return writer.WriteObject(o->Get());
  // Reached only when there is no argument; ReadArgument turns the null back into that.
  return nullptr;
}

}  // namespace detail

bool FieldCodec<Quaternion>::Read(const Value& v, Quaternion& out, FieldReader&, std::string& error) {
  float f[4] = {};
  // The length picks the form: three numbers are Euler angles, and everything else has to pass as
  // four numbers.
  if (v.is_array() && v.size() == 3) {
    if (!detail::ReadFloats(v, f, 3, error)) return false;
    out = Quaternion::Euler(f[0], f[1], f[2]);
    return true;
  }
  if (!detail::ReadFloats(v, f, 4, error)) {
    // Replaces the message from ReadFloats, which would mention only the list of four.
    error = "expected Euler angles [x, y, z] or a quaternion [x, y, z, w]";
    return false;
  }
  // Data typed by hand need not have unit length: [0, 0, 0, 2] becomes [0, 0, 0, 1].
  out = Quaternion{f[0], f[1], f[2], f[3]}.Normalized();
  return true;
}

namespace {

bool ParseHexColour(const std::string& text, Color& out) {
  // The lengths include the '#', so they stand for six or eight digits.
  if (text.size() != 7 && text.size() != 9) return false;
  if (text[0] != '#') return false;
  char* end = nullptr;
  const unsigned long value = std::strtoul(text.c_str() + 1, &end, 16);
  // strtoul stops at the first character it cannot use, so "#12G456" ends at the G, short of the
  // text's end, and is refused.
  if (end != text.c_str() + text.size()) return false;
  if (text.size() == 7) {
    out = Color::FromHex(static_cast<uint32_t>(value));
  } else {
    // Alpha is the lowest byte: "#FF000080" shifts down to FF0000 for the colour, and 80 gives 128
    // / 255, about 0.5.
    out = Color::FromHex(static_cast<uint32_t>(value >> 8), static_cast<float>(value & 0xFF) / 255.0f);
  }
  return true;
}

}  // namespace

bool FieldCodec<Color>::Read(const Value& v, Color& out, FieldReader&, std::string& error) {
  if (v.is_string()) {
    if (ParseHexColour(v.get<std::string>(), out)) return true;
    error = "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"";
    return false;
  }
  // Alpha starts at 1, so a list of three numbers gives an opaque colour.
  float f[4] = {0, 0, 0, 1};
  if (v.is_array() && v.size() == 3) {
    if (!detail::ReadFloats(v, f, 3, error)) return false;
  } else if (!detail::ReadFloats(v, f, 4, error)) {
    error = "expected a colour [r, g, b], [r, g, b, a] or \"#RRGGBB\"";
    return false;
  }
  out = Color{f[0], f[1], f[2], f[3]};
  return true;
}

bool FieldCodec<Event>::Read(const Value& v, Event& out, FieldReader& reader, std::string& error) {
  Event event;
  if (v.is_null()) return out = std::move(event), true;
  if (!v.is_array()) return error = "expected a list of bindings", false;
  for (size_t i = 0; i < v.size(); ++i) {
    const Value& item = v[i];
    const std::string where = "binding " + std::to_string(i) + ": ";
    if (!item.is_object() || !item.contains("operation") || !item["operation"].is_string() ||
        !item.contains("target")) {
      error = where + "expected {\"target\": ..., \"operation\": \"Name\"}";
      return false;
    }
    EventBinding binding;
    Component* target = nullptr;
    // The base type is requested because a binding may target any component. Whether the target
    // has the operation is found out only when the event is raised.
    if (!reader.ReadComponent(item["target"], TypeOf<Component>(), target, error)) {
      error = where + error;
      return false;
    }
    binding.target.Reset(target);
    binding.operation = item["operation"].get<std::string>();
    if (item.contains("argument") && !detail::ReadArgument(item["argument"], binding.argument, reader, error)) {
      error = where + error;
      return false;
    }
    event.AddBinding(std::move(binding));
  }
  // Replaces the whole event, so listeners that code had added to the field go as well.
  out = std::move(event);
  return true;
}

Value FieldCodec<Event>::Write(const Event& value, FieldWriter& writer) {
  Value list = Value::array();
  for (const EventBinding& binding : value.Bindings()) {
    Value item = Value::object();
    item["target"] = writer.WriteComponent(binding.target.Get());
    item["operation"] = binding.operation;
    // Without a constant the key is left out, so the binding loads back empty and again passes on
    // the runtime argument.
    if (!std::holds_alternative<std::monostate>(binding.argument)) {
      item["argument"] = detail::WriteArgument(binding.argument, writer);
    }
    list.push_back(std::move(item));
  }
  return list;
}

void FieldCodec<Event>::Copy(Event& dst, const Event& src, const FieldRemap& remap) {
  // Only bindings are carried over; each copy starts with its warned flag cleared and can warn for
  // itself.
  Event copied;
  for (const EventBinding& binding : src.Bindings()) {
    EventBinding copy;
    copy.target.Reset(remap.Map(binding.target.Get()));
    copy.operation = binding.operation;
    copy.argument = binding.argument;
    // A constant that is an object needs the remap too, or the copy's binding would hand over the
    // template's object.
    if (const Ref<Object>* object = std::get_if<Ref<Object>>(&binding.argument)) {
      copy.argument = Ref<Object>(remap.Map(object->Get()));
    }
    copied.AddBinding(std::move(copy));
  }
  dst = std::move(copied);
}

}  // namespace engine

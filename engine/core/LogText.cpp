// The text forms that log lines use.
#include "engine/core/LogText.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"
#include "engine/math/MathUtil.h"

namespace engine {
namespace {

// Turns values into the text that log lines are built from, and writes out control characters so
// text from data cannot break a line. Numbers and vectors go through the math helpers or the
// standard library, while objects and components print as a name followed by a type in
// parentheses. The pointer overloads read the destroyed flag, so they need null or memory that is
// still alive.
bool IsControl(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

// The second byte of a C1 control character (U+0080 to U+009F) after its lead byte 0xC2.
bool IsC1Control(std::string_view text, std::size_t i) {
  // The bound check comes before the second byte is read, so a lone 0xC2 at the end of the text is
  // kept as it is.
  return static_cast<unsigned char>(text[i]) == 0xC2 && i + 1 < text.size() &&
         static_cast<unsigned char>(text[i + 1]) >= 0x80 && static_cast<unsigned char>(text[i + 1]) <= 0x9F;
}

void AppendHex(std::string& out, unsigned value, int digits) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  // Highest digit first: 0x1B with two digits takes shift 4 for "1", then shift 0 for "B".
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out += kDigits[(value >> shift) & 0xF];
}

}  // namespace

std::string EscapeControlCharacters(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (IsC1Control(text, i)) {
      out += "\\u00";
      AppendHex(out, static_cast<unsigned char>(text[++i]), 2);
    } else if (!IsControl(byte)) {
      out += text[i];
    } else if (byte == '\n') {
      out += "\\n";
    } else if (byte == '\r') {
      out += "\\r";
    } else if (byte == '\t') {
      out += "\\t";
    } else {
      out += "\\x";
      AppendHex(out, byte, 2);
    }
  }
  return out;
}

std::string LogText(std::string_view text) { return std::string(text); }
std::string LogText(const char* text) { return text ? std::string(text) : std::string("null"); }
std::string LogText(const std::string& text) { return text; }
std::string LogText(char c) { return std::string(1, c); }
std::string LogText(bool value) { return value ? "True" : "False"; }
std::string LogText(float value) { return FormatNumber(value); }
std::string LogText(double value) { return FormatNumber(value); }
std::string LogText(long long value) { return std::to_string(value); }
std::string LogText(unsigned long long value) { return std::to_string(value); }
std::string LogText(const Vector2& value) { return ToString(value); }
std::string LogText(const Vector3& value) { return ToString(value); }

std::string LogText(const Object* object) {
  if (object == nullptr || object->IsDestroyed()) return "null";
  return object->Name() + " (Object)";
}
std::string LogText(Object* object) { return LogText(static_cast<const Object*>(object)); }

std::string LogText(const Component* component) {
  if (component == nullptr || component->IsDestroyed()) return "null";
  return component->Name() + " (" + component->GetTypeInfo().Name() + ")";
}

}  // namespace engine

// JSON parsing with error places, the scene-file layout and exact number forms.
#include "engine/scene/JsonText.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

#include "engine/math/MathUtil.h"

namespace engine {
namespace {

// Records the first syntax error of a second, validating pass; every other event is accepted.
class ErrorRecorder {
 public:
  using Json = Value;
  // Every handler except parse_error returns true, because a false makes the parser stop; the
  // values are dropped, as this pass is after the message alone.
  bool null() { return true; }
  bool boolean(bool) { return true; }
  bool number_integer(Json::number_integer_t) { return true; }
  bool number_unsigned(Json::number_unsigned_t) { return true; }
  bool number_float(Json::number_float_t, const Json::string_t&) { return true; }
  bool string(Json::string_t&) { return true; }
  bool binary(Json::binary_t&) { return true; }
  bool start_object(std::size_t) { return true; }
  bool key(Json::string_t&) { return true; }
  bool end_object() { return true; }
  bool start_array(std::size_t) { return true; }
  bool end_array() { return true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& failure) {
    message = failure.what();
    return false;
  }
  std::string message;
};

// "[json.exception.parse_error.101] parse error at line 3, column 7: x" -> "line 3, column 7: x".
std::string SyntaxErrorText(const std::string& message) {
  constexpr std::string_view kAt = "parse error at ";
  const size_t at = message.find(kAt);
  // A message without a place falls through to the text after "] ":
  // "[json.exception.out_of_range.406] number overflow parsing '1e999'" becomes "number overflow
  // parsing '1e999'".
  if (at != std::string::npos) return message.substr(at + kAt.size());
  const size_t bracket = message.find("] ");
  return bracket != std::string::npos ? message.substr(bracket + 2) : message;
}

// One line without indents. The replace handler turns bytes that are not UTF-8 into the
// replacement character, where the default handler would throw.
std::string Scalar(const OrderedValue& value) {
  return value.dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace);
}

constexpr size_t kLineWidth = 100;

// Lays a document out, working out each value's one-line form once, from its parts' forms.
class Layouter {
 public:
  // Fills m_compact for every value below the document. The map is keyed by address, so the
  // document must neither change nor move before Layout is done.
  explicit Layouter(const OrderedValue& document) { Compact(document); }

  // `column` is where the value starts on its line; `indent` is the indent of that line.
  void Layout(const OrderedValue& value, size_t column, size_t indent, std::string& out) {
    const std::string& compact = m_compact.at(&value);
    // Scalars and empty lists or objects are never broken up. For the others a value starting at
    // column 20 stays on the line with a form of 80 bytes and is split with 81.
    if (!value.is_structured() || value.empty() || column + compact.size() <= kLineWidth) {
      out += compact;
      return;
    }
    const std::string inner(indent + 2, ' ');
    out += value.is_array() ? "[\n" : "{\n";
    bool first = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
      if (!first) out += ",\n";
      first = false;
      out += inner;
      // The child's column includes its key: at indent 0 the inner indent is 2 and the text "id"
      // with quotes, colon and space adds 6, so the value starts at 8.
      size_t start = inner.size();
      if (value.is_object()) {
        const std::string keyText = Scalar(OrderedValue(it.key())) + ": ";
        out += keyText;
        start += keyText.size();
      }
      Layout(*it, start, inner.size(), out);
    }
    out += "\n" + std::string(indent, ' ') + (value.is_array() ? "]" : "}");
  }

 private:
  // Works from the leaves up, so each parent joins forms already made. The returned reference
  // stays good while the map grows, as unordered_map does not move its elements.
  const std::string& Compact(const OrderedValue& value) {
    std::string text;
    if (value.is_structured()) {
      text = value.is_array() ? "[" : "{";
      bool first = true;
      for (auto it = value.begin(); it != value.end(); ++it) {
        if (!first) text += ", ";
        first = false;
        if (value.is_object()) text += Scalar(OrderedValue(it.key())) + ": ";
        text += Compact(*it);
      }
      text += value.is_array() ? "]" : "}";
    } else {
      text = Scalar(value);
    }
    return m_compact[&value] = std::move(text);
  }

  std::unordered_map<const OrderedValue*, std::string> m_compact;
};

void ShortenNumber(Value& value) {
  const double stored = value.get<double>();
  const float asFloat = static_cast<float>(stored);
  // A double that no float equals exactly is left alone. 0.1f arrives as 0.10000000149011612 and
  // passes; the double 0.1 does not.
  if (!std::isfinite(asFloat) || static_cast<double>(asFloat) != stored) return;
  // Reading takes the double of the text and narrows it, so test exactly that path.
  const double shortest = std::strtod(FormatNumber(asFloat).c_str(), nullptr);
  if (static_cast<float>(shortest) == asFloat) value = shortest;
}

// Compares bits because == would call 0 and -0 equal, and the file has to give back the exact
// value.
bool SameBits(const Quaternion& a, const Quaternion& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

float Nudge(float value, int steps) {
  // The components of a unit quaternion lie within -1 to 1, so 2 and -2 are always beyond them and
  // give the direction of the step.
  if (steps > 0) return std::nextafter(value, 2.0f);
  if (steps < 0) return std::nextafter(value, -2.0f);
  return value;
}

// Searches the quaternions one float step away in each component for one that passes the test.
template <class Test>
bool FindNeighbour(const Quaternion& q, Test test, Quaternion& found) {
  // Tries 3 * 3 * 3 * 3 = 81 candidates, q itself among them; the first to pass wins, which makes
  // the result repeatable.
  for (int a = -1; a <= 1; ++a) {
    for (int b = -1; b <= 1; ++b) {
      for (int c = -1; c <= 1; ++c) {
        for (int d = -1; d <= 1; ++d) {
          const Quaternion candidate{Nudge(q.x, a), Nudge(q.y, b), Nudge(q.z, c), Nudge(q.w, d)};
          if (test(candidate)) return found = candidate, true;
        }
      }
    }
  }
  return false;
}

}  // namespace

bool ParseJson(std::string_view text, Value& out, std::string& error) {
  // With exceptions off, a fault gives a discarded value without a reason. The second pass below
  // fetches the reason, so valid text is parsed just once, and `out` changes only on success.
  Value parsed = Value::parse(text.begin(), text.end(), nullptr, false);
  if (!parsed.is_discarded()) {
    out = std::move(parsed);
    return true;
  }
  ErrorRecorder recorder;
  Value::sax_parse(text.begin(), text.end(), &recorder);
  error = recorder.message.empty() ? "not valid JSON" : SyntaxErrorText(recorder.message);
  return false;
}

std::string FormatJson(const OrderedValue& value) {
  std::string out;
  Layouter(value).Layout(value, 0, 0, out);
  return out + "\n";
}

void ShortenFloats(Value& value) {
  if (value.is_number_float()) {
    ShortenNumber(value);
  } else if (value.is_structured()) {
    // For an object this loop visits the member values; whole numbers fall through both branches
    // unchanged.
    for (Value& item : value) ShortenFloats(item);
  }
}

Quaternion RotationToWrite(const Quaternion& rotation) {
  // The usual case: normalising on reading changes no bit, so the rotation can be written as it
  // is.
  if (SameBits(rotation.Normalized(), rotation)) return rotation;
  Quaternion found;
  if (FindNeighbour(
          rotation, [&](const Quaternion& q) { return SameBits(q.Normalized(), rotation); }, found)) {
    return found;
  }
  // No neighbour reads back as the rotation itself, so take one that reads back as itself: the
  // value shifts by at most a float step per component now, and not again at later saves.
  if (FindNeighbour(
          rotation, [](const Quaternion& q) { return SameBits(q.Normalized(), q); }, found)) {
    return found;
  }
  return rotation;
}

}  // namespace engine

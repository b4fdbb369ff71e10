// A run of the headless game, from the command line or a JSON scenario file.
#include "apps/sim/Scenario.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace sim {
namespace {

// Turns text into a Scenario by two routes, command line options and a JSON file, which share
// ParseCallTarget and fill the same fields. The helpers return false on bad text, and the two
// public parsers turn that into a message; an empty optional means success. Parsing stops at the
// first mistake, and what was read before it stays in the scenario, so a caller should use the
// scenario only after success. Fields that are not given keep the value they came with. Lists are
// appended to in the order given and are not sorted here.
bool ParseDouble(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  // The end pointer must reach the end of the text, so "2.5x" fails although strtod reads 2.5 from
  // it. The comparison with 0 turns away negative numbers and also NaN, for which it is false.
  return !text.empty() && end == text.c_str() + text.size() && out >= 0;
}

// Takes digits only: a sign, a space or a fraction fails, and so does a number too large for 64
// bits. On failure out keeps its old value.
bool ParseUnsigned(const std::string& text, uint64_t& out) {
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size();
}

// "2.5:Up" -> at 2.5, value "Up".
bool SplitTimed(const std::string& text, double& at, std::string& value) {
  // Splits at the first colon, so the value may hold colons of its own.
  const size_t colon = text.find(':');
  if (colon == std::string::npos) return false;
  value = text.substr(colon + 1);
  return ParseDouble(text.substr(0, colon), at) && !value.empty();
}

// Tries the narrowest reading first, because each later one would accept the earlier ones' text:
// "3" becomes the int 3, "3.5" a double, "Up" stays text. A whole number too large for int, such
// as "3000000000", fails from_chars and becomes a double. Empty text stays an empty text.
engine::Value ArgumentFromText(const std::string& text) {
  if (text == "true") return true;
  if (text == "false") return false;
  int whole = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), whole);
  if (ec == std::errc() && ptr == text.data() + text.size()) return whole;
  char* end = nullptr;
  const double number = std::strtod(text.c_str(), &end);
  if (!text.empty() && end == text.c_str() + text.size()) return number;
  return text;
}

}  // namespace

// Works from the right, so object names may hold dots and the path may have several parts. In
// "Board/Board.UpdatePlayerNode" the last dot is at 11 and the last slash before it at 5, which
// gives the path "Board", the component of 11 - 5 - 1 = 5 characters "Board", and the operation
// after the dot. A slash at 0 would leave no object path and is refused. The call may be partly
// filled when this returns false.
bool ParseCallTarget(const std::string& text, TimedCall& call) {
  const size_t dot = text.rfind('.');
  const size_t slash = text.rfind('/', dot);
  if (dot == std::string::npos || slash == std::string::npos || slash == 0) return false;
  call.objectPath = text.substr(0, slash);
  call.component = text.substr(slash + 1, dot - slash - 1);
  call.operation = text.substr(dot + 1);
  return !call.component.empty() && !call.operation.empty();
}

// Options come in pairs, so the index moves twice per round. A repeated --frames or --seed
// replaces the earlier value, while inputs, calls and snapshots add up.
std::optional<std::string> ParseRunOptions(const std::vector<std::string>& options, Scenario& scenario) {
  for (size_t i = 0; i < options.size(); ++i) {
    const std::string& option = options[i];
    // Checked before the name is looked at, so an unknown option at the very end is reported as
    // lacking a value.
    if (i + 1 >= options.size()) return "option " + option + " needs a value";
    const std::string& value = options[++i];
    if (option == "--frames") {
      uint64_t frames = 0;
      if (!ParseUnsigned(value, frames)) return "--frames takes a whole number, not " + value;
      scenario.frames = frames;
    } else if (option == "--seconds") {
      double seconds = 0;
      if (!ParseDouble(value, seconds)) return "--seconds takes a number of seconds, not " + value;
      scenario.seconds = seconds;
    } else if (option == "--direction" || option == "--key" || option == "--click") {
      TimedInput input;
      input.kind = option == "--direction" ? TimedInput::Kind::Direction
                   : option == "--key"     ? TimedInput::Kind::Key
                                           : TimedInput::Kind::Click;
      if (!SplitTimed(value, input.at, input.value)) return option + " takes TIME:VALUE, not " + value;
      scenario.inputs.push_back(input);
    } else if (option == "--call") {
      TimedCall call;
      std::string target;
      if (!SplitTimed(value, call.at, target)) return "--call takes TIME:Object/Component.Operation[=ARG]";
      // The argument is cut off before the target is parsed, because it may hold dots and slashes
      // itself: in "A/B.Op=2.5" the last dot belongs to the number.
      const size_t equals = target.find('=');
      if (equals != std::string::npos) {
        call.argument = ArgumentFromText(target.substr(equals + 1));
        target = target.substr(0, equals);
      }
      if (!ParseCallTarget(target, call))
        return "--call takes TIME:Object/Component.Operation[=ARG], not " + value;
      scenario.calls.push_back(call);
    } else if (option == "--snapshot") {
      double at = 0;
      if (!ParseDouble(value, at)) return "--snapshot takes a number of seconds, not " + value;
      scenario.snapshots.push_back(at);
    } else if (option == "--store") {
      scenario.store = value;
    } else if (option == "--seed") {
      // Parsed straight into the scenario, which is fine because a failed parse leaves the seed as
      // it was.
      if (!ParseUnsigned(value, scenario.seed)) return "--seed takes a whole number, not " + value;
    } else if (option == "--data") {
      scenario.dataFolder = value;
    } else {
      return "unknown option " + option;
    }
  }
  return std::nullopt;
}

namespace {

// The type checks come before the reads they guard: a const JSON value must not be indexed with a
// missing key, and a get of the wrong type throws.
std::optional<std::string> ReadInputs(const engine::Value& list, Scenario& scenario) {
  if (!list.is_array()) return std::string("\"inputs\" is a list");
  for (size_t i = 0; i < list.size(); ++i) {
    const engine::Value& item = list[i];
    const std::string where = "inputs[" + std::to_string(i) + "]: ";
    if (!item.is_object() || !item.contains("at") || !item["at"].is_number() ||
        item["at"].get<double>() < 0) {
      return where + "needs \"at\": seconds";
    }
    TimedInput input;
    input.at = item["at"].get<double>();
    // The order must match TimedInput::Kind, because the index is cast to it: 0 is Direction, 1 is
    // Key, 2 is Click.
    const char* kinds[] = {"direction", "key", "click"};
    int found = 0;
    for (int k = 0; k < 3; ++k) {
      if (item.contains(kinds[k]) && item[kinds[k]].is_string()) {
        input.kind = static_cast<TimedInput::Kind>(k);
        input.value = item[kinds[k]].get<std::string>();
        ++found;
      }
    }
    // Counts the matches instead of stopping at the first, so an entry with both a "key" and a
    // "click" text is refused rather than half used.
    if (found != 1) return where + "needs one of \"direction\", \"key\" or \"click\" with a text";
    scenario.inputs.push_back(input);
  }
  return std::nullopt;
}

std::optional<std::string> ReadCalls(const engine::Value& list, Scenario& scenario) {
  if (!list.is_array()) return std::string("\"calls\" is a list");
  for (size_t i = 0; i < list.size(); ++i) {
    const engine::Value& item = list[i];
    const std::string where = "calls[" + std::to_string(i) + "]: ";
    TimedCall call;
    // ParseCallTarget comes last in the chain, so it runs only once "call" is known to be a text;
    // it fills the call as a side effect of the check.
    if (!item.is_object() || !item.contains("at") || !item["at"].is_number() || !item.contains("call") ||
        !item["call"].is_string() || !ParseCallTarget(item["call"].get<std::string>(), call)) {
      return where + "needs \"at\": seconds and \"call\": \"Object/Component.Operation\"";
    }
    call.at = item["at"].get<double>();
    // Taken over as the JSON value it is, without the guessing that command line text needs: "3"
    // in quotes stays a text here. Without the key the argument is null.
    if (item.contains("argument")) call.argument = item["argument"];
    scenario.calls.push_back(call);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ParseScenarioFile(const std::string& path, Scenario& scenario) {
  std::ifstream file(path);
  if (!file) return "cannot read scenario " + path;
  std::stringstream text;
  text << file.rdbuf();
  // The last argument turns exceptions off, so malformed text comes back as a discarded value that
  // the next line can test.
  const engine::Value root = engine::Value::parse(text.str(), nullptr, false);
  if (root.is_discarded() || !root.is_object()) return path + ": not a JSON object";
  if (!root.contains("scene") || !root["scene"].is_string()) return path + ": needs \"scene\": name";
  scenario.scene = root["scene"].get<std::string>();
  if (root.contains("frames")) {
    // The unsigned test refuses negative numbers and also 60.0, which JSON reads as a
    // floating-point number.
    if (!root["frames"].is_number_unsigned()) return path + ": \"frames\" is a whole number";
    scenario.frames = root["frames"].get<uint64_t>();
  }
  if (root.contains("seconds")) {
    if (!root["seconds"].is_number() || root["seconds"].get<double>() < 0)
      return path + ": \"seconds\" is a number";
    scenario.seconds = root["seconds"].get<double>();
  }
  if (root.contains("seed")) {
    if (!root["seed"].is_number_unsigned()) return path + ": \"seed\" is a whole number";
    scenario.seed = root["seed"].get<uint64_t>();
  }
  if (root.contains("store")) {
    if (!root["store"].is_string()) return path + ": \"store\" is \"memory\" or a file path";
    scenario.store = root["store"].get<std::string>();
  }
  if (root.contains("inputs")) {
    if (auto error = ReadInputs(root["inputs"], scenario)) return path + ": " + *error;
  }
  if (root.contains("calls")) {
    if (auto error = ReadCalls(root["calls"], scenario)) return path + ": " + *error;
  }
  if (root.contains("snapshots")) {
    const engine::Value& list = root["snapshots"];
    if (!list.is_array()) return path + ": \"snapshots\" is a list of seconds";
    for (const engine::Value& at : list) {
      if (!at.is_number() || at.get<double>() < 0) return path + ": \"snapshots\" is a list of seconds";
      scenario.snapshots.push_back(at.get<double>());
    }
  }
  return std::nullopt;
}

}  // namespace sim

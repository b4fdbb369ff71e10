// A run of the headless game, from the command line or a JSON scenario file.
#include "engine/scene/Scenario.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/scene/JsonText.h"

namespace engine {
namespace {

const std::string kSecondsRange = "from 0 to " + std::to_string(static_cast<uint64_t>(kMaxRunSeconds));
const std::string kFramesRange = "from 0 to " + std::to_string(kMaxRunFrames);

bool ParseSeconds(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return !text.empty() && end == text.c_str() + text.size() && IsRunSeconds(out);
}

bool ParseUnsigned(const std::string& text, uint64_t& out) {
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size();
}

bool ParseFrames(const std::string& text, uint64_t& out) {
  return ParseUnsigned(text, out) && out <= kMaxRunFrames;
}

// A JSON number that is a time or a duration the runner takes.
bool IsSecondsValue(const engine::Value& value) {
  return value.is_number() && IsRunSeconds(value.get<double>());
}

// "2.5:Up" -> at 2.5, value "Up".
bool SplitTimed(const std::string& text, double& at, std::string& value) {
  const size_t colon = text.find(':');
  if (colon == std::string::npos) return false;
  value = text.substr(colon + 1);
  return ParseSeconds(text.substr(0, colon), at) && !value.empty();
}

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

bool IsRunSeconds(double seconds) {
  return std::isfinite(seconds) && seconds >= 0 && seconds <= kMaxRunSeconds;
}

bool ParseCallTarget(const std::string& text, TimedCall& call) {
  const size_t dot = text.rfind('.');
  const size_t slash = text.rfind('/', dot);
  if (dot == std::string::npos || slash == std::string::npos || slash == 0) return false;
  call.objectPath = text.substr(0, slash);
  call.component = text.substr(slash + 1, dot - slash - 1);
  call.operation = text.substr(dot + 1);
  return !call.component.empty() && !call.operation.empty();
}

std::optional<std::string> ParseRunOptions(const std::vector<std::string>& options, Scenario& scenario) {
  for (size_t i = 0; i < options.size(); ++i) {
    const std::string& option = options[i];
    if (i + 1 >= options.size()) return "option " + option + " needs a value";
    const std::string& value = options[++i];
    if (option == "--frames") {
      uint64_t frames = 0;
      if (!ParseFrames(value, frames))
        return "--frames takes a whole number " + kFramesRange + ", not " + value;
      scenario.frames = frames;
    } else if (option == "--seconds") {
      double seconds = 0;
      if (!ParseSeconds(value, seconds))
        return "--seconds takes a number of seconds " + kSecondsRange + ", not " + value;
      scenario.seconds = seconds;
    } else if (option == "--direction" || option == "--key" || option == "--click") {
      TimedInput input;
      input.kind = option == "--direction" ? TimedInput::Kind::Direction
                   : option == "--key"     ? TimedInput::Kind::Key
                                           : TimedInput::Kind::Click;
      if (!SplitTimed(value, input.at, input.value))
        return option + " takes TIME:VALUE, TIME in seconds " + kSecondsRange + ", not " + value;
      scenario.inputs.push_back(input);
    } else if (option == "--call") {
      TimedCall call;
      std::string target;
      if (!SplitTimed(value, call.at, target))
        return "--call takes TIME:Object/Component.Operation[=ARG], TIME in seconds " + kSecondsRange +
               ", not " + value;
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
      if (!ParseSeconds(value, at))
        return "--snapshot takes a number of seconds " + kSecondsRange + ", not " + value;
      scenario.snapshots.push_back(at);
    } else if (option == "--store") {
      // An empty path would mean the player's own store, which a run must never write by accident.
      if (value.empty()) return "--store takes \"memory\" or a file path, not an empty text";
      scenario.store = value;
    } else if (option == "--seed") {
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

std::optional<std::string> ReadInputs(const engine::Value& list, Scenario& scenario) {
  if (!list.is_array()) return std::string("\"inputs\" is a list");
  for (size_t i = 0; i < list.size(); ++i) {
    const engine::Value& item = list[i];
    const std::string where = "inputs[" + std::to_string(i) + "]: ";
    if (!item.is_object() || !item.contains("at") || !IsSecondsValue(item["at"])) {
      return where + "needs \"at\": seconds " + kSecondsRange;
    }
    TimedInput input;
    input.at = item["at"].get<double>();
    const char* kinds[] = {"direction", "key", "click"};
    int found = 0;
    for (int k = 0; k < 3; ++k) {
      if (item.contains(kinds[k]) && item[kinds[k]].is_string()) {
        input.kind = static_cast<TimedInput::Kind>(k);
        input.value = item[kinds[k]].get<std::string>();
        ++found;
      }
    }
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
    if (!item.is_object() || !item.contains("at") || !IsSecondsValue(item["at"]) || !item.contains("call") ||
        !item["call"].is_string() || !ParseCallTarget(item["call"].get<std::string>(), call)) {
      return where + "needs \"at\": seconds " + kSecondsRange +
             " and \"call\": \"Object/Component.Operation\"";
    }
    call.at = item["at"].get<double>();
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
  engine::Value root;
  std::string syntax;
  if (!engine::ParseJson(text.str(), root, syntax)) return path + ": " + syntax;
  if (!root.is_object()) return path + ": not a JSON object";
  if (!root.contains("scene") || !root["scene"].is_string()) return path + ": needs \"scene\": name";
  scenario.scene = root["scene"].get<std::string>();
  if (root.contains("frames")) {
    if (!root["frames"].is_number_unsigned() || root["frames"].get<uint64_t>() > kMaxRunFrames)
      return path + ": \"frames\" is a whole number " + kFramesRange;
    scenario.frames = root["frames"].get<uint64_t>();
  }
  if (root.contains("seconds")) {
    if (!IsSecondsValue(root["seconds"]))
      return path + ": \"seconds\" is a number of seconds " + kSecondsRange;
    scenario.seconds = root["seconds"].get<double>();
  }
  if (root.contains("seed")) {
    if (!root["seed"].is_number_unsigned()) return path + ": \"seed\" is a whole number";
    scenario.seed = root["seed"].get<uint64_t>();
  }
  if (root.contains("store")) {
    if (!root["store"].is_string()) return path + ": \"store\" is \"memory\" or a file path";
    if (root["store"].get<std::string>().empty())
      return path + ": \"store\" is \"memory\" or a file path, not an empty text";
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
      if (!IsSecondsValue(at)) return path + ": \"snapshots\" is a list of seconds " + kSecondsRange;
      scenario.snapshots.push_back(at.get<double>());
    }
  }
  return std::nullopt;
}

}  // namespace engine

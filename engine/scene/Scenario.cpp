// A run of the headless game, from the command line or a JSON scenario file.
#include "engine/scene/Scenario.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/input/Key.h"
#include "engine/scene/JsonText.h"

namespace engine {
namespace {

// Fills a Scenario from command-line options or from a JSON file, and writes one back as JSON
// under the same keys. Both readers stop at the first fault and return its text, while no value
// means success; fields read before the fault stay set. What a source does not mention keeps the
// value the Scenario came in with, and inputs, calls and snapshots are appended to those already
// there. The small parsers and range texts at the top serve both readers, so limits and messages
// agree.
const std::string kSecondsRange = "from 0 to " + std::to_string(static_cast<uint64_t>(kMaxRunSeconds));
const std::string kFramesRange = "from 0 to " + std::to_string(kMaxRunFrames);

// The whole text must be a number, so "2.5s" fails. An empty text needs its own test: strtod stops
// where it started, which would pass as 0. strtod also takes "inf" and "nan", which IsRunSeconds
// refuses. `out` is written even when the result is false.
bool ParseSeconds(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return !text.empty() && end == text.c_str() + text.size() && IsRunSeconds(out);
}

// from_chars takes no leading space or sign here, so "+1" and "-1" fail, and a number beyond 64
// bits is reported through ec instead of wrapping round.
bool ParseUnsigned(const std::string& text, uint64_t& out) {
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size();
}

bool ParseFrames(const std::string& text, uint64_t& out) {
  return ParseUnsigned(text, out) && out <= kMaxRunFrames;
}

// A JSON number that is a time or a duration the runner takes.
bool IsSecondsValue(const engine::Value& value) {
  // The type is tested first because get<double>() throws on a text or a list.
  return value.is_number() && IsRunSeconds(value.get<double>());
}

// "2.5:Up" -> at 2.5, value "Up".
bool SplitTimed(const std::string& text, double& at, std::string& value) {
  // Splits at the first colon, so the value may hold colons of its own: "1:a:b" gives "a:b" at 1.
  const size_t colon = text.find(':');
  if (colon == std::string::npos) return false;
  value = text.substr(colon + 1);
  return ParseSeconds(text.substr(0, colon), at) && !value.empty();
}

// Tries the narrowest reading first, so the type depends on how the text is written: "3" is an
// int, "3.0" and "3000000000" (too large for a 32-bit int) are doubles, and "abc" stays text. An
// operation that tells whole numbers from fractions sees that difference.
engine::Value ArgumentFromText(const std::string& text) {
  if (text == "true") return true;
  if (text == "false") return false;
  int whole = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), whole);
  if (ec == std::errc() && ptr == text.data() + text.size()) return whole;
  char* end = nullptr;
  const double number = std::strtod(text.c_str(), &end);
  // An empty text, as from "--call 1:A/B.C=", must not count as the number 0, so it falls through
  // and is passed as an empty text.
  if (!text.empty() && end == text.c_str() + text.size()) return number;
  return text;
}

}  // namespace

// The one test of a time for both the command line and the JSON file. Both ends of the range are
// allowed.
bool IsRunSeconds(double seconds) {
  return std::isfinite(seconds) && seconds >= 0 && seconds <= kMaxRunSeconds;
}

// Works from the right: the last dot starts the operation and the nearest slash before it starts
// the component, so the object path may hold slashes and dots. "A/B.c/Door.Open" gives object
// "A/B.c", component "Door" and operation "Open". A slash at 0 would mean an empty object path.
// The call's fields may be written even when the result is false.
bool ParseCallTarget(const std::string& text, TimedCall& call) {
  const size_t dot = text.rfind('.');
  const size_t slash = text.rfind('/', dot);
  if (dot == std::string::npos || slash == std::string::npos || slash == 0) return false;
  call.objectPath = text.substr(0, slash);
  call.component = text.substr(slash + 1, dot - slash - 1);
  call.operation = text.substr(dot + 1);
  return !call.component.empty() && !call.operation.empty();
}

// Options come in pairs, and the text after an option is its value even if it starts with dashes.
// A repeated --frames, --seconds, --store, --seed or --data replaces the earlier one, while
// inputs, calls and snapshots add up.
std::optional<std::string> ParseRunOptions(const std::vector<std::string>& options, Scenario& scenario) {
  for (size_t i = 0; i < options.size(); ++i) {
    const std::string& option = options[i];
    // Tested before the name is looked at, so an unknown option in last place is reported as
    // lacking a value.
    if (i + 1 >= options.size()) return "option " + option + " needs a value";
    // Steps over the value, so the loop's own step lands on the next option.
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
      // The argument is cut off before ParseCallTarget, which looks for the last dot: in
      // "Door/Lock.Open=1.5" it would otherwise find the one inside 1.5. The first equals sign
      // counts, so an argument may contain more of them.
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

// A name's place in this table is its TouchPhase value; reading and writing both cast between the
// two, so the order must match the enum.
constexpr const char* kTouchPhases[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};

// The check for finite numbers comes after the narrowing to float, because a value such as 1e300
// is finite as a double but not as a float. `point` may already be changed when the result is
// false.
bool ReadPoint(const engine::Value& item, const char* name, Vector2& point) {
  if (!item.contains(name)) return false;
  const engine::Value& pair = item[name];
  if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number() || !pair[1].is_number()) return false;
  point = {pair[0].get<float>(), pair[1].get<float>()};
  return std::isfinite(point.x) && std::isfinite(point.y);
}

bool ReadFlag(const engine::Value& item, const char* name, bool& flag) {
  if (!item.contains(name) || !item[name].is_boolean()) return false;
  flag = item[name].get<bool>();
  return true;
}

// Only whole JSON numbers from 0 pass; 2.0 is refused because the parser holds it as a
// floating-point number.
bool ReadCode(const engine::Value& item, const char* name, int& code) {
  if (!item.contains(name) || !item[name].is_number_integer()) return false;
  code = item[name].get<int>();
  return code >= 0;
}

// A recorded event: {"frame": 3, "keyDown": "Up"}, "keyUp", {"pointer": [x, y], "down": true},
// {"touch": id, "phase": "Began", "position": [x, y]}, {"gamepadAxis": n, "value": v},
// {"gamepadButton": n, "down": true} or {"releaseAll": true}.
std::optional<std::string> ReadFrameInput(const engine::Value& item, FrameInput& input) {
  // The caller must have checked that "frame" exists, since indexing a constant JSON object by an
  // absent key is not allowed. Negative numbers and fractions are not unsigned, so they are
  // refused too.
  const engine::Value& frame = item["frame"];
  if (!frame.is_number_unsigned() || frame.get<uint64_t>() < 1 || frame.get<uint64_t>() > kMaxRunFrames)
    return "\"frame\" is a whole number " + std::string("from 1 to ") + std::to_string(kMaxRunFrames);
  input.frame = frame.get<uint64_t>();
  Input::Event& event = input.event;
  using Kind = Input::Event::Kind;
  // The kind comes from the first of its keys found, in the order tested here: an item with both
  // "keyDown" and "pointer" is a key event, and the pointer is ignored.
  for (const char* name : {"keyDown", "keyUp"}) {
    if (!item.contains(name)) continue;
    const Key key = item[name].is_string() ? KeyFromName(item[name].get<std::string>()) : Key::None;
    if (key == Key::None) return std::string("\"") + name + "\" names no key";
    event.kind = Kind::Key;
    event.code = static_cast<int>(key);
    event.down = std::string(name) == "keyDown";
    // Anything but a true here, even a number or a text, reads as no repeat and is not an error.
    event.repeat = item.contains("repeat") && item["repeat"] == true;
    return std::nullopt;
  }
  if (item.contains("pointer")) {
    event.kind = Kind::Pointer;
    if (ReadPoint(item, "pointer", event.position) && ReadFlag(item, "down", event.down)) return std::nullopt;
    return std::string("a pointer needs \"pointer\": [x, y] and \"down\": true or false");
  }
  if (item.contains("touch")) {
    event.kind = Kind::Touch;
    // A missing phase, one that is not text and an unknown name all end up at the table's end, so
    // one test below covers them. Searching for a std::string compares letters; two char pointers
    // would compare addresses.
    const auto phase =
        item.contains("phase") && item["phase"].is_string()
            ? std::find(std::begin(kTouchPhases), std::end(kTouchPhases), item["phase"].get<std::string>())
            : std::end(kTouchPhases);
    if (ReadCode(item, "touch", event.code) && phase != std::end(kTouchPhases) &&
        ReadPoint(item, "position", event.position)) {
      // The distance from the table's start is the enum value: "Ended" gives 3.
      event.phase = static_cast<TouchPhase>(phase - std::begin(kTouchPhases));
      return std::nullopt;
    }
    return std::string(
        "a touch needs \"touch\": id, \"phase\": Began|Moved|Stationary|Ended|Canceled and \"position\": [x, "
        "y]");
  }
  if (item.contains("gamepadAxis")) {
    event.kind = Kind::GamepadAxis;
    if (ReadCode(item, "gamepadAxis", event.code) && item.contains("value") && item["value"].is_number()) {
      event.value = item["value"].get<float>();
      return std::nullopt;
    }
    return std::string("a gamepad axis needs \"gamepadAxis\": number and \"value\": number");
  }
  if (item.contains("gamepadButton")) {
    event.kind = Kind::GamepadButton;
    if (ReadCode(item, "gamepadButton", event.code) && ReadFlag(item, "down", event.down))
      return std::nullopt;
    return std::string("a gamepad button needs \"gamepadButton\": number and \"down\": true or false");
  }
  // A "releaseAll" of false is no event, so it falls through to the error below.
  if (item.contains("releaseAll") && item["releaseAll"] == true) {
    event.kind = Kind::ReleaseAll;
    return std::nullopt;
  }
  return std::string(
      "a recorded input needs one of keyDown, keyUp, pointer, touch, gamepadAxis, gamepadButton, releaseAll");
}

// One list holds two forms: items with "frame" are recorded events and go to frameInputs, the rest
// are timed and go to inputs. Errors count from 0, so the second item is "inputs[1]".
std::optional<std::string> ReadInputs(const engine::Value& list, Scenario& scenario) {
  if (!list.is_array()) return std::string("\"inputs\" is a list");
  for (size_t i = 0; i < list.size(); ++i) {
    const engine::Value& item = list[i];
    const std::string where = "inputs[" + std::to_string(i) + "]: ";
    // "frame" decides the form by itself; an "at" beside it is ignored.
    if (item.is_object() && item.contains("frame")) {
      FrameInput input;
      if (auto error = ReadFrameInput(item, input)) return where + *error;
      scenario.frameInputs.push_back(input);
      continue;
    }
    if (!item.is_object() || !item.contains("at") || !IsSecondsValue(item["at"])) {
      return where + "needs \"at\": seconds " + kSecondsRange;
    }
    TimedInput input;
    input.at = item["at"].get<double>();
    // These names stand in the order of TimedInput::Kind, because the index is cast to the kind
    // below.
    const char* kinds[] = {"direction", "key", "click"};
    // Counting the matches refuses an item with both "key" and "click" (2) as well as one with
    // neither (0). A name whose value is not text does not count.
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
    // The tests run left to right, so each key is known to exist, with the right type, before its
    // value is read. The last one also fills in the call's object, component and operation.
    if (!item.is_object() || !item.contains("at") || !IsSecondsValue(item["at"]) || !item.contains("call") ||
        !item["call"].is_string() || !ParseCallTarget(item["call"].get<std::string>(), call)) {
      return where + "needs \"at\": seconds " + kSecondsRange +
             " and \"call\": \"Object/Component.Operation\"";
    }
    call.at = item["at"].get<double>();
    // The argument is taken as the JSON value it is, with no guessing from text as on the command
    // line, so the text "3" stays text. An equals sign in "call" is not split off either.
    if (item.contains("argument")) call.argument = item["argument"];
    scenario.calls.push_back(call);
  }
  return std::nullopt;
}

// "steps": [[seconds, count], ...]: each frame's duration, runs of equal ones together.
std::optional<std::string> ReadSteps(const engine::Value& list, Scenario& scenario) {
  const std::string form = "\"steps\" is a list of [seconds, count] with seconds from 0 to " +
                           std::to_string(Time::kMaxFrameDuration) + " and a count from 1";
  if (!list.is_array()) return form;
  uint64_t total = 0;
  for (const engine::Value& run : list) {
    // The count must be written as a whole number without a minus sign; 3.0 is refused.
    if (!run.is_array() || run.size() != 2 || !run[0].is_number() || !run[1].is_number_unsigned())
      return form;
    const double seconds = run[0].get<double>();
    const uint64_t count = run[1].get<uint64_t>();
    if (!(seconds >= 0 && seconds <= Time::kMaxFrameDuration) || count < 1) return form;
    total += count;
    if (total > kMaxRunFrames) return "\"steps\" make more than " + std::to_string(kMaxRunFrames) + " frames";
    // Runs are unpacked to one entry per frame: [[0.5, 2], [0.25, 1]] becomes 0.5, 0.5, 0.25.
    // StepsValue packs them again.
    scenario.frameSeconds.insert(scenario.frameSeconds.end(), count, static_cast<float>(seconds));
  }
  return std::nullopt;
}

// The shape is built aside and stored only once it has passed the checks, so a faulty "screen"
// leaves the scenario's own as it was.
std::optional<std::string> ReadScreen(const engine::Value& screen, Scenario& scenario) {
  const std::string form = "\"screen\" is {\"width\": pixels, \"height\": pixels, \"pixelRatio\": number}";
  if (!screen.is_object() || !screen.contains("width") || !screen.contains("height")) return form;
  const engine::Value& width = screen["width"];
  const engine::Value& height = screen["height"];
  if (!width.is_number_unsigned() || !height.is_number_unsigned()) return form;
  // The pixel ratio is the one part that may be left out, and is then 1.
  ScenarioScreen shape{width.get<int>(), height.get<int>(), 1};
  if (screen.contains("pixelRatio")) {
    if (!screen["pixelRatio"].is_number()) return form;
    shape.pixelRatio = screen["pixelRatio"].get<float>();
  }
  constexpr int kLargest = 16384;
  // The ratio's lower end is open and its upper end closed: 0 is refused, 16 is accepted.
  if (shape.width < 1 || shape.height < 1 || shape.width > kLargest || shape.height > kLargest ||
      !(shape.pixelRatio > 0 && shape.pixelRatio <= 16))
    return form + ", sizes from 1 to " + std::to_string(kLargest);
  scenario.screen = shape;
  return std::nullopt;
}

// All four parts are required, since a clock restored in part would mix two moments. Like the
// screen, it is stored only when complete.
std::optional<std::string> ReadClock(const engine::Value& clock, Scenario& scenario) {
  const std::string form =
      "\"clock\" is {\"gameTime\", \"realTime\", \"timeScale\", \"fixedCarry\"}: seconds from 0, a scale "
      "from 0";
  if (!clock.is_object()) return form;
  World::Clock read;
  // Pairs each key with the field it fills, so the three doubles share one set of checks; the time
  // scale is a float with its own limit and is read apart.
  for (auto [name, field] : {std::pair{"gameTime", &read.gameTime}, std::pair{"realTime", &read.realTime},
                             std::pair{"fixedCarry", &read.fixedCarry}}) {
    if (!clock.contains(name) || !clock[name].is_number()) return form;
    *field = clock[name].get<double>();
    if (!(*field >= 0 && *field < 1e12)) return form;
  }
  if (!clock.contains("timeScale") || !clock["timeScale"].is_number()) return form;
  read.timeScale = clock["timeScale"].get<float>();
  // A scale of 0, a stopped game, is allowed. The carry must be less than one fixed step.
  if (!(read.timeScale >= 0 && read.timeScale < 1e6f) || read.fixedCarry >= Time::kFixedStep) return form;
  scenario.clock = read;
  return std::nullopt;
}

// The list must have as many numbers as the generator's state. They are whole 64-bit values, read
// without passing through a double, which would lose the low digits of large ones.
std::optional<std::string> ReadRandom(const engine::Value& random, Scenario& scenario) {
  const std::string form = "\"random\" is four whole numbers, not all 0";
  Random::State state{};
  if (!random.is_array() || random.size() != state.size()) return form;
  for (size_t i = 0; i < state.size(); ++i) {
    if (!random[i].is_number_unsigned()) return form;
    state[i] = random[i].get<uint64_t>();
  }
  if (state == Random::State{}) return form;
  scenario.random = state;
  return std::nullopt;
}

// Values keep their JSON type, number or text; true, false, null, lists and objects are refused.
// Pairs before a faulty one have already been added.
std::optional<std::string> ReadPreferences(const engine::Value& preferences, Scenario& scenario) {
  if (!preferences.is_object()) return std::string("\"preferences\" is an object of keys and values");
  for (const auto& [key, value] : preferences.items()) {
    if (key.empty() || !(value.is_number() || value.is_string()))
      return "\"preferences\": \"" + key + "\" needs a number or a text";
    scenario.preferences.emplace_back(key, value);
  }
  return std::nullopt;
}

}  // namespace

// "scene" is the one key a file must have, and keys not looked for here are ignored. Faults from
// the readers above get the file's path in front, as in "run.json: inputs[2]: ...", so a message
// gives both file and place.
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
  // From here on an absent key is no fault: the scenario keeps what it held before the call.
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
    // Refused for the same reason as an empty --store.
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
  if (root.contains("steps")) {
    if (auto error = ReadSteps(root["steps"], scenario)) return path + ": " + *error;
  }
  if (root.contains("screen")) {
    if (auto error = ReadScreen(root["screen"], scenario)) return path + ": " + *error;
  }
  if (root.contains("clock")) {
    if (auto error = ReadClock(root["clock"], scenario)) return path + ": " + *error;
  }
  if (root.contains("random")) {
    if (auto error = ReadRandom(root["random"], scenario)) return path + ": " + *error;
  }
  if (root.contains("preferences")) {
    if (auto error = ReadPreferences(root["preferences"], scenario)) return path + ": " + *error;
  }
  // Only the type is checked; the text is carried along without being compared with anything here.
  if (root.contains("stateHash")) {
    if (!root["stateHash"].is_string()) return path + ": \"stateHash\" is a text";
    scenario.stateHash = root["stateHash"].get<std::string>();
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

namespace {

// A float widens to a double exactly, so narrowing it again on reading gives the same float.
engine::Value PointValue(Vector2 point) {
  return engine::Value::array({static_cast<double>(point.x), static_cast<double>(point.y)});
}

// The counterpart of ReadFrameInput: each kind writes the keys that reader looks for, so a change
// to one side needs the same change on the other.
engine::Value FrameInputValue(const FrameInput& input) {
  engine::Value item = engine::Value::object();
  item["frame"] = input.frame;
  const Input::Event& event = input.event;
  using Kind = Input::Event::Kind;
  switch (event.kind) {
    case Kind::Key:
      item[event.down ? "keyDown" : "keyUp"] = KeyName(static_cast<Key>(event.code));
      // Written only when true, as an absent "repeat" reads as false.
      if (event.repeat) item["repeat"] = true;
      break;
    case Kind::Pointer:
      item["pointer"] = PointValue(event.position);
      item["down"] = event.down;
      break;
    case Kind::Touch:
      item["touch"] = event.code;
      item["phase"] = kTouchPhases[static_cast<int>(event.phase)];
      item["position"] = PointValue(event.position);
      break;
    case Kind::GamepadAxis:
      item["gamepadAxis"] = event.code;
      item["value"] = static_cast<double>(event.value);
      break;
    case Kind::GamepadButton:
      item["gamepadButton"] = event.code;
      item["down"] = event.down;
      break;
    case Kind::ReleaseAll:
      item["releaseAll"] = true;
      break;
  }
  return item;
}

// The names must be those ReadInputs looks for. The switch covers each kind it names, and the last
// return serves only a value outside them.
const char* InputKindName(TimedInput::Kind kind) {
  switch (kind) {
    case TimedInput::Kind::Direction:
      return "direction";
    case TimedInput::Kind::Key:
      return "key";
    case TimedInput::Kind::Click:
      return "click";
  }
  return "key";
}

// Packs neighbouring equal durations into [seconds, count]: 0.5, 0.5, 0.25 becomes [[0.5, 2],
// [0.25, 1]]. Equality is exact, so durations that differ in the last bit stay apart and each
// frame keeps its own length.
engine::Value StepsValue(const std::vector<float>& frameSeconds) {
  engine::Value steps = engine::Value::array();
  // The loop has no step of its own; i jumps to the end of the run just written.
  for (size_t i = 0; i < frameSeconds.size();) {
    size_t end = i;
    while (end < frameSeconds.size() && frameSeconds[end] == frameSeconds[i]) ++end;
    steps.push_back(engine::Value::array({static_cast<double>(frameSeconds[i]), end - i}));
    i = end;
  }
  return steps;
}

}  // namespace

// Builds the JSON object first and then lays out its text by hand. Options without a value and
// empty lists are left out, and the data folder is not written.
std::string WriteScenario(const Scenario& scenario) {
  engine::Value root = engine::Value::object();
  root["scene"] = scenario.scene;
  if (scenario.frames) root["frames"] = *scenario.frames;
  if (scenario.seconds) root["seconds"] = *scenario.seconds;
  root["seed"] = scenario.seed;
  // With "memory" left out, reading the file back keeps the store of the Scenario passed in.
  if (scenario.store != "memory") root["store"] = scenario.store;
  if (scenario.screen) {
    // The sizes are signed here, but a positive number read back from text counts as unsigned,
    // which ReadScreen asks for.
    root["screen"] = {{"width", scenario.screen->width},
                      {"height", scenario.screen->height},
                      {"pixelRatio", static_cast<double>(scenario.screen->pixelRatio)}};
  }
  if (scenario.clock) {
    root["clock"] = {{"gameTime", scenario.clock->gameTime},
                     {"realTime", scenario.clock->realTime},
                     {"timeScale", static_cast<double>(scenario.clock->timeScale)},
                     {"fixedCarry", scenario.clock->fixedCarry}};
  }
  if (scenario.random) root["random"] = *scenario.random;
  if (!scenario.preferences.empty()) {
    engine::Value preferences = engine::Value::object();
    for (const auto& [key, value] : scenario.preferences) preferences[key] = value;
    root["preferences"] = preferences;
  }
  if (!scenario.frameSeconds.empty()) root["steps"] = StepsValue(scenario.frameSeconds);
  // Timed inputs come first and recorded ones after them in one list; the "frame" key lets
  // ReadInputs part them again. Each group keeps its own order.
  engine::Value inputs = engine::Value::array();
  for (const TimedInput& input : scenario.inputs) {
    inputs.push_back({{"at", input.at}, {InputKindName(input.kind), input.value}});
  }
  for (const FrameInput& input : scenario.frameInputs) inputs.push_back(FrameInputValue(input));
  if (!inputs.empty()) root["inputs"] = inputs;
  if (!scenario.calls.empty()) {
    engine::Value calls = engine::Value::array();
    for (const TimedCall& call : scenario.calls) {
      // The JSON library turns a brace list of pairs that each start with a text into an object.
      // The "call" text joins the three parts just as ParseCallTarget splits them.
      engine::Value item = {{"at", call.at},
                            {"call", call.objectPath + "/" + call.component + "." + call.operation}};
      // A null argument stands for none, so the key is left out.
      if (!call.argument.is_null()) item["argument"] = call.argument;
      calls.push_back(item);
    }
    root["calls"] = calls;
  }
  if (!scenario.snapshots.empty()) root["snapshots"] = scenario.snapshots;
  if (!scenario.stateHash.empty()) root["stateHash"] = scenario.stateHash;
  // One line per entry, and per item of the long lists: a recorded play runs to thousands of them.
  std::string text = "{";
  for (const auto& [key, value] : root.items()) {
    // A length of 1 means only the opening brace is there, so the first entry gets no comma. The
    // key goes in unescaped, which works because the keys are the fixed names set above.
    text += (text.size() > 1 ? ",\n \"" : "\n \"") + key + "\": ";
    // Snapshots are bare numbers and stay on one line; other lists with items get a line for each,
    // indented one space deeper than their key.
    if (!value.is_array() || value.empty() || key == "snapshots") {
      text += value.dump();
      continue;
    }
    text += "[";
    for (size_t i = 0; i < value.size(); ++i) text += (i == 0 ? "\n  " : ",\n  ") + value[i].dump();
    text += "\n ]";
  }
  return text + "\n}\n";
}

}  // namespace engine

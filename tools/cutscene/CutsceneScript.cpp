// Reads a cut-scene script; every mistake names what it is in.
#include "tools/cutscene/CutsceneScript.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "game/look/Palette.h"

namespace cutscene {
namespace {

using nlohmann::json;

constexpr float kNodeSpacing = 2;  // the game's node spacing

// An unknown name, including the empty string that Parse passes for a missing "color", gives
// nullopt, which Parse turns into an error. A new name needs only another line here.
std::optional<engine::Color> ColorNamed(const std::string& name) {
  namespace palette = game::palette;
  if (name == "agent") return palette::kAgent;
  if (name == "enemy") return palette::kEnemy;
  if (name == "goal") return palette::kGoal;
  if (name == "key") return palette::kKey;
  if (name == "lock") return palette::kLock;
  if (name == "hint") return palette::kHint;
  if (name == "surveillance") return palette::kSurveillance;
  if (name == "metal") return palette::kMetal;
  if (name == "light") return palette::kLightAccent;
  return std::nullopt;
}

// Two numbers are read as x and z with y left at 0, so a node [3, 1] becomes (3, 0, 1); three fill
// x, y and z in order. On any other shape it returns false and leaves the output as it was.
bool ReadVector(const json& value, engine::Vector3& out) {
  if (!value.is_array() || (value.size() != 2 && value.size() != 3)) return false;
  for (const json& number : value)
    if (!number.is_number()) return false;
  if (value.size() == 2) {
    out = {value[0].get<float>(), 0, value[1].get<float>()};
  } else {
    out = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
  }
  return true;
}

// Serves both the camera's keys, which need "eye" and "look", and a piece's path, which needs
// "node". On failure the keys read so far stay in the list, and Parse drops the whole script with
// them.
bool ReadKeys(const json& list, bool camera, std::vector<Key>& keys, std::string& error) {
  if (!list.is_array() || list.empty()) {
    error = camera ? "\"camera\" is not a list of keys" : "a piece's \"path\" is not a list of keys";
    return false;
  }
  for (const json& entry : list) {
    Key key;
    // The order of these tests matters: indexing a const json object by a key it lacks is
    // undefined, so contains comes first.
    if (!entry.is_object() || !entry.contains("at") || !entry["at"].is_number()) {
      error = "a key has no time \"at\"";
      return false;
    }
    key.at = entry["at"].get<double>();
    const char* place = camera ? "eye" : "node";
    if (!entry.contains(place) || !ReadVector(entry[place], key.value) ||
        (camera && (!entry.contains("look") || !ReadVector(entry["look"], key.look)))) {
      error = std::string("a key at ") + std::to_string(key.at) + " has no \"" + place + "\"" +
              (camera ? " and \"look\"" : "");
      return false;
    }
    // Equal times pass, so 1, 1, 2 is accepted while 1, 0.5 is refused.
    if (!keys.empty() && key.at < keys.back().at) {
      error = "keys are not in time order";
      return false;
    }
    keys.push_back(key);
  }
  return true;
}

}  // namespace

std::optional<Script> Script::Parse(const std::string& text, std::string& error) {
  // With exceptions turned off, malformed text comes back as a discarded value, tested on the next
  // line.
  const json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  Script script;
  script.columns = root.value("columns", script.columns);
  script.rows = root.value("rows", script.rows);
  if (script.columns < 1 || script.rows < 1 || script.columns > 12 || script.rows > 12) {
    error = "\"columns\" and \"rows\" must be 1 to 12";
    return std::nullopt;
  }
  // A missing "camera" becomes null, which ReadKeys refuses, so a script must have one; "drone"
  // and "pieces" may be left out.
  if (!ReadKeys(root.value("camera", json()), true, script.camera, error)) return std::nullopt;
  for (const json& frequency : root.value("drone", json::array())) {
    if (!frequency.is_number() || frequency.get<float>() < 20 || frequency.get<float>() > 4000) {
      error = "a \"drone\" frequency is not 20 to 4000 Hz";
      return std::nullopt;
    }
    script.drone.push_back(frequency.get<float>());
  }
  for (const json& entry : root.value("pieces", json::array())) {
    Piece piece;
    piece.model = entry.value("model", "");
    const std::optional<engine::Color> color = ColorNamed(entry.value("color", ""));
    if (piece.model.empty() || !color) {
      error = "a piece needs a \"model\" and a \"color\" from the palette";
      return std::nullopt;
    }
    piece.color = *color;
    piece.spin = entry.value("spin", 0.0f);
    piece.vanishAt = entry.value("vanishAt", -1.0);
    if (!ReadKeys(entry.value("path", json()), false, piece.path, error)) return std::nullopt;
    script.pieces.push_back(std::move(piece));
  }
  return script;
}

// Centres the grid on the origin: with 4 columns, column 0 lies at (0 - 1.5) * 2 = -3 and column 3
// at 3. The cast before the division keeps that half.
engine::Vector3 Script::NodePosition(float column, float row) const {
  const float x = (column - static_cast<float>(columns - 1) / 2) * kNodeSpacing;
  const float z = (row - static_cast<float>(rows - 1) / 2) * kNodeSpacing;
  return {x, 0, z};
}

}  // namespace cutscene

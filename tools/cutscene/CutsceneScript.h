// A cut-scene's script: the board it plays on, the pieces with the nodes they reach at given
// times, the camera's path and the drone under it, read from a JSON file in data/cutscenes/.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace cutscene {

// Where something is at a time: pieces at a board node (column, row), the camera at an eye
// point looking at a target.
struct Key {
  double at = 0;
  engine::Vector3 value;
  engine::Vector3 look;  // the camera's target; unused for pieces
};

struct Piece {
  std::string model;  // a board model's name ("Agent", "Guard", ...)
  engine::Color color;
  std::vector<Key> path;  // nodes reached, in time order
  float spin = 0;         // degrees per second about the vertical axis, for spinners and items
  double vanishAt = -1;   // taken down (or picked up) then; < 0 never
};

struct Script {
  int columns = 5;
  int rows = 3;
  std::vector<Key> camera;
  std::vector<float> drone;  // the chord's frequencies in Hz
  std::vector<Piece> pieces;

  // The script in the JSON text; none, with the reason in `error`, for a malformed one.
  static std::optional<Script> Parse(const std::string& text, std::string& error);
  // A node's world position: columns along x, rows along z, the board centred on the origin.
  engine::Vector3 NodePosition(float column, float row) const;
};

}  // namespace cutscene

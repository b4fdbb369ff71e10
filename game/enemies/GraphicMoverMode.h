// What a graphic mover's Move() does.
#pragma once

namespace game {

enum class GraphicMoverMode {
  MoveTo = 0,    // from the start marker's position to the end marker's
  ScaleTo = 1,   // from the start marker's scale to the end marker's
  MoveFrom = 2,  // jumps to the start marker and travels back to where it stood
};

}  // namespace game

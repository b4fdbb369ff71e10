// Whose turn it is on the board.
#pragma once

namespace game {

enum class Turn {
  Player = 0,
  Enemy = 1,
};

}  // namespace game

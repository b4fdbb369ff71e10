// How an enemy spends its turn: which routine its mover runs.
#pragma once

namespace game {

enum class MovementType {
  Stationary = 0,
  Patrol = 1,
  Spinner = 2,
  LeftPatrol = 3,
  RightPatrol = 4,
  NewSpinner = 5,
  NewSpinner360 = 6,
  Interceptor = 7,
};

}  // namespace game

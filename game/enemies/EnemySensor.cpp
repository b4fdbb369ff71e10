// An enemy's sensor: its set-up on the board.
#include "game/enemies/EnemySensor.h"

#include "engine/core/World.h"
#include "game/board/Board.h"

namespace game {

void EnemySensor::OnCreate() { m_board = GetWorld().FindComponent<Board>(); }

void EnemySensor::UpdateSensor(Node*) {}

void EnemySensor::UpdateSensorTwo(Node*) {}

}  // namespace game

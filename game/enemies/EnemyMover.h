// An enemy's mover, built on the board's Mover: once per enemy turn it runs the routine of the
// enemy's movement type. The movement types themselves come with the enemies' own work; until
// then every enemy stands still.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/board/Mover.h"
#include "game/enemies/MovementType.h"

namespace engine {
class AudioSource;
class Object;
}  // namespace engine

namespace game {

class DoorAnimation;
class Node;

class EnemyMover : public Mover {
 public:
  // The enemy's move for this turn. Not built yet: whatever the movement type, it raises
  // finishMovementEvent at once, so the enemy stands still and its turn ends in the same call.
  void MoveOneTurn();

 protected:
  void OnCreate() override;
  void OnFirstEnable() override;

 private:
  friend struct EnemiesTypeFields;

  // Fields, in declared order.
 public:
  engine::Vector3 directionToMove{0, 0, 2};  // one step in the enemy's local frame
  engine::Vector3 leftDest;
  engine::Vector3 rightDest;
  engine::Ref<engine::Object> modelForSpinner;
  MovementType movementType = MovementType::Stationary;
  float standTime = 1.0f;
  int spinCondtion = 0;
  int maxCondtion = 3;
  bool spinIncrease = true;
  engine::Ref<Node> nodeFront;
  engine::Ref<Node> nodeLeft;
  engine::Ref<Node> nodeRight;
  engine::Ref<Node> nodeBack;
  engine::Ref<Node> catchNode;  // the node a new spinner watches
  float RotationSpeed = 0.0f;
  engine::Quaternion _lookRotation;
  engine::Vector3 _direction;
  engine::Vector3 newDest;
  engine::Vector3 nextDest;
  engine::Vector3 nextDestDouble;
  engine::Ref<Node> newDestNode;
  engine::Ref<Node> nextDestNode;
  engine::Ref<Node> nextDestDoubleNode;
  engine::Ref<engine::AudioSource> myAudioSource;  // the turning sound
  bool isPlayerHere = false;
  engine::Ref<Node> playerNodeHere;
  engine::Ref<Node> playerNodePrevHere;
  std::vector<engine::Ref<Node>> localRestrictedNodes;
  std::vector<engine::Ref<DoorAnimation>> allDoorsTwo;
  std::vector<engine::Ref<DoorAnimation>> lockedDoorsTwo;
};

}  // namespace game

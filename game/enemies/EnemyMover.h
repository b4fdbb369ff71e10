// An enemy's mover, built on the board's Mover: once per enemy turn it runs the routine of the
// enemy's movement type (stand, walk back and forth, walk a loop, spin, intercept), and every
// routine ends the turn by raising finishMovementEvent once.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/board/EnemyTurnMover.h"
#include "game/enemies/MovementType.h"

namespace engine {
class AudioSource;
class Object;
}  // namespace engine

namespace game {

class DoorAnimation;
class Node;

class EnemyMover : public EnemyTurnMover {
 public:
  // The enemy's move for this turn: starts the routine of movementType.
  void MoveOneTurn() override;
  // catchNode.
  Node* SpinnerCatchNode() const override;

  // Public starters of each movement routine, for the level data's events.
  void Stand();
  void Patrol();
  void Spin();
  void LeftPatrol();
  void RightPatrol();
  void NewSpinner();
  void NewSpinner360();
  void Interceptor();

  // Whether a closed door stands between the enemy's node and nextDestNode.
  bool NodeChecking();
  // One interpolation step of the enemy's rotation toward the node.
  void RotateToNode(Node* myNode);
  // Turns the visible model toward the node about the vertical axis, two seconds from now.
  void ModelRotateToNode(Node* myNode);

  // A new spinner's step outside the turn cycle: advance, turn and name the catch node, without
  // waiting or ending a turn.
  void LastSpinner();
  // Advances the heading index of the to-and-fro sweep.
  void SpinCondition();
  // Advances the heading index of the circling spinner, wrapping round.
  void SpinCondition360();
  // Turns the enemy and its model toward the node of the current heading index.
  void CheckCondition();
  // Names the sweep's catch node, fires the turn trigger and logs the case.
  void CheckConditionTarget();
  // The same for the circling spinner.
  void CheckConditionTarget360();

 protected:
  void OnCreate() override;
  void OnFirstEnable() override;

 private:
  friend struct EnemiesTypeFields;

  static constexpr float kModelTurnDelay = 2.0f;
  static constexpr float kModelTurnRate = 100.0f;

  engine::Routine StandRoutine();
  engine::Routine PatrolRoutine();
  engine::Routine SpinRoutine();
  engine::Routine LeftPatrolRoutine();
  engine::Routine RightPatrolRoutine();
  engine::Routine NewSpinnerRoutine();
  engine::Routine NewSpinner360Routine();
  engine::Routine InterceptorRoutine();
  engine::Routine ToNodeRotateRoutine(engine::Vector3 nodePosition);
  engine::Routine ModelToNodeRotateRoutine(engine::Vector3 nodePosition);

  // The loop walkers' shared turn: step ahead, then turn toward the side offset if it is open.
  engine::Routine LoopPatrolRoutine(engine::Vector3 sideOffset);
  // Turns in place toward the position over rotateTime with the turning sound.
  engine::Routine TurnInPlaceRoutine(engine::Vector3 position);
  // Waits while a step runs; a refused step goes on at once.
  engine::Routine WaitForStepRoutine();

  // The floor position of the node the enemy stands on, where every turn's targets start.
  engine::Vector3 StartPosition() const;
  // A local offset turned by the enemy's rotation and scale.
  engine::Vector3 WorldForm(engine::Vector3 localOffset) const;
  // newDest, nextDest and nextDestDouble: one, two and three steps ahead of start.
  void AimAhead(engine::Vector3 start);
  // The node under a world position, or none without a board.
  Node* NodeAt(engine::Vector3 position) const;
  // The two sweep steps of CheckCondition and of a turn toward one heading node.
  void TurnTowardHeading(Node* node);
  // Fires the turn trigger on the main controller and writes the case's log line after it.
  void AnnounceSpin(bool increase, const char* logLine);
  void SpinTurnSteps();
  void Spin360TurnSteps();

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

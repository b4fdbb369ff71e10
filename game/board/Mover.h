// The base of every piece's mover: one step along a link, the turn toward the target, the agent's
// shot at an enemy on the target, the move tween, the walk animation and the end-of-move event.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class Board;
class DoorAnimation;
class Node;

class Mover : public engine::Component {
 public:
  Node* CurrentNode() const;

  // Requests one step to the node at destinationPos, starting after delayTime seconds; refused
  // when the piece is moving, or when the target is not linked to its node or lies behind a
  // closed door (the agent only).
  void Move(engine::Vector3 destinationPos, float delayTime);
  // The agent's four step requests, toward -x, +x, +z and -z; each counts as a move.
  void MoveLeft();
  void MoveRight();
  void MoveForward();
  void MoveBackward();
  // The agent's wait in place (timer mode); counts as a move.
  void MoveNull();
  // The wait in place without counting it; for the level data.
  void MyMove();

  // Refreshes the node the piece stands on from its position.
  void UpdateCurrentNode();
  // Turns the piece toward `destination` (at once for the agent on the fast setting).
  void FaceDestination();
  // Turns the piece toward `destination` over rotateTime; the value is not read.
  void FaceDestination120(float value);
  // Sets the piece's heading at once to `value` degrees.
  void FaceDestination90(float value);

 protected:
  void OnCreate() override;
  void OnFirstEnable() override;
  void OnUpdate() override;
  // One step to destinationPos; the agent's mover adds the board's resolution and the event.
  virtual engine::Routine MoveRoutine(engine::Vector3 destinationPos, float delayTime);
  // Lets the board resolve the agent's node.
  void UpdateBoard();
  // Whether the speed option reads fast (2).
  static bool IsFastSetting();
  // Whether this is the agent's mover on the fast setting.
  bool IsFastPlayer() const { return isPlayer && IsFastSetting(); }

 private:
  friend struct BoardTypeFields;

  static constexpr float kArrivalDistance = 0.001f;
  static constexpr float kSlowDownDistance = 0.15f;
  static constexpr float kShotTime = 0.5f;
  static constexpr float kWalkTopSpeed = 2.0f;

  // Whether a closed door stands between the current node and the target.
  bool PlayerNodeChecking(const Node& targetNode);
  // The agent's step request by one board spacing along the offset; counted before it is tested.
  void RequestStep(engine::Vector3 offset);
  // Shoots every enemy standing on the destination before the agent steps there.
  engine::Routine ShootEnemiesAt(engine::Vector3 destinationPos);
  engine::Routine MyMoveRoutine();
  void TurnToward(float heading, float duration);
  void UpdateWalkAnimation();

  // Fields, in declared order.
 public:
  engine::Vector3 destination;  // the current step's rounded target
  bool faceDestination = false;
  bool isMoving = false;
  engine::EaseType easeType = engine::EaseType::InOutExpo;
  float moveSpeed = 1.5f;  // world units per second
  float rotateTime = 0.5f;
  float tweenDelay = 0.0f;

 protected:
  engine::Ref<Board> m_board;
  engine::Ref<Node> m_currentNode;

 public:
  float toStop = 0.0f;                         // distance still to go, which the walk animation slows down to
  float toMove = 0.0f;                         // rising walk speed while starting
  engine::Ref<engine::Animator> animPolice;    // float "Speed", triggers "IsShoot" and "IsDead"
  engine::Ref<engine::Animator> animEnemyTwo;  // a second controller on some enemies
  bool isStopping = false;
  int isStarting = 0;
  bool isShooting = false;
  bool isPlayer = false;
  std::vector<engine::Ref<DoorAnimation>> allDoors;
  std::vector<engine::Ref<DoorAnimation>> lockedDoors;
  engine::Event finishMovementEvent;
};

}  // namespace game

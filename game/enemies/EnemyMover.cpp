// An enemy's mover: its set-up on the board, the dispatch on the movement type, the walkers, the
// spinners, the interceptor and the turns toward a node.
#include "game/enemies/EnemyMover.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"
#include "game/board/Board.h"
#include "game/board/DoorAnimation.h"
#include "game/board/Node.h"

namespace game {

namespace {

// Index into the board's myAudioClips; InterceptorRoutine checks the list's length before using
// it.
constexpr int kAlertClip = 3;
// Below this a look direction has no heading: the piece keeps the facing it has.
constexpr float kNoDirection = 1e-4f;

// A null node counts as not contained, even if the list holds an empty reference.
bool Contains(const std::vector<engine::Ref<Node>>& nodes, const Node* node) {
  return node != nullptr && std::find(nodes.begin(), nodes.end(), node) != nodes.end();
}

engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0, v.z}; }

}  // namespace

// The base set-up runs first so that it cannot overwrite faceDestination, which makes enemies turn
// toward where they walk.
void EnemyMover::OnCreate() {
  Mover::OnCreate();
  faceDestination = true;
}

// The doors are taken once, after the base set-up. NodeChecking later filters this list on each
// call, so doors that open or close are noticed, but doors added to the board afterwards are not.
void EnemyMover::OnFirstEnable() {
  Mover::OnFirstEnable();
  if (m_board) allDoorsTwo = m_board->AllDoors();
}

Node* EnemyMover::SpinnerCatchNode() const { return catchNode.Get(); }

// Starts one turn and returns at once. Each routine started here invokes finishMovementEvent
// exactly once on finishing, which is how the turn is reported as over; a new movement type must
// keep to that on every path, early exits included.
void EnemyMover::MoveOneTurn() {
  switch (movementType) {
    case MovementType::Stationary:
      Stand();
      return;
    case MovementType::Patrol:
      Patrol();
      return;
    case MovementType::Spinner:
      Spin();
      return;
    case MovementType::LeftPatrol:
      LeftPatrol();
      return;
    case MovementType::RightPatrol:
      RightPatrol();
      return;
    case MovementType::NewSpinner:
      NewSpinner();
      return;
    case MovementType::NewSpinner360:
      NewSpinner360();
      return;
    case MovementType::Interceptor:
      Interceptor();
      return;
  }
  // A stored value that names no movement type: the enemy stands, so its turn still ends.
  engine::Log::Warning("ENEMYMOVER Error: ", &GetObject(), " has an unknown movement type; it stands");
  Stand();
}

void EnemyMover::Stand() { StartRoutine("StandRoutine", StandRoutine()); }
void EnemyMover::Patrol() { StartRoutine("PatrolRoutine", PatrolRoutine()); }
void EnemyMover::Spin() { StartRoutine("SpinRoutine", SpinRoutine()); }
void EnemyMover::LeftPatrol() { StartRoutine("LeftPatrolRoutine", LeftPatrolRoutine()); }
void EnemyMover::RightPatrol() { StartRoutine("RightPatrolRoutine", RightPatrolRoutine()); }
void EnemyMover::NewSpinner() { StartRoutine("NewSpinnerRoutine", NewSpinnerRoutine()); }
void EnemyMover::NewSpinner360() { StartRoutine("NewSpinner360Routine", NewSpinner360Routine()); }
void EnemyMover::Interceptor() { StartRoutine("InterceptorRoutine", InterceptorRoutine()); }

// A node's coordinate is two-dimensional: its y becomes the world z, so node (4, 2) gives (4, 0,
// 2). Off the board the transform's position is used with its height dropped.
engine::Vector3 EnemyMover::StartPosition() const {
  if (const Node* node = CurrentNode()) {
    const engine::Vector2 c = node->Coordinate();
    return {c.x, 0, c.y};
  }
  return Flat(GetTransform().Position());
}

// The result depends on the enemy's facing at the time of the call, so the same local offset
// points elsewhere after a turn. It is an offset, to be added to a position.
engine::Vector3 EnemyMover::WorldForm(engine::Vector3 localOffset) const {
  return GetTransform().TransformVector(localOffset);
}

// For an unrotated, unscaled enemy at (4, 0, 2) with directionToMove (0, 0, 2), the three spots
// are (4, 0, 4), (4, 0, 6) and (4, 0, 8). It has to run before any turn, as the facing decides
// them.
void EnemyMover::AimAhead(engine::Vector3 start) {
  newDest = start + WorldForm(directionToMove);
  nextDest = start + WorldForm(directionToMove * 2.0f);
  nextDestDouble = start + WorldForm(directionToMove * 3.0f);
}

Node* EnemyMover::NodeAt(engine::Vector3 position) const {
  return m_board ? m_board->FindNodeAt(position) : nullptr;
}

// Checks isMoving once per frame. If the step was refused and nothing is moving, it ends without
// waiting.
engine::Routine EnemyMover::WaitForStepRoutine() {
  while (isMoving) co_await engine::NextFrame();
}

engine::Routine EnemyMover::TurnInPlaceRoutine(engine::Vector3 position) {
  destination = position;
  // A turn back toward the spot the enemy still stands on (its step was refused) has no heading.
  // The level designer placed it facing this way, so it keeps that facing rather than snapping to
  // a fixed compass heading; the turn still takes its time, so the turn's length does not change.
  if (Flat(position - GetTransform().Position()).Length() > kNoDirection) {
    FaceDestination();
    if (myAudioSource) myAudioSource->Play();
  }
  co_await engine::WaitSeconds(rotateTime);
}

engine::Routine EnemyMover::StandRoutine() {
  co_await engine::WaitSeconds(standTime);
  finishMovementEvent.Invoke();
}

// Walks one node ahead, then looks at the node after that. Walking from z 0 to z 2 with no node at
// z 4, the enemy turns to face z 0, so its next turn leads back. The start is stored beforehand
// because CurrentNode changes with the step.
engine::Routine EnemyMover::PatrolRoutine() {
  const engine::Vector3 start = StartPosition();
  AimAhead(start);
  Move(newDest, 0);
  co_await WaitForStepRoutine();
  newDestNode = NodeAt(newDest);
  nextDestNode = NodeAt(nextDest);
  nextDestDoubleNode = NodeAt(nextDestDouble);
  // The null tests must precede IsLinkedTo, and NodeChecking comes last because it relies on both
  // nodes. As the conditions short-circuit, lockedDoorsTwo is refreshed only when the way ahead is
  // otherwise open.
  if (!newDestNode || !nextDestNode || !newDestNode->IsLinkedTo(nextDestNode.Get()) || NodeChecking()) {
    co_await TurnInPlaceRoutine(start);
  }
  finishMovementEvent.Invoke();
}

// True when a closed door stands between the node the enemy is on and nextDestNode. It is meant to
// run once newDestNode and nextDestNode are set, and it leaves the closed doors found in
// lockedDoorsTwo.
bool EnemyMover::NodeChecking() {
  lockedDoorsTwo = DoorAnimation::ClosedDoorsAt(allDoorsTwo, newDestNode.Get());
  return DoorAnimation::FindDoorBetween(lockedDoorsTwo, CurrentNode(), nextDestNode.Get()) != nullptr;
}

engine::Routine EnemyMover::LeftPatrolRoutine() {
  engine::Log::Info("Left_Patrol_Routine");
  co_await LoopPatrolRoutine({-2, 0, 0});
}

engine::Routine EnemyMover::RightPatrolRoutine() { co_await LoopPatrolRoutine({2, 0, 0}); }

// Shared by both loop walkers, which differ only in the sign of the side offset. An unrotated
// enemy at the origin with directionToMove (0, 0, 2) and side offset (-2, 0, 0) walks to (0, 0, 2)
// and then considers (-2, 0, 2).
engine::Routine EnemyMover::LoopPatrolRoutine(engine::Vector3 sideOffset) {
  // Both spots are computed before the step; measured afterwards, they would lie one step too far
  // ahead.
  const engine::Vector3 ahead = StartPosition() + WorldForm(directionToMove);
  // Both loop walkers keep their side position in leftDest.
  leftDest = ahead + WorldForm(sideOffset);
  Move(ahead, 0);
  co_await WaitForStepRoutine();
  const Node* side = NodeAt(leftDest);
  const Node* current = CurrentNode();
  // The walker turns only toward a linked side node that is not restricted, and not before
  // moveCounts is above zero. Otherwise it keeps its heading and the turn ends without the turning
  // time.
  if (side != nullptr && !Contains(localRestrictedNodes, side) && current != nullptr && current->IsLinkedTo(side) &&
      m_board && m_board->moveCounts > 0) {
    co_await TurnInPlaceRoutine(leftDest);
  }
  finishMovementEvent.Invoke();
}

// The node's position is read now and passed by value, so the routine does not depend on the node
// afterwards. The routine has no name, unlike those that carry a turn.
void EnemyMover::RotateToNode(Node* myNode) {
  if (myNode == nullptr) return;
  StartRoutine(ToNodeRotateRoutine(myNode->GetTransform().Position()));
}

void EnemyMover::ModelRotateToNode(Node* myNode) {
  if (myNode == nullptr) return;
  StartRoutine(ModelToNodeRotateRoutine(myNode->GetTransform().Position()));
}

// The turn is a single blend and not a loop. A frame of 0.02 seconds with RotationSpeed 10 covers
// a fifth of the way; with RotationSpeed 100 the product is 2, clamped to 1, and the enemy faces
// the node at once.
engine::Routine EnemyMover::ToNodeRotateRoutine(engine::Vector3 nodePosition) {
  const engine::Vector3 toNode = nodePosition - GetTransform().Position();
  // A heading node under the enemy itself gives no direction: the enemy keeps its facing.
  if (toNode.Length() > kNoDirection) {
    _direction = toNode.Normalized();
    _lookRotation = engine::Quaternion::LookRotation(_direction);
    const float fraction = engine::Clamp01(GetTime().DeltaTime() * RotationSpeed);
    GetTransform().SetRotation(engine::Lerp(GetTransform().Rotation(), _lookRotation, fraction));
  }
  co_await engine::WaitSeconds(0);
}

// The model is tested after the delay, not before it, because it may have gone in the meantime.
// The direction is measured from the model's own position, which can differ from the enemy's.
engine::Routine EnemyMover::ModelToNodeRotateRoutine(engine::Vector3 nodePosition) {
  co_await engine::WaitSeconds(kModelTurnDelay);
  engine::Log::Info("Model Rotate");
  if (!modelForSpinner) co_return;
  engine::Transform& model = modelForSpinner->GetTransform();
  const engine::Vector3 toNode = nodePosition - model.Position();
  if (toNode.Length() <= kNoDirection) co_return;
  _direction = toNode.Normalized();
  engine::Quaternion look = engine::Quaternion::LookRotation(_direction);
  // Only the turn about the vertical axis is kept.
  look.x = 0;
  look.z = 0;
  _lookRotation = look;
  const float fraction = engine::Clamp01(GetTime().DeltaTime() * kModelTurnRate);
  // Dropping x and z leaves a quaternion shorter than unit length, so it is normalized before
  // blending.
  model.SetRotation(engine::Lerp(model.Rotation(), look.Normalized(), fraction));
}

// The destination is only a point to face, two units along the local x axis; no step is made. Each
// call turns the enemy a quarter circle, so four turns bring it round.
engine::Routine EnemyMover::SpinRoutine() {
  destination = GetTransform().Position() + WorldForm({2, 0, 0});
  FaceDestination();
  if (myAudioSource) myAudioSource->Play();
  co_await engine::WaitSeconds(rotateTime);
  finishMovementEvent.Invoke();
}

// The order matters: SpinCondition settles the new index and sweep direction, CheckCondition turns
// to that heading, and CheckConditionTarget uses both values to choose the catch node.
void EnemyMover::SpinTurnSteps() {
  SpinCondition();
  CheckCondition();
  CheckConditionTarget();
}

void EnemyMover::Spin360TurnSteps() {
  SpinCondition360();
  CheckCondition();
  CheckConditionTarget360();
}

engine::Routine EnemyMover::NewSpinnerRoutine() {
  SpinTurnSteps();
  co_await engine::WaitSeconds(standTime);
  finishMovementEvent.Invoke();
}

engine::Routine EnemyMover::NewSpinner360Routine() {
  Spin360TurnSteps();
  co_await engine::WaitSeconds(standTime);
  finishMovementEvent.Invoke();
}

// Advances a spinner without waiting and without invoking finishMovementEvent, so it does not end
// a turn. Other movement types are left alone.
void EnemyMover::LastSpinner() {
  if (movementType == MovementType::NewSpinner) SpinTurnSteps();
  if (movementType == MovementType::NewSpinner360) Spin360TurnSteps();
}

// Sweeps back and forth. With maxCondtion 3 and a left node, starting upward at 1, the index goes
// 2, 1, 0, 1. Without a left node it alternates between 1 and 2.
void EnemyMover::SpinCondition() {
  int& s = spinCondtion;
  if (spinIncrease) {
    if (s + 1 != maxCondtion) {
      ++s;
      return;
    }
    spinIncrease = false;
  } else if (s == 1 && !nodeLeft) {
    // Without a left node the sweep turns back at the front.
    spinIncrease = true;
    s = 2;
    return;
  } else if (s == 0) {
    spinIncrease = true;
    s = 1;
    return;
  }
  // Reached by an ordinary downward step and also from the top end, where the direction has just
  // been reversed.
  --s;
}

// Goes round in one direction: with maxCondtion 4, upward leads from 3 to 0 and downward from 0 to
// 3. spinIncrease is never changed here.
void EnemyMover::SpinCondition360() {
  int& s = spinCondtion;
  if (spinIncrease) {
    s = s + 1 == maxCondtion ? 0 : s + 1;
  } else {
    s = s == 0 ? maxCondtion - 1 : s - 1;
  }
}

void EnemyMover::TurnTowardHeading(Node* node) {
  // A heading the level data left without a node has no target: the enemy keeps its facing.
  if (node == nullptr) return;
  RotateToNode(node);
  ModelRotateToNode(node);
}

// Fixes the meaning of the index: 0 left, 1 front, 2 right, 3 back. The sweep and both catch node
// methods rely on this numbering.
void EnemyMover::CheckCondition() {
  switch (spinCondtion) {
    case 0:
      TurnTowardHeading(nodeLeft.Get());
      return;
    case 1:
      TurnTowardHeading(nodeFront.Get());
      return;
    case 2:
      TurnTowardHeading(nodeRight.Get());
      return;
    case 3:
      TurnTowardHeading(nodeBack.Get());
      return;
    default:
      return;
  }
}

void EnemyMover::AnnounceSpin(bool increase, const char* logLine) {
  if (animPolice) animPolice->SetTrigger(increase ? "spinRight" : "spinLeft");
  engine::Log::Info(logLine);
}

// catchNode is the heading the sweep is due to face next, so from either side it is the front. At
// the front it depends on the direction, and a missing side falls back to the opposite one, just
// as the sweep turns back there.
void EnemyMover::CheckConditionTarget() {
  const bool up = spinIncrease;
  switch (spinCondtion) {
    case 0:
      catchNode = nodeFront;
      AnnounceSpin(up, "0-Right");
      return;
    case 1:
      if (up) {
        catchNode = nodeRight ? nodeRight : nodeLeft;
        AnnounceSpin(up, nodeRight ? "1-Right" : "!node1-Right");
      } else {
        catchNode = nodeLeft ? nodeLeft : nodeRight;
        AnnounceSpin(up, nodeLeft ? "!1-Left" : "!node1-Right");
      }
      return;
    case 2:
      catchNode = nodeFront;
      AnnounceSpin(up, up ? "2-right" : "!2-Left");
      return;
    case 3:
      if (!nodeBack) return;
      catchNode = nodeBack;
      AnnounceSpin(up, up ? "2-right" : "!2-Left");
      return;
    default:
      return;
  }
}

// Picks the neighbouring heading in the direction of rotation, wrapping at the ends: from 3 upward
// comes the left node, from 0 downward the back node.
void EnemyMover::CheckConditionTarget360() {
  const bool up = spinIncrease;
  // A missing heading node leaves the spinner without a catch node for that heading.
  switch (spinCondtion) {
    case 0:
      catchNode = up ? nodeFront : nodeBack;
      AnnounceSpin(up, "0-Right");
      return;
    case 1:
      catchNode = up ? nodeRight : nodeLeft;
      AnnounceSpin(up, "1-Right");
      return;
    case 2:
      catchNode = up ? nodeBack : nodeFront;
      AnnounceSpin(up, "2-Right");
      return;
    case 3:
      catchNode = up ? nodeLeft : nodeRight;
      AnnounceSpin(up, "3-Right");
      return;
    default:
      return;
  }
}

// Stands guard until the agent's node is the one two steps ahead, then advances one node per turn.
// After each advance it turns to the side if the agent's previous node lies there.
engine::Routine EnemyMover::InterceptorRoutine() {
  const engine::Vector3 start = StartPosition();
  AimAhead(start);
  // Here leftDest lies at +2 on the local x axis and rightDest at -2. The nodes are looked up from
  // the matching spots, so the later choice between them stays consistent.
  leftDest = newDest + WorldForm({2, 0, 0});
  rightDest = newDest + WorldForm({-2, 0, 0});
  nodeRight = NodeAt(rightDest);
  nodeLeft = NodeAt(leftDest);
  if (nodeLeft) engine::Log::Info("ИСПАНЦЫ, СЛЕВА!");
  if (nodeRight) engine::Log::Info("ИСПАНЦЫ, СПРАВА!");
  // The old node has to be saved before the next line overwrites it. If the agent went from A to
  // B, this turn leaves A as previous and B as current; if it stayed put, the previous node
  // becomes the one it stands on.
  if (playerNodeHere && playerNodeHere != playerNodePrevHere) playerNodePrevHere = playerNodeHere;
  playerNodeHere = m_board ? m_board->FindPlayerNode() : nullptr;

  if (isPlayerHere) {
    Move(newDest, 0);
    co_await WaitForStepRoutine();
    const Node* previous = playerNodePrevHere.Get();
    if (previous != nullptr && (previous == nodeLeft.Get() || previous == nodeRight.Get())) {
      co_await TurnInPlaceRoutine(previous == nodeLeft.Get() ? leftDest : rightDest);
    }
    finishMovementEvent.Invoke();
    co_return;
  }

  // This test comes after the alerted branch, so the turn that spots the agent only raises the
  // alarm, and the advance begins on the next one.
  if (playerNodeHere && NodeAt(nextDest) == playerNodeHere.Get()) {
    engine::Log::Info("Игрок найден");
    isPlayerHere = true;
    if (m_board && m_board->myAudioSource) {
      const auto& clips = m_board->myAudioClips;
      m_board->myAudioSource->PlayOneShot(kAlertClip < static_cast<int>(clips.size())
                                              ? clips[kAlertClip]
                                              : engine::AssetRef<engine::AudioClipAsset>{});
    }
  }
  // An unalerted interceptor stands guard: it makes no step request, so it never wanders onto
  // whatever node happens to lie at the world origin.
  if (!m_board) {
    finishMovementEvent.Invoke();
    co_return;
  }
  newDestNode = NodeAt(newDest);
  nextDestNode = NodeAt(nextDest);
  nextDestDoubleNode = NodeAt(nextDestDouble);
  // The same test as in PatrolRoutine, but made without a step, so start is where the enemy
  // already stands.
  if (!newDestNode || !nextDestNode || !newDestNode->IsLinkedTo(nextDestNode.Get()) || NodeChecking()) {
    co_await TurnInPlaceRoutine(start);
  }
  finishMovementEvent.Invoke();
}

}  // namespace game

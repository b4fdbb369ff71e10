// One step of a piece from node to node, its turn, the agent's shot, and the walk animation.
#include "game/board/Mover.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/math/Quaternion.h"
#include "engine/prefs/Preferences.h"
#include "engine/tween/Tween.h"
#include "game/board/Board.h"
#include "game/board/DoorAnimation.h"
#include "game/board/EnemyManager.h"
#include "game/board/EnemyTurnMover.h"
#include "game/board/Node.h"
#include "game/board/Utility.h"
#include "game/keys/PreferenceKeys.h"

namespace game {

namespace {

// Runs one step of a piece at a time. A request passes the checks in Move, then MoveRoutine turns
// the piece, lets the agent shoot, starts the move tween and polls the distance each frame until
// arrival. The walk animation runs apart from that routine: OnUpdate drives it through isStarting,
// isStopping, toStop and isShooting, which the routines set. Each step is judged against
// m_currentNode, so that must be refreshed whenever the piece comes to rest.
constexpr const char* kSpeedParameter = "Speed";

}  // namespace

Node* Mover::CurrentNode() const { return m_currentNode.Get(); }

void Mover::OnCreate() { m_board = GetWorld().FindComponent<Board>(); }

void Mover::OnFirstEnable() {
  UpdateCurrentNode();
  // Taken once every creation hook has run, so the board's list is complete whatever the scene order.
  if (m_board) allDoors = m_board->AllDoors();
}

void Mover::OnUpdate() { UpdateWalkAnimation(); }

void Mover::Move(engine::Vector3 destinationPos, float delayTime) {
  // A request made during a step is dropped, not queued.
  if (isMoving || !m_board) return;
  Node* target = m_board->FindNodeAt(destinationPos);
  const Node* current = m_currentNode.Get();
  // IsLinkedTo is false for a null target, so past this test both nodes exist and the door check
  // may dereference the target.
  if (current == nullptr || !current->IsLinkedTo(target)) {
    engine::Log::Info("MOVER Error: current Node not connected to target Node");
    return;
  }
  if (isPlayer && PlayerNodeChecking(*target)) return;
  StartRoutine(MoveRoutine(destinationPos, delayTime));
}

void Mover::MoveLeft() { RequestStep({-Board::spacing, 0, 0}); }
void Mover::MoveRight() { RequestStep({Board::spacing, 0, 0}); }
void Mover::MoveForward() { RequestStep({0, 0, Board::spacing}); }
void Mover::MoveBackward() { RequestStep({0, 0, -Board::spacing}); }

void Mover::RequestStep(engine::Vector3 offset) {
  // The count rises even when Move then refuses the step, for example because the piece is still
  // moving or no link leads that way.
  if (m_board) ++m_board->moveCounts;
  Move(GetTransform().Position() + offset, 0);
}

void Mover::MoveNull() {
  if (m_board) ++m_board->moveCounts;
  MyMove();
}

void Mover::MyMove() { StartRoutine(MyMoveRoutine()); }

engine::Routine Mover::MyMoveRoutine() {
  // The order matters: the board resolves the agent's node only after it has been refreshed, and
  // listeners of the event run after that resolution.
  UpdateCurrentNode();
  UpdateBoard();
  finishMovementEvent.Invoke();
  co_await engine::NextFrame();
}

void Mover::UpdateCurrentNode() {
  if (m_board) m_currentNode = m_board->FindNodeAt(GetTransform().Position());
}

void Mover::UpdateBoard() {
  if (m_board) m_board->UpdatePlayerNode();
}

// The option is read from the store on each call, so a change applies from the next turn or
// animation frame.
bool Mover::IsFastSetting() { return IsFastMovement(engine::Preferences::Store().GetInt(kMovementSpeed)); }

bool Mover::PlayerNodeChecking(const Node& targetNode) {
  const Node* current = m_currentNode.Get();
  // The list is rebuilt for the current node on every check, so doors opened or closed since the
  // last step are taken into account.
  lockedDoors = DoorAnimation::ClosedDoorsAt(allDoors, current);
  return DoorAnimation::FindDoorBetween(lockedDoors, current, &targetNode) != nullptr;
}

engine::Routine Mover::MoveRoutine(engine::Vector3 destinationPos, float delayTime) {
  isStarting = 1;
  // Set before the first wait, so further requests are refused during the shot and the delay as
  // well as during the motion.
  isMoving = true;
  destinationPos = Utility::Vector3Round(destinationPos);
  // Must be stored before FaceDestination, which takes its heading from this field.
  destination = destinationPos;
  FaceDestination();
  if (isPlayer) co_await ShootEnemiesAt(destinationPos);
  // A delay of 0 starts the motion in this frame rather than the next.
  if (delayTime > 0) co_await engine::WaitSeconds(delayTime);

  // Pieces stand at height 0. Arrival is measured against the tween's own end point, so a piece
  // placed above the floor still arrives instead of walking forever.
  const engine::Vector3 floorTarget{destination.x, 0, destination.z};
  engine::MoveTo(GetObject(), floorTarget, engine::TweenSpeed{moveSpeed},
                 {.delay = tweenDelay, .ease = easeType});
  // Distance alone ends the loop. With 0.12 left, the piece is within 0.15, so the walk switches
  // from starting to stopping and toStop holds 0.12; at 0.001 or less the loop ends.
  for (;;) {
    const float remaining = engine::Distance(floorTarget, GetTransform().Position());
    if (remaining <= kArrivalDistance) break;
    toStop = remaining;
    if (remaining <= kSlowDownDistance) {
      isStarting = 0;
      isStopping = true;
    }
    co_await engine::NextFrame();
  }
  // The tween may still have a last fraction to cover, so it is stopped before the exact position
  // is set. The node lookup below then works from the final position.
  engine::StopTweens(GetObject());
  GetTransform().SetPosition(floorTarget);
  isStopping = true;
  isMoving = false;
  UpdateCurrentNode();
}

engine::Routine Mover::ShootEnemiesAt(engine::Vector3 destinationPos) {
  // Held as Refs because an enemy can disappear during the waits below; each one is tested again
  // before use.
  std::vector<engine::Ref<EnemyManager>> enemies;
  for (EnemyManager* enemy : GetWorld().FindComponents<EnemyManager>()) enemies.emplace_back(enemy);
  for (const engine::Ref<EnemyManager>& enemy : enemies) {
    // The comparison is exact, height included, so an enemy counts only when it stands precisely
    // on the rounded destination.
    if (!enemy || !(enemy->GetTransform().Position() == destinationPos)) continue;
    isShooting = true;
    if (animPolice) animPolice->SetTrigger("IsShoot");
    // The waits run one after another: two enemies on the node hold the step back for a full
    // second.
    co_await engine::WaitSeconds(kShotTime);
    isShooting = false;
    Mover* target = enemy ? enemy->GetEnemyMover() : nullptr;
    if (target == nullptr) continue;
    if (target->animPolice) target->animPolice->SetTrigger("IsDead");
    if (target->animEnemyTwo) target->animEnemyTwo->SetTrigger("IsDead");
  }
}

void Mover::FaceDestination() {
  const engine::Vector3 toTarget = destination - GetTransform().Position();
  const float heading = engine::Quaternion::LookRotation(toTarget).EulerAngles().y;
  // A new turn replaces the running one: the fast agent faces its target at once.
  TurnToward(heading, IsFastPlayer() ? 0.0f : rotateTime);
}

void Mover::FaceDestination120(float) {
  const engine::Vector3 toTarget = destination - GetTransform().Position();
  TurnToward(engine::Quaternion::LookRotation(toTarget).EulerAngles().y, rotateTime);
}

void Mover::FaceDestination90(float value) {
  // Pitch and roll become 0 here, whereas TurnToward keeps them.
  GetTransform().SetRotation(engine::Quaternion::Euler(0, value, 0));
}

void Mover::TurnToward(float heading, float duration) {
  const engine::Vector3 angles = GetTransform().EulerAngles();
  engine::RotateTo(GetObject(), {angles.x, heading, angles.z}, duration, {.ease = easeType});
}

void Mover::UpdateWalkAnimation() {
  if (!animPolice) return;
  engine::Animator& animator = *animPolice;
  // The fast agent shows no walk cycle: its speed is held at 0 and the starting and stopping state
  // is left as it is.
  if (IsFastPlayer()) {
    animator.SetFloat(kSpeedParameter, 0);
    return;
  }
  const float deltaTime = GetTime().DeltaTime();
  if (isStopping) {
    // The 0.01 is per frame, not per second. While a step is running, MoveRoutine overwrites
    // toStop with the remaining distance, so this countdown only runs on freely after arrival.
    toStop = engine::MoveTowards(toStop, 0, 0.01f);
    animator.SetFloat(kSpeedParameter, toStop, 0.1f, deltaTime);
    // The damped parameter lags behind toStop, so the end is judged by what the animator holds.
    // The state is then cleared for the next step.
    if (animator.GetFloat(kSpeedParameter) <= 0.01f) {
      isStopping = false;
      animator.SetFloat(kSpeedParameter, 0);
      toMove = 0;
      isStarting = 0;
    }
  }
  if (isStarting == 1 && !isShooting) {
    // Rises by 0.15 a frame, so from 0 it reaches the top speed of 2 on the 14th frame. The walk
    // does not build up while the agent is shooting.
    toMove = engine::MoveTowards(toMove, kWalkTopSpeed, 0.15f);
    animator.SetFloat(kSpeedParameter, toMove, 0.07f, deltaTime);
    if (animator.GetFloat(kSpeedParameter) >= kWalkTopSpeed) {
      animator.SetFloat(kSpeedParameter, kWalkTopSpeed);
      isStopping = true;
    }
  }
}

}  // namespace game

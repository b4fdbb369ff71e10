// A security camera's cycle of headings and watched nodes.
#include "game/enemies/EnemyCamera.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Tween.h"
#include "game/board/Board.h"
#include "game/board/Node.h"

namespace game {

// A board that is already set is kept, and the world is searched only when there is none. The
// camera watches the node of heading 0 from the start, before any step has been taken.
void EnemyCamera::OnCreate() {
  if (!m_board) m_board = GetWorld().FindComponent<Board>();
  myPlayerNode = m_board ? m_board->PlayerNode() : nullptr;
  catchNode = WatchedNodeOf(0);
}

void EnemyCamera::OnUpdate() { myPlayerNode = m_board ? m_board->PlayerNode() : nullptr; }

Node* EnemyCamera::WatchedNode() const { return catchNode.Get(); }

Node* EnemyCamera::NextWatchedNode() const { return catchNodeTwo.Get(); }

// catchNode is not touched here: the next cameraStep finds canRotate false and clears it.
void EnemyCamera::Break() {
  canRotate = false;
  if (auto* animator = GetObject().GetComponentInChildren<engine::Animator>()) animator->SetTrigger("CameraBroke");
}

Node* EnemyCamera::WatchedNodeOf(int index) const {
  return index >= 0 && index < static_cast<int>(targetsNodes.size()) ? targetsNodes[index].Get() : nullptr;
}

// With three headings and cameraCond at 2, the step watches node 2, turns to targets[2] and raises
// cameraCond to 3. SetCatchNodeTwo reads 3 as 0, so node 0 is announced, and the next step wraps
// cameraCond to 0 before using it.
void EnemyCamera::cameraStep() {
  if (!canRotate) {
    catchNode = nullptr;
    return;
  }
  engine::Log::Info("CAMERA STEP");
  if (targets.empty()) {
    engine::Log::Warning("CAMERA Error: ", &GetObject(), " has no headings; it watches nothing");
    catchNode = nullptr;
    return;
  }
  if (cameraCond < 0 || cameraCond >= static_cast<int>(targets.size())) cameraCond = 0;
  catchNode = WatchedNodeOf(cameraCond);
  StartRoutine("CameraRotate", CameraRotate(targets[cameraCond]));
  ++cameraCond;
  SetCatchNodeTwo();
}

// Runs after cameraCond has advanced and wraps without changing it; the index itself is reset in
// cameraStep.
void EnemyCamera::SetCatchNodeTwo() {
  const int next = cameraCond >= 0 && cameraCond < static_cast<int>(targets.size()) ? cameraCond : 0;
  catchNodeTwo = WatchedNodeOf(next);
}

engine::Routine EnemyCamera::CameraRotate(engine::Vector3 target) {
  // Compared as rotations, so a heading written as -90 degrees matches the 270 read back.
  if (GetTransform().Rotation() == engine::Quaternion::Euler(target)) co_return;
  engine::RotateTo(GetObject(), target, kTurnTime, {.ease = engine::EaseType::InOutSine});
  // The tween turns the camera by itself; an older turn routine has nothing left to do.
  StopRoutine("CameraRotate");
}

}  // namespace game

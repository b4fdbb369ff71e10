// Opening and closing a door, with its model's animation and the board's restricted nodes.
#include "game/board/DoorAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/board/Board.h"
#include "game/board/Node.h"

namespace game {

void DoorAnimation::OnFirstEnable() {
  // Listed whether the door starts closed or open: an open door's nodes stay listed until it is
  // first closed and opened again.
  AddNodes();
}

void DoorAnimation::OpenDoorOne() {
  if (!isDoorClosed) return;
  isDoorClosed = false;
  DeleteNode();
  SetModelTrigger("Open");
}

void DoorAnimation::CloseDoorOne() {
  if (isDoorClosed) return;
  engine::Log::Info("CLOSE DOOR ONE");
  AddNodes();
  isDoorClosed = true;
  SetModelTrigger("Close");
}

void DoorAnimation::AddNodes() {
  if (!myBoard) return;
  for (const engine::Ref<Node>& node : restrictedNodes) myBoard->AddRestrictedNode(node.Get());
}

void DoorAnimation::DeleteNode() {
  if (!myBoard) return;
  for (const engine::Ref<Node>& node : restrictedNodes) myBoard->RemoveRestrictedNode(node.Get());
}

void DoorAnimation::SetModelTrigger(const char* trigger) {
  if (!doorOne) return;
  if (auto* animator = doorOne->GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
}

}  // namespace game

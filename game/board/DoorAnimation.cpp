// Opening and closing a door, with its model's animation and the board's restricted nodes.
#include "game/board/DoorAnimation.h"

#include <algorithm>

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
  // The flag, the board's list and the model change together, so a repeated call must stop here
  // before it removes the nodes or sets the trigger a second time.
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
  // With no board the door still opens, closes and animates; only the listing is skipped.
  if (!myBoard) return;
  for (const engine::Ref<Node>& node : restrictedNodes) myBoard->AddRestrictedNode(node.Get());
}

bool DoorAnimation::Touches(const Node* node) const {
  if (node == nullptr) return false;
  // The size checks come first so that a door with fewer than two nodes is never indexed past its
  // end. A third node would be listed by AddNodes but is not a side of the door here.
  return (restrictedNodes.size() > 0 && restrictedNodes[0] == node) ||
         (restrictedNodes.size() > 1 && restrictedNodes[1] == node);
}

std::vector<engine::Ref<DoorAnimation>> DoorAnimation::ClosedDoorsAt(
    const std::vector<engine::Ref<DoorAnimation>>& doors, const Node* node) {
  std::vector<engine::Ref<DoorAnimation>> closed;
  for (const engine::Ref<DoorAnimation>& door : doors) {
    if (!door || !door->isDoorClosed || !door->Touches(node)) continue;
    // The list may name a door twice: {A, B, A}, all closed and touching the node, gives {A, B}.
    if (std::find(closed.begin(), closed.end(), door) == closed.end()) closed.push_back(door);
  }
  return closed;
}

DoorAnimation* DoorAnimation::FindDoorBetween(const std::vector<engine::Ref<DoorAnimation>>& doors,
                                              const Node* from, const Node* to) {
  for (const engine::Ref<DoorAnimation>& door : doors) {
    // Open doors match too, so a caller that wants a blocked step must also check isDoorClosed. A
    // null node on either side matches no door.
    if (door && door->Touches(from) && door->Touches(to)) return door.Get();
  }
  return nullptr;
}

void DoorAnimation::DeleteNode() {
  if (!myBoard) return;
  for (const engine::Ref<Node>& node : restrictedNodes) myBoard->RemoveRestrictedNode(node.Get());
}

void DoorAnimation::SetModelTrigger(const char* trigger) {
  // A missing model or animator costs only the animation: the callers change isDoorClosed and the
  // nodes regardless.
  if (!doorOne) return;
  if (auto* animator = doorOne->GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
}

}  // namespace game

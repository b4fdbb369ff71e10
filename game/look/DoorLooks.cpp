// Choosing each door's models from its state.
#include "game/look/DoorLooks.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/board/Board.h"
#include "game/board/DoorAnimation.h"
#include "game/look/Palette.h"

namespace game {
namespace {

enum class Group { None, Key, Lock };

// Matches by identity: the list must refer to this very door object.
bool Holds(const std::vector<engine::Ref<DoorAnimation>>& doors, const DoorAnimation* door) {
  return std::find(doors.begin(), doors.end(), door) != doors.end();
}

// The key lists are tested first, so a door that is in one of them and is also a lock door counts
// as a key door.
Group GroupOf(const DoorAnimation& door, const Board& board) {
  if (Holds(board.doorsKeyOne, &door) || Holds(board.doorsKeyTwo, &door)) return Group::Key;
  if (board.myDoorQTEOne == &door || board.myDoorQTETwo == &door) return Group::Lock;
  return Group::None;
}

// A key is taken once its model has gone below the floor; a key node with no model opens its
// doors every time, so its key is never taken for good.
bool KeyTaken(const DoorAnimation& door, const Board& board) {
  // Any door outside the first list is taken to belong to the second key, so this is only
  // meaningful once GroupOf has returned Key. An unset key gives false below, which keeps its shut
  // doors Locked.
  const engine::Ref<engine::Animator>& key = Holds(board.doorsKeyOne, &door) ? board.keyOne : board.keyTwo;
  return key && key->GetTransform().Position().y < 0;
}

engine::Color ColorOf(Group group) {
  switch (group) {
    case Group::Key:
      return palette::kKey;
    case Group::Lock:
      return palette::kLock;
    case Group::None:
      break;
  }
  return palette::kDoor;
}

// The child of `host` with the name and its mesh renderer, made on first use.
engine::MeshRenderer& Part(engine::World& world, engine::Object& host, const char* name) {
  // Looking the child up by name lets Show run repeatedly without piling up parts. A child with
  // the right name but no mesh renderer is passed over, and a new one is made.
  for (const auto& child : host.Children()) {
    if (child->Name() != name) continue;
    if (auto* renderer = child->GetComponent<engine::MeshRenderer>()) return *renderer;
  }
  return *world.CreateObject(name, &host).AddComponent<engine::MeshRenderer>();
}

void Dress(engine::World& world, DoorAnimation& door, const Board& board) {
  const Group group = GroupOf(door, board);
  const DoorLooks::State state = DoorLooks::StateOf(door, board);
  engine::Object* slabObject = door.doorOne.Get();
  // The slab hangs on the door's doorOne object so that it moves with it, while the frame and sill
  // hang on the door itself and stay put. Without a doorOne, the slab goes on the door too.
  engine::Object& slabHost = slabObject != nullptr ? *slabObject : door.GetObject();
  engine::MeshRenderer& slab = Part(world, slabHost, DoorLooks::kSlabName);
  const bool locked = state == DoorLooks::State::Locked;
  // Only a locked door carries an emblem. A shut key door whose key is taken falls through to the
  // plain slab but keeps the key colour, because colour follows the group and not the state.
  slab.model = locked && group == Group::Lock  ? "LockDoor"
               : locked && group == Group::Key ? "KeyDoor"
                                               : "Door";
  slab.color = ColorOf(group);
  engine::MeshRenderer& frame = Part(world, door.GetObject(), DoorLooks::kFrameName);
  frame.model = "DoorFrame";
  frame.color = palette::kNode;
  engine::MeshRenderer& sill = Part(world, door.GetObject(), DoorLooks::kSillName);
  sill.model = "DoorSill";
  sill.color = ColorOf(group);
  sill.castShadows = false;
  // Set on every call, so the sill disappears again if the door shuts.
  sill.GetObject().SetActive(state == DoorLooks::State::Open);
}

}  // namespace

// Being open outranks everything else, so the group and the key matter only for a shut door. A
// shut key door is Closed with its key at y = -1 and Locked with it at y = 0, while a shut lock
// door is Locked in every case.
DoorLooks::State DoorLooks::StateOf(const DoorAnimation& door, const Board& board) {
  if (!door.isDoorClosed) return State::Open;
  switch (GroupOf(door, board)) {
    case Group::Key:
      return KeyTaken(door, board) ? State::Closed : State::Locked;
    case Group::Lock:
      return State::Locked;
    case Group::None:
      break;
  }
  return State::Closed;
}

// No state is kept between calls: a door that opens or shuts looks different only after the next
// call.
void DoorLooks::Show(engine::World& world) {
  const Board* board = world.FindComponent<Board>();
  if (board == nullptr) return;
  for (DoorAnimation* door : world.FindComponents<DoorAnimation>()) Dress(world, *door, *board);
}

}  // namespace game

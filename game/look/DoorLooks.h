// How a door shows its state on the board: a closed door is a plain slab across its link, a
// locked one carries its lock's emblem (a keyhole for a key door, a padlock and bars for a lock
// door), and an open one leaves its posts standing and a glowing sill across the link, so a door
// once opened stays in sight as open. Key doors are yellow, lock doors orange, as their keys.
#pragma once

namespace engine {
class World;
}  // namespace engine

namespace game {

class Board;
class DoorAnimation;

class DoorLooks {
 public:
  // The child objects that carry a door's models: the slab's, and the posts' and sill's on the door.
  static constexpr const char* kSlabName = "Door Look";
  static constexpr const char* kFrameName = "Door Frame";
  static constexpr const char* kSillName = "Door Sill";

  enum class State {
    Closed,  // shut, but what opens it is already in hand (its key was taken before)
    Locked,  // shut until its key is taken or its lock is picked
    Open,
  };

  static State StateOf(const DoorAnimation& door, const Board& board);
  // Dresses every door for its state as it stands now.
  static void Show(engine::World& world);
};

}  // namespace game

// Doors on the screen through every winning script that opens one: each locked door carries its
// lock's emblem until its key is taken, an opened door keeps its posts and shows its sill for as
// long as it stays open, and a door shut again once its key is in hand is a plain slab.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/board/Board.h"
#include "game/board/DoorAnimation.h"
#include "game/look/DoorLooks.h"
#include "game/session/LevelCatalog.h"
#include "game/session/screen/ScreenSession.h"
#include "tests/game/look/LevelScript.h"

namespace {

using game::DoorLooks;
using looktest::kFrame;

const engine::Object* Part(const engine::Object& host, const char* name) {
  for (const auto& child : host.Children()) {
    if (child->Name() == name) return child.get();
  }
  return nullptr;
}

struct Shown {
  std::string slab;  // the slab's model
  bool frame = false;
  bool sill = false;
};

Shown ShownFor(const game::DoorAnimation& door) {
  Shown shown;
  const engine::Object* slabHost = door.doorOne.Get() != nullptr ? door.doorOne.Get() : &door.GetObject();
  if (const engine::Object* slab = Part(*slabHost, DoorLooks::kSlabName))
    shown.slab = slab->GetComponent<engine::MeshRenderer>()->model;
  const engine::Object* frame = Part(door.GetObject(), DoorLooks::kFrameName);
  shown.frame = frame != nullptr && frame->ActiveInHierarchy();
  const engine::Object* sill = Part(door.GetObject(), DoorLooks::kSillName);
  shown.sill = sill != nullptr && sill->ActiveInHierarchy();
  return shown;
}

// What each state must look like; `slab` empty for any slab.
void ExpectShown(const game::DoorAnimation& door, DoorLooks::State state, const char* lockedModel) {
  const Shown shown = ShownFor(door);
  EXPECT_TRUE(shown.frame) << "the posts stand in every state";
  switch (state) {
    case DoorLooks::State::Locked:
      EXPECT_EQ(shown.slab, lockedModel);
      EXPECT_FALSE(shown.sill);
      break;
    case DoorLooks::State::Closed:
      EXPECT_EQ(shown.slab, "Door");
      EXPECT_FALSE(shown.sill);
      break;
    case DoorLooks::State::Open:
      EXPECT_TRUE(shown.sill) << "an open door stays in sight";
      break;
  }
}

TEST(DoorLooksTest, ShowLockedOpenAndClosedDoorsThroughEveryWinningScriptThatOpensOne) {
  game::ScreenSession session(
      {SIDESTEP_DATA_FOLDER, game::LevelCatalog::SceneFolders(SIDESTEP_DATA_FOLDER).sceneFolders});
  int opened = 0;
  for (const looktest::Script& script : looktest::WinningScripts()) {
    SCOPED_TRACE(script.level);
    ASSERT_TRUE(session.LoadLevel(script.level));
    engine::World& world = session.GetWorld();
    session.Step(kFrame);
    const std::vector<game::DoorAnimation*> doors = world.FindComponents<game::DoorAnimation>();
    if (doors.empty()) continue;
    const game::Board& board = *world.FindComponent<game::Board>();
    const auto lockedModel = [&board](const game::DoorAnimation* door) {
      return board.myDoorQTEOne == door || board.myDoorQTETwo == door ? "LockDoor" : "KeyDoor";
    };
    for (const game::DoorAnimation* door : doors) {
      EXPECT_EQ(DoorLooks::StateOf(*door, board), DoorLooks::State::Locked);
      ExpectShown(*door, DoorLooks::State::Locked, lockedModel(door));
    }
    std::size_t next = 0;
    for (int frame = 0; frame < static_cast<int>(script.seconds / kFrame); ++frame) {
      while (next < script.inputs.size() && script.inputs[next].at <= static_cast<float>(frame) * kFrame)
        looktest::Swipe(world, script.inputs[next++].direction);
      session.Step(kFrame);
      for (const game::DoorAnimation* door : doors) {
        const DoorLooks::State state = DoorLooks::StateOf(*door, board);
        EXPECT_EQ(state == DoorLooks::State::Open, !door->isDoorClosed);
        ExpectShown(*door, state, lockedModel(door));
        if (::testing::Test::HasFailure()) return;
      }
    }
    for (game::DoorAnimation* door : doors) {
      if (door->isDoorClosed) continue;
      ++opened;
      // Shut again with its key in hand (a camera's catch does it): a plain slab, no longer locked.
      door->CloseDoorOne();
      session.Step(kFrame);
      const bool keyed = lockedModel(door) == std::string("KeyDoor");
      const DoorLooks::State state = DoorLooks::StateOf(*door, board);
      EXPECT_EQ(state, keyed ? DoorLooks::State::Closed : DoorLooks::State::Locked);
      ExpectShown(*door, state, lockedModel(door));
    }
  }
  EXPECT_GT(opened, 0) << "some winning script opens a door";
}

}  // namespace

// The walk-in lock of a freely moving character: lockpick pickups, the character's count and the
// door that reacts to the key E.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/DoorTrigger.h"
#include "game/board/Inventar.h"
#include "game/board/LockPickTrigger.h"
#include "tests/fixtures/FeatureLevel.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Far off the line z = 0 on which MoveTo places things, so nothing parked here touches the pickup
// or the door.
constexpr engine::Vector3 kAway{0, 0, -20};

// A room with a walking character, a lockpick pickup at x = 5 and a door at x = 10.
class WalkInRoom {
 public:
  // The clips are stored before the scene is built, so each audio source finds its clip by name.
  // The frame at the end lets the components start up before a test looks at them.
  WalkInRoom() {
    fixtures::RegisterLevelTypes();
    fixtures::ResetProcessState();
    for (const char* clip : {"sounds/pick.wav", "sounds/panel.wav", "sounds/door.wav"}) {
      // The samples are all zero because only the names count: Played lists which clip was
      // started, not how it sounds.
      m_world.Module<engine::Audio>().Clips().Put({clip, 8000, 1, std::vector<float>(80, 0.0f)});
    }
    std::unique_ptr<engine::Scene> scene = m_world.NewScene("WalkIn");
    Build(*scene);
    m_world.ActivateScene(std::move(scene));
    m_host.RunFrames(1);
  }

  engine::World& World() { return m_world; }
  engine::Object& Walker() { return *m_walker; }
  game::Inventar& Pockets() { return *m_walker->GetComponent<game::Inventar>(); }
  game::DoorTrigger& Door() { return *m_door; }
  game::LockPickTrigger& Pickup() { return *m_pickup; }
  // Puts the object at x on the floor and runs the frame whose trigger pass sees it there.
  void MoveTo(engine::Object& object, float x) {
    // Sets all three coordinates, so an object parked at kAway also comes onto the line z = 0
    // through pickup and door.
    object.GetTransform().SetPosition({x, 0, 0});
    m_host.RunFrames(1);
  }
  // The release and its own frame are part of the press: without them a second call would find the
  // key still held down and not newly pressed.
  void PressE() {
    m_world.Module<engine::Input>().QueueKey(engine::Key::E, true);
    m_host.RunFrames(1);
    m_world.Module<engine::Input>().QueueKey(engine::Key::E, false);
    m_host.RunFrames(1);
  }
  // Returns "object clip" pairs in the order played. Nothing is cleared between calls, so an
  // expectation has to include the sounds from earlier in the same test.
  std::vector<std::string> Played() {
    std::vector<std::string> clips;
    for (const auto& sound : m_world.Module<engine::Audio>().Silent()->Played())
      clips.push_back(sound.source + " " + sound.clip);
    return clips;
  }
  // at() throws for an unknown name, where operator[] would quietly add a null entry to be
  // dereferenced.
  engine::Object& Named(const char* name) { return *m_objects.at(name); }

 private:
  // Files the object under its name for Named, so names must be unique: a second object of the
  // same name would replace the first in the map. The pointers stay good when the scene is handed
  // to the world, because only its unique_ptr moves.
  engine::Object& Add(engine::Scene& scene, const char* name, engine::Object* parent = nullptr) {
    engine::Object& object = scene.CreateObject(name, parent);
    m_objects[name] = &object;
    return object;
  }
  engine::AudioSource& AddSource(engine::Object& object, const char* clip) {
    auto* source = object.AddComponent<engine::AudioSource>();
    source->SetClip({clip});
    return *source;
  }

  void Build(engine::Scene& scene) {
    m_walker = &Add(scene, "Walker");
    // The pickup goes by this tag. The crate below gets the same kind of collider but no tag,
    // which makes it the counter-example.
    m_walker->SetTag("Player");
    m_walker->GetTransform().SetPosition(kAway);
    m_walker->AddComponent<engine::BoxCollider>();
    auto* pockets = m_walker->AddComponent<game::Inventar>();
    engine::Object& counter = Add(scene, "Counter");
    pockets->lpCountText = counter.AddComponent<engine::Text>();
    engine::Object& lockpickIcon = Add(scene, "LockpickIcon");
    // Starts switched off, so finding it on after the first frame proves that the character's
    // Inventar did it.
    lockpickIcon.SetActive(false);
    pockets->uiTexture = lockpickIcon.AddComponent<engine::Image>();
    pockets->lpCount = 0;

    engine::Object& crate = Add(scene, "Crate");
    crate.GetTransform().SetPosition(kAway);
    crate.AddComponent<engine::BoxCollider>();

    engine::Object& pickup = Add(scene, "Pickup");
    pickup.GetTransform().SetPosition({5, 0, 0});
    pickup.AddComponent<engine::BoxCollider>()->isTrigger = true;
    engine::Object& pickModel = Add(scene, "PickModel", &pickup);
    // The sound source sits on the child model, not on the pickup, which has to find it through
    // Lockpick; the first test checks that it did.
    AddSource(pickModel, "sounds/pick.wav");
    m_pickup = pickup.AddComponent<game::LockPickTrigger>();
    m_pickup->Lockpick = &pickModel;
    // Two per pickup, so the count runs 0, 2, 4, 6 and each taking can be told from the last.
    m_pickup->lpAmount = 2;

    engine::Object& doorRoot = Add(scene, "DoorRoot");
    doorRoot.GetTransform().SetPosition({10, 0, 0});
    // The animator is on the door's root while the trigger is on a child, and no field passes it
    // on; the tests read "Status" from the root.
    doorRoot.AddComponent<engine::Animator>()->SetController(fixtures::ReadController(R"({
      "parameters": [{"name": "Status", "type": "bool"}],
      "layers": [{"name": "Base", "defaultState": "Idle", "states": [{"name": "Idle"}]}]})"));
    engine::Object& zone = Add(scene, "DoorZone", &doorRoot);
    zone.AddComponent<engine::BoxCollider>()->isTrigger = true;
    m_door = zone.AddComponent<game::DoorTrigger>();
    engine::Object& leaf = Add(scene, "Leaf", &doorRoot);
    // Leaf and frame have a source and clip each, so the played list tells an opening lock panel
    // from a moving door.
    AddSource(leaf, "sounds/panel.wav");
    engine::Object& frame = Add(scene, "Frame", &doorRoot);
    AddSource(frame, "sounds/door.wav");
    m_door->Adoor = &leaf;
    m_door->Adoorframe = &frame;
    m_door->mPlayer = m_walker;
    for (const char* name : {"LockPanel", "LockedPicture", "PinPicture", "UnlockedPicture"}) {
      // All four begin hidden, so whichever is visible later was switched on by the door.
      Add(scene, name).SetActive(false);
    }
    m_door->LockPrefab = &Named("LockPanel");
    m_door->statusPicture = &Named("LockedPicture");
    m_door->uiTextureLockPin = Named("PinPicture").AddComponent<engine::Image>();
    m_door->uiTextureUnlocked = Named("UnlockedPicture").AddComponent<engine::Image>();
  }

  engine::World m_world;
  // Built from m_world, so it must stay declared after it: members are initialised in the order of
  // declaration.
  engine::HeadlessHost m_host{m_world};
  // These pointers do not own the objects, and an entry is not removed when its object is
  // destroyed.
  std::map<std::string, engine::Object*, std::less<>> m_objects;
  engine::Object* m_walker = nullptr;
  game::DoorTrigger* m_door = nullptr;
  game::LockPickTrigger* m_pickup = nullptr;
};

TEST(WalkInLockTest, TheCharacterTakesAPickupItsCountShowsAndOthersLeaveItLying) {
  WalkInRoom room;
  EXPECT_TRUE(room.Named("LockpickIcon").ActiveSelf()) << "the count's picture shows from the start";
  EXPECT_EQ(room.Pickup().aSource.Get(), room.Named("PickModel").GetComponent<engine::AudioSource>());

  // The crate enters the same trigger as the character will, so only the tag can make the
  // difference.
  room.MoveTo(room.Named("Crate"), 5);
  EXPECT_EQ(room.Pockets()._lpCount(), 0) << "only the character tagged Player takes it";
  EXPECT_THAT(room.Played(), IsEmpty());

  room.MoveTo(room.Walker(), 5);
  EXPECT_EQ(room.Pockets()._lpCount(), 2);
  EXPECT_EQ(room.Named("Counter").GetComponent<engine::Text>()->GetText(), "2");
  EXPECT_THAT(room.Played(), ElementsAre("PickModel sounds/pick.wav"));
  // kAway.x is 0, so this goes to the origin, five units from the pickup. The character has to
  // leave first, because the pickup gives on entering and not while someone stays inside.
  room.MoveTo(room.Walker(), kAway.x);
  room.MoveTo(room.Walker(), 5);
  EXPECT_EQ(room.Pockets()._lpCount(), 4) << "a pickup kept after taking gives again";

  room.Pickup().destroyAfterTaking = true;
  room.MoveTo(room.Walker(), kAway.x);
  room.MoveTo(room.Walker(), 5);
  EXPECT_EQ(room.Pockets()._lpCount(), 6);
  // Asks the world and not Named, whose map still holds the pointer to the destroyed pickup.
  EXPECT_EQ(room.World().Find("Pickup"), nullptr);
}

TEST(WalkInLockTest, ALockedDoorOpensItsPanelOnlyWithALockpickInHand) {
  WalkInRoom room;
  room.MoveTo(room.Walker(), 10);
  // E works only inside the zone, so without this check the "nothing happens" below could pass for
  // the wrong reason.
  ASSERT_TRUE(room.Door().hasEntered);
  EXPECT_TRUE(room.Named("LockedPicture").ActiveSelf());
  room.PressE();
  EXPECT_FALSE(room.Named("LockPanel").ActiveSelf()) << "no lockpick: nothing happens";
  EXPECT_TRUE(room.Walker().ActiveSelf());
  EXPECT_THAT(room.Played(), IsEmpty());

  // The form with an argument changes the count, the one without reads it. Place and key stay the
  // same as before, so the lockpick alone explains the different outcome.
  room.Pockets()._lpCount(1);
  room.PressE();
  EXPECT_TRUE(room.Named("LockPanel").ActiveSelf());
  // The walking character is switched off while the lock panel is up.
  EXPECT_FALSE(room.Walker().ActiveSelf());
  EXPECT_FALSE(room.Named("LockedPicture").ActiveSelf());
  EXPECT_TRUE(room.Named("PinPicture").ActiveSelf());
  EXPECT_THAT(room.Played(), ElementsAre("Leaf sounds/panel.wav"));
}

TEST(WalkInLockTest, APickedDoorOpensAndShutsWithEAndItsPicturesFollowTheCharacter) {
  WalkInRoom room;
  // Set before the character arrives, since entering the zone is what chooses between the locked
  // and the unlocked picture.
  room.Door().isCracked = true;
  room.MoveTo(room.Walker(), 10);
  EXPECT_TRUE(room.Named("UnlockedPicture").ActiveSelf());
  EXPECT_FALSE(room.Named("LockedPicture").ActiveSelf());
  auto* doorAnimation = room.Named("DoorRoot").GetComponent<engine::Animator>();
  // Each press flips the door: the first sets dStatus and the animator's "Status" to true, the
  // second sets both back. Both directions play the same clip, hence two equal entries.
  room.PressE();
  EXPECT_TRUE(room.Door().dStatus);
  EXPECT_TRUE(doorAnimation->GetBool("Status"));
  room.PressE();
  EXPECT_FALSE(room.Door().dStatus);
  EXPECT_FALSE(doorAnimation->GetBool("Status"));
  EXPECT_THAT(room.Played(), ElementsAre("Frame sounds/door.wav", "Frame sounds/door.wav"));

  room.MoveTo(room.Walker(), kAway.x);
  EXPECT_FALSE(room.Door().hasEntered);
  EXPECT_FALSE(room.Named("UnlockedPicture").ActiveSelf());
  // The door was left shut, so a press that still worked from here would turn dStatus true.
  room.PressE();
  EXPECT_FALSE(room.Door().dStatus) << "E does nothing away from the door";
}

}  // namespace

// The world's trigger pass, run after animation each frame: it finds which bodies stand in which
// trigger volumes and reports each start and end of an overlap to both objects. A module of the
// world: world.Module<TriggerSystem>(), made when the first collider is created.
//
// Rules:
// - A body is any enabled non-trigger collider of an active object; triggers do not report one
//   another, and a collider never enters a trigger on its own object. 3D boxes meet 3D boxes and
//   2D boxes meet 2D boxes only.
// - Each trigger/body pair that starts to overlap sends OnTriggerEnter to the trigger's object
//   (the contact names the body's object) and then to the body's object (the contact names the
//   trigger's object); an overlap that ends sends OnTriggerExit the same way.
// - An object that already overlaps a trigger when it is activated (or made, or its collider
//   enabled) gets its enter on the next pass. Deactivating or destroying either object, or
//   disabling either collider, sends no exit: the overlap is forgotten, and a later overlap is
//   entered anew.
// - Order: 3D before 2D; in each, the ends before the starts; pairs by the trigger's scene order,
//   then the body's. Overlaps are found for the whole pass before any hook runs, so a hook that
//   moves something changes what the next pass sees; a hook that hides or destroys either object
//   of a pair drops that pair's messages not yet sent.
#pragma once

#include <set>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class World;
class Component;
class Object;

class TriggerSystem {
 public:
  TriggerSystem(const TriggerSystem&) = delete;
  TriggerSystem& operator=(const TriggerSystem&) = delete;

  // One pass: finds the overlaps of this frame and sends the enters and exits.
  void Run();

 private:
  friend class World;
  // Adds the pass to the world's Triggers slot.
  explicit TriggerSystem(World& world);

  struct Contact {
    Ref<Component> trigger;
    Ref<Component> body;
  };
  struct Message {
    bool enter = true;
    bool is2D = false;
    Ref<Object> trigger;
    Ref<Object> body;
  };

  using Pair = std::pair<Component*, Component*>;  // a trigger and a body, valid during the pass

  template <class Collider>
  void Pass(std::vector<Contact>& contacts, bool is2D, std::vector<Message>& messages);
  // Turns this pass's overlaps into messages against the last pass's, and keeps them for the next.
  void Compare(std::vector<Contact>& contacts, const std::vector<Pair>& overlaps,
               const std::set<Component*>& liveTriggers, const std::set<Component*>& liveBodies, bool is2D,
               std::vector<Message>& messages);
  void Deliver(const std::vector<Message>& messages);

  World& m_world;
  std::vector<Contact> m_contacts3D;  // overlapping pairs as of the last pass
  std::vector<Contact> m_contacts2D;
};

}  // namespace engine

// The world's trigger pass.
#include "engine/physics/TriggerSystem.h"

#include <cmath>
#include <set>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"

namespace engine {
namespace {

// Finds which colliders overlap which trigger colliders and turns changes since the last pass into
// enter and exit messages. Run makes one Pass per collider type, each adding to a shared message
// list, and calls Deliver once both are done. Pass sorts live colliders into triggers and bodies,
// tests the pairs through Placed, and gives the overlaps to Compare, which checks them against the
// stored contacts and then replaces these. The ShapeOf overloads let one template serve both boxes
// and rectangles.
OrientedBox ShapeOf(const BoxCollider& collider) { return collider.WorldBox(); }
OrientedRect ShapeOf(const BoxCollider2D& collider) { return collider.WorldRect(); }

// A collider of the pass with its shape and the world-aligned bounds around it, which settle most
// pairs of a level before the exact test.
template <class Collider>
struct Placed {
  using Shape = decltype(ShapeOf(std::declval<const Collider&>()));
  using Point = decltype(Shape::center);

  // The extents are computed from the shape, so shape must stay declared before extents: members
  // are initialised in declaration order.
  explicit Placed(Collider* c) : collider(c), shape(ShapeOf(*c)), extents(shape.BoundsExtents()) {}

  bool Meets(const Placed& other) const {
    const Point offset = other.shape.center - shape.center;
    const Point reach = extents + other.extents;
    // Bounds whose centres lie further apart than their summed extents on one axis can't meet.
    // With extents 1 and 0.5 the reach is 1.5: an offset of 2 is rejected here, while exactly 1.5
    // goes on to the exact test.
    if (std::abs(offset.x) > reach.x || std::abs(offset.y) > reach.y) return false;
    if constexpr (requires { offset.z; }) {
      if (std::abs(offset.z) > reach.z) return false;
    }
    return shape.Overlaps(other.shape);
  }

  Collider* collider;
  Shape shape;
  Point extents;
};

bool IsLive(const Object* object) {
  return object != nullptr && !object->IsDestroyed() && object->ActiveInHierarchy();
}

}  // namespace

TriggerSystem::TriggerSystem(World& world) : m_world(world) {
  m_world.AddSystem(FrameSlot::Triggers, [this] { Run(); });
}

void TriggerSystem::Run() {
  std::vector<Message> messages;
  Pass<BoxCollider>(m_contacts3D, false, messages);
  Pass<BoxCollider2D>(m_contacts2D, true, messages);
  Deliver(messages);
}

template <class Collider>
void TriggerSystem::Pass(std::vector<Contact>& contacts, bool is2D, std::vector<Message>& messages) {
  std::vector<Collider*> triggerColliders;
  std::vector<Collider*> bodyColliders;
  for (Collider* collider : m_world.FindComponents<Collider>()) {
    if (collider->IsActiveAndEnabled())
      (collider->isTrigger ? triggerColliders : bodyColliders).push_back(collider);
  }
  // Most levels have no trigger at all: their bodies need no shapes.
  if (triggerColliders.empty()) {
    // Clearing drops the old contacts without exits, so a trigger that comes back later enters its
    // bodies anew.
    contacts.clear();
    return;
  }
  const std::vector<Placed<Collider>> triggers(triggerColliders.begin(), triggerColliders.end());
  const std::vector<Placed<Collider>> bodies(bodyColliders.begin(), bodyColliders.end());
  std::vector<Pair> overlaps;
  for (const Placed<Collider>& trigger : triggers) {
    for (const Placed<Collider>& body : bodies) {
      if (&body.collider->GetObject() == &trigger.collider->GetObject()) continue;
      if (trigger.Meets(body)) overlaps.emplace_back(trigger.collider, body.collider);
    }
  }
  const std::set<Component*> liveTriggers(triggerColliders.begin(), triggerColliders.end());
  const std::set<Component*> liveBodies(bodyColliders.begin(), bodyColliders.end());
  Compare(contacts, overlaps, liveTriggers, liveBodies, is2D, messages);
}

void TriggerSystem::Compare(std::vector<Contact>& contacts, const std::vector<Pair>& overlaps,
                            const std::set<Component*>& liveTriggers, const std::set<Component*>& liveBodies,
                            bool is2D, std::vector<Message>& messages) {
  // The sets only answer lookups, as they sort by address; messages follow the order of the
  // vectors. If the last pass held A-B and A-C and this one finds A-C and A-D, A-B gets an exit,
  // A-D an enter and A-C nothing.
  const std::set<Pair> now(overlaps.begin(), overlaps.end());
  std::set<Pair> before;
  auto send = [&](bool enter, const Pair& pair) {
    messages.push_back({enter, is2D, &pair.first->GetObject(), &pair.second->GetObject()});
  };
  // A pair whose collider left the pass (hidden, destroyed, disabled, changed role) is forgotten.
  for (const Contact& contact : contacts) {
    const Pair pair(contact.trigger.Get(), contact.body.Get());
    // This check must come before send, which dereferences both colliders of the pair.
    if (!liveTriggers.count(pair.first) || !liveBodies.count(pair.second)) continue;
    before.insert(pair);
    if (!now.count(pair)) send(false, pair);
  }
  for (const Pair& pair : overlaps) {
    if (!before.count(pair)) send(true, pair);
  }
  contacts.clear();
  for (const Pair& pair : overlaps) contacts.push_back({pair.first, pair.second});
}

void TriggerSystem::Deliver(const std::vector<Message>& messages) {
  auto send = [this](const Message& message, Object& to, Object& other) {
    if (message.enter) {
      m_world.SendTriggerEnter(to, {&other, message.is2D});
    } else {
      m_world.SendTriggerExit(to, {&other, message.is2D});
    }
  };
  for (const Message& message : messages) {
    // An earlier hook of this pass may have hidden or destroyed either side.
    Object* trigger = message.trigger.Get();
    Object* body = message.body.Get();
    if (!IsLive(trigger) || !IsLive(body)) continue;
    send(message, *trigger, *body);
    // The first hook may itself have hidden or destroyed a side, so both are checked again before
    // the other object is told.
    if (!IsLive(trigger) || !IsLive(body)) continue;
    send(message, *body, *trigger);
  }
}

}  // namespace engine

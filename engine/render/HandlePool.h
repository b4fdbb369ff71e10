// Slots for one kind of renderer resource, addressed by its own typed handles over the engine's
// one slot table.
#pragma once

#include "engine/core/SlotTable.h"
#include "engine/render/RenderHandle.h"

namespace engine {

template <class Handle, class Value>
class HandlePool {
 public:
  // Stores the value in a free slot and hands out a handle that no earlier handle equals.
  Handle Acquire(Value value) {
    const SlotId id = m_slots.Acquire(std::move(value));
    return Handle{id.index, id.generation};
  }
  // The value, or none when the handle is none or stale.
  Value* Get(Handle handle) { return m_slots.Get(IdOf(handle)); }
  const Value* Get(Handle handle) const { return m_slots.Get(IdOf(handle)); }
  // Frees the slot; false when the handle was none or stale. Later uses of it resolve to none.
  bool Release(Handle handle) { return m_slots.Release(IdOf(handle)); }
  // Calls visit(handle, value) for every live slot.
  template <class Visit>
  void ForEach(Visit&& visit) {
    m_slots.ForEach([&visit](SlotId id, Value& value) { visit(Handle{id.index, id.generation}, value); });
  }
  std::size_t LiveCount() const { return m_slots.LiveCount(); }

 private:
  static SlotId IdOf(Handle handle) { return {handle.index, handle.generation}; }

  SlotTable<Value> m_slots;
};

}  // namespace engine

// Slots for one kind of renderer resource, addressed by generation-checked handles.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/RenderHandle.h"

namespace engine {

template <class Handle, class Value>
class HandlePool {
 public:
  // Stores the value in a free slot and hands out a handle that no earlier handle equals.
  Handle Acquire(Value value) {
    std::uint32_t slot = 0;
    if (!m_free.empty()) {
      slot = m_free.back();
      m_free.pop_back();
    } else {
      slot = static_cast<std::uint32_t>(m_slots.size());
      m_slots.emplace_back();
    }
    Slot& entry = m_slots[slot];
    entry.value = std::move(value);
    entry.live = true;
    return Handle{slot + 1, entry.generation};
  }

  // The value, or none when the handle is none or stale.
  Value* Get(Handle handle) {
    if (handle.index == 0 || handle.index > m_slots.size()) return nullptr;
    Slot& entry = m_slots[handle.index - 1];
    return entry.live && entry.generation == handle.generation ? &entry.value : nullptr;
  }
  const Value* Get(Handle handle) const { return const_cast<HandlePool*>(this)->Get(handle); }

  // Frees the slot; false when the handle was none or stale. Later uses of it resolve to none.
  bool Release(Handle handle) {
    if (Get(handle) == nullptr) return false;
    Slot& entry = m_slots[handle.index - 1];
    entry.live = false;
    entry.value = Value{};
    ++entry.generation;
    m_free.push_back(handle.index - 1);
    return true;
  }

  // Calls visit(handle, value) for every live slot.
  template <class Visit>
  void ForEach(Visit&& visit) {
    for (std::uint32_t i = 0; i < m_slots.size(); ++i) {
      if (m_slots[i].live) visit(Handle{i + 1, m_slots[i].generation}, m_slots[i].value);
    }
  }

  std::size_t LiveCount() const { return m_slots.size() - m_free.size(); }

 private:
  struct Slot {
    Value value{};
    std::uint32_t generation = 1;
    bool live = false;
  };
  std::vector<Slot> m_slots;
  std::vector<std::uint32_t> m_free;
};

}  // namespace engine

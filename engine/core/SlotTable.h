// SlotTable<Value>: values in reusable slots addressed by generation-checked handles, so a handle
// kept after its value was released reads as none instead of reaching the slot's next value.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

struct SlotId {
  std::uint32_t index = 0;       // slot + 1; 0 is the none handle
  std::uint32_t generation = 0;  // must match the slot's generation to resolve
  friend bool operator==(const SlotId&, const SlotId&) = default;
};

template <class Value>
class SlotTable {
 public:
  // Stores the value in a free slot and hands out an id that no earlier id of the slot equals.
  SlotId Acquire(Value value) {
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
    return {slot + 1, entry.generation};
  }

  // The value, or none when the id is none or stale.
  Value* Get(SlotId id) {
    if (id.index == 0 || id.index > m_slots.size()) return nullptr;
    Slot& entry = m_slots[id.index - 1];
    return entry.live && entry.generation == id.generation ? &entry.value : nullptr;
  }
  const Value* Get(SlotId id) const { return const_cast<SlotTable*>(this)->Get(id); }

  // Frees the slot; false when the id was none or stale. Every id of the slot then reads as none.
  bool Release(SlotId id) {
    if (Get(id) == nullptr) return false;
    Slot& entry = m_slots[id.index - 1];
    entry.live = false;
    entry.value = Value{};
    ++entry.generation;
    m_free.push_back(id.index - 1);
    return true;
  }

  // Calls visit(id, value) for every live slot, in slot order.
  template <class Visit>
  void ForEach(Visit&& visit) {
    for (std::uint32_t i = 0; i < m_slots.size(); ++i) {
      if (m_slots[i].live) visit(SlotId{i + 1, m_slots[i].generation}, m_slots[i].value);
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
  std::vector<std::uint32_t> m_free;  // slot indices (0-based) ready for reuse
};

}  // namespace engine

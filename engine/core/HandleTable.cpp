// Generation-checked handles for objects and components.
#include "engine/core/HandleTable.h"

namespace engine {

// Pairs a slot number with a generation that goes up on both acquire and release, so old handles
// stop matching before their slot is reused.
HandleTable& HandleTable::Instance() {
  static HandleTable table;
  return table;
}

HandleId HandleTable::Acquire(void* target) {
  uint32_t slotIndex = 0;
  if (!m_free.empty()) {
    slotIndex = m_free.back();
    m_free.pop_back();
  } else {
    slotIndex = static_cast<uint32_t>(m_slots.size());
    m_slots.push_back({});
  }
  Slot& slot = m_slots[slotIndex];
  slot.target = target;
  ++slot.generation;
  // A new slot's first handle is {1, 1}; released and reused, it gives {1, 3}.
  return {slotIndex + 1, slot.generation};
}

void HandleTable::Release(HandleId id) {
  // A stale or repeated release stops here, so a slot never enters the free list twice.
  if (Resolve(id) == nullptr) return;
  Slot& slot = m_slots[id.index - 1];
  slot.target = nullptr;
  ++slot.generation;
  m_free.push_back(id.index - 1);
}

}  // namespace engine

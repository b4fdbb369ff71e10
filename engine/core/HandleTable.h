// Generation-checked handles for objects and components, so a reference to something destroyed
// reads as none instead of dangling.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct HandleId {
  uint32_t index = 0;       // slot + 1; 0 is the none handle
  uint32_t generation = 0;  // must match the slot's generation to resolve
  friend bool operator==(const HandleId&, const HandleId&) = default;
};

// One table for the process; slots are reused, generations never repeat for a slot.
class HandleTable {
 public:
  static HandleTable& Instance();

  HandleId Acquire(void* target);
  // Makes every handle to the slot read as none; the slot may be reused afterwards.
  void Release(HandleId id);
  void* Resolve(HandleId id) const {
    if (id.index == 0 || id.index > m_slots.size()) return nullptr;
    const Slot& slot = m_slots[id.index - 1];
    return slot.generation == id.generation ? slot.target : nullptr;
  }

 private:
  struct Slot {
    void* target = nullptr;
    uint32_t generation = 0;
  };
  std::vector<Slot> m_slots;
  std::vector<uint32_t> m_free;  // slot indices (0-based) ready for reuse
};

}  // namespace engine

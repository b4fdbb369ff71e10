// Generation-checked handles for objects and components, so a reference to something destroyed
// reads as none instead of dangling.
#pragma once

#include "engine/core/SlotTable.h"

namespace engine {

using HandleId = SlotId;

// One table for the process; slots are reused, and a released slot's old handles never resolve.
class HandleTable {
 public:
  static HandleTable& Instance();

  HandleId Acquire(void* target) { return m_slots.Acquire(target); }
  // Makes every handle to the slot read as none; the slot may be reused afterwards.
  void Release(HandleId id) { m_slots.Release(id); }
  void* Resolve(HandleId id) const {
    void* const* target = m_slots.Get(id);
    return target != nullptr ? *target : nullptr;
  }

 private:
  SlotTable<void*> m_slots;
};

}  // namespace engine

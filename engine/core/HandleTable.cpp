// The process's one table of object and component handles.
#include "engine/core/HandleTable.h"

namespace engine {

// Pairs a slot number with a generation that goes up on both acquire and release, so old handles
// stop matching before their slot is reused.
HandleTable& HandleTable::Instance() {
  static HandleTable table;
  return table;
}

}  // namespace engine

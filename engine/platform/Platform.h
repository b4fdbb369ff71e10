// The one platform backend of the process, which Screen and Cursor ask; headless until the host
// installs the desktop or web backend at start.
#pragma once

#include <memory>

#include "engine/platform/PlatformBackend.h"

namespace engine {

class Platform {
 public:
  // The installed backend; a default headless one when none was installed.
  static PlatformBackend& Backend();
  // Makes `backend` the process's backend and hands back the one it replaces (tests restore it).
  static std::unique_ptr<PlatformBackend> Install(std::unique_ptr<PlatformBackend> backend);
};

}  // namespace engine

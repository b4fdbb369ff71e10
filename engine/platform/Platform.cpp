// The installed platform backend.
#include "engine/platform/Platform.h"

#include <cassert>

#include "engine/platform/HeadlessBackend.h"

namespace engine {
namespace {

// A function-local static owns the backend and builds it on first use, so even calls during static
// initialization find one.
std::unique_ptr<PlatformBackend>& Installed() {
  static std::unique_ptr<PlatformBackend> backend = std::make_unique<HeadlessBackend>();
  return backend;
}

}  // namespace

PlatformBackend& Platform::Backend() { return *Installed(); }

std::unique_ptr<PlatformBackend> Platform::Install(std::unique_ptr<PlatformBackend> backend) {
  assert(backend != nullptr && "a platform backend to install");
  // The parameter now holds the old backend, which passes to the caller.
  std::swap(Installed(), backend);
  return backend;
}

}  // namespace engine

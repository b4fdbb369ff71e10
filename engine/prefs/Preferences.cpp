// The game's preference store, chosen by the host.
#include "engine/prefs/Preferences.h"

#include "engine/prefs/MemoryPreferenceStore.h"

namespace engine {
namespace {

std::unique_ptr<PreferenceStore>& Current() {
  static std::unique_ptr<PreferenceStore> store;
  return store;
}

}  // namespace

PreferenceStore& Preferences::Store() {
  if (!Current()) Current() = std::make_unique<MemoryPreferenceStore>(MemoryPreferenceStoreDesc{});
  return *Current();
}

void Preferences::Use(std::unique_ptr<PreferenceStore> store) { Current() = std::move(store); }

}  // namespace engine

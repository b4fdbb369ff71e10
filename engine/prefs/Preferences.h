// The game's preference store: one for the process, chosen by the host (a SQLite file on desktop,
// browser storage on the web, a fresh in-memory store in tests and by default).
#pragma once

#include <memory>

#include "engine/prefs/PreferenceStore.h"

namespace engine {

class Preferences {
 public:
  // The store the game reads and writes; an in-memory one until the host chooses.
  static PreferenceStore& Store();
  // Makes the store the game's; the previous one is closed.
  static void Use(std::unique_ptr<PreferenceStore> store);
};

}  // namespace engine

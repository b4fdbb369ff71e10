// The game's services client: one for the process, chosen by the host (the local backend over a
// file beside the preferences on desktop, over the browser's storage on the web, in memory in
// tests and by default).
#pragma once

#include <memory>

#include "engine/services/GameServicesClient.h"

namespace engine {

class LocalGameServices;

class GameServices {
 public:
  // The client the game signs in to; a local one over a store in memory until the host chooses.
  static GameServicesClient& Client();
  // Makes the client the game's; the previous one is closed (and its sign-in with it).
  static void Use(std::unique_ptr<GameServicesClient> client);
  // The same for the local backend, which the game can then hand its own screens.
  static void Use(std::unique_ptr<LocalGameServices> client);
  // The client when it is the local backend (the game's screens show its state); none when a
  // platform's client is in use.
  static LocalGameServices* Local();
};

}  // namespace engine

// The process's services client, chosen by the host.
#include "engine/services/GameServices.h"

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/services/LocalGameServices.h"

namespace engine {
namespace {

std::unique_ptr<GameServicesClient>& Current() {
  static std::unique_ptr<GameServicesClient> client;
  return client;
}

// Not owned: the current client when it is the local backend.
LocalGameServices*& CurrentLocal() {
  static LocalGameServices* local = nullptr;
  return local;
}

}  // namespace

GameServicesClient& GameServices::Client() {
  if (!Current()) Use(std::make_unique<LocalGameServices>(LocalGameServicesDesc{}));
  return *Current();
}

void GameServices::Use(std::unique_ptr<GameServicesClient> client) {
  CurrentLocal() = nullptr;
  Current() = std::move(client);
}

void GameServices::Use(std::unique_ptr<LocalGameServices> client) {
  LocalGameServices* local = client.get();
  Current() = std::move(client);
  CurrentLocal() = local;
}

LocalGameServices* GameServices::Local() {
  Client();
  return CurrentLocal();
}

}  // namespace engine

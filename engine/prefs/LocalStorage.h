// The browser's localStorage behind BrowserStorage: synchronous, kept by the browser across reloads
// and closed tabs. Built for the web only.
#pragma once

#include "engine/prefs/BrowserStorage.h"

namespace engine {

class LocalStorage final : public BrowserStorage {
 public:
  std::optional<std::vector<std::pair<std::string, std::string>>> Entries(
      std::string_view prefix) const override;
  bool Set(std::string_view key, std::string_view value) override;
  bool Remove(std::string_view key) override;
  // navigator.storage.persist(), where the browser has it.
  void RequestPersistence() override;
};

}  // namespace engine

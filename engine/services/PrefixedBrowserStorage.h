// A browser storage seen through a prefix: every key it reads or writes lies under the prefix in
// the storage below, so two stores share the browser's one storage without meeting.
#pragma once

#include <memory>
#include <string>

#include "engine/prefs/BrowserStorage.h"

namespace engine {

class PrefixedBrowserStorage final : public BrowserStorage {
 public:
  PrefixedBrowserStorage(std::unique_ptr<BrowserStorage> storage, std::string prefix);

  std::optional<std::vector<std::pair<std::string, std::string>>> Entries(
      std::string_view prefix) const override;
  bool Set(std::string_view key, std::string_view value) override;
  bool Remove(std::string_view key) override;
  void RequestPersistence() override;

 private:
  std::unique_ptr<BrowserStorage> m_storage;
  std::string m_prefix;
};

}  // namespace engine

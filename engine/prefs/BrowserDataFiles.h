// Data files in the browser's storage, each under its own name as the key (outside the store's
// "sidestep/" keys). The storage holds text only, so line ends are escaped on the way in.
#pragma once

#include <memory>

#include "engine/prefs/BrowserStorage.h"
#include "engine/prefs/DataFiles.h"

namespace engine {

class BrowserDataFiles final : public DataFiles {
 public:
  explicit BrowserDataFiles(std::unique_ptr<BrowserStorage> storage) : m_storage(std::move(storage)) {}

  bool Exists(std::string_view name) const override;
  std::optional<std::string> Read(std::string_view name) const override;
  bool Write(std::string_view name, std::string_view text) override;
  std::string Describe(std::string_view name) const override;

 private:
  std::unique_ptr<BrowserStorage> m_storage;
};

}  // namespace engine

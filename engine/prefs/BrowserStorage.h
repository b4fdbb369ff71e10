// The browser's key-value storage as the web preference store sees it: text keys and text values,
// every call able to fail (storage switched off, private mode, quota), never throwing into C++.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class BrowserStorage {
 public:
  virtual ~BrowserStorage() = default;

  // Every entry whose key starts with prefix, or none when the storage cannot be read.
  virtual std::optional<std::vector<std::pair<std::string, std::string>>> Entries(
      std::string_view prefix) const = 0;
  // Stores value under key, synchronously; false when the storage refused.
  virtual bool Set(std::string_view key, std::string_view value) = 0;
  // Removes key; false when the storage refused.
  virtual bool Remove(std::string_view key) = 0;
  // Asks the browser to keep this site's storage under storage pressure; the answer is not awaited.
  virtual void RequestPersistence() = 0;
};

}  // namespace engine

// The browser storage under a prefix.
#include "engine/services/PrefixedBrowserStorage.h"

namespace engine {

// Forwards each call to the wrapped storage, which it owns, adding m_prefix to keys on the way in
// and cutting it from listed keys on the way out, so callers see only their own names.
PrefixedBrowserStorage::PrefixedBrowserStorage(std::unique_ptr<BrowserStorage> storage, std::string prefix)
    : m_storage(std::move(storage)), m_prefix(std::move(prefix)) {}

std::optional<std::vector<std::pair<std::string, std::string>>> PrefixedBrowserStorage::Entries(
    std::string_view prefix) const {
  auto entries = m_storage->Entries(m_prefix + std::string(prefix));
  if (!entries) return std::nullopt;
  // With m_prefix "a/" and a requested prefix "b/", the stored key "a/b/c" is returned as "b/c".
  for (auto& [key, value] : *entries) key.erase(0, m_prefix.size());
  return entries;
}

bool PrefixedBrowserStorage::Set(std::string_view key, std::string_view value) {
  return m_storage->Set(m_prefix + std::string(key), value);
}

bool PrefixedBrowserStorage::Remove(std::string_view key) {
  return m_storage->Remove(m_prefix + std::string(key));
}

void PrefixedBrowserStorage::RequestPersistence() { m_storage->RequestPersistence(); }

}  // namespace engine

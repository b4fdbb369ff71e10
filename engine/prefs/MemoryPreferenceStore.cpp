// A preference store that lives in memory only: one ordered map from key to typed value.
#include "engine/prefs/MemoryPreferenceStore.h"

#include <utility>

namespace engine {

// Keeps the typed values in a map that starts empty and goes with the store. The base class checks
// types and reaches the map through ReadValue and WriteValue.
MemoryPreferenceStore::MemoryPreferenceStore(MemoryPreferenceStoreDesc desc) : PreferenceStore(std::move(desc.warn)) {}

bool MemoryPreferenceStore::HasKey(std::string_view key) const {
  return m_values.find(key) != m_values.end();
}

void MemoryPreferenceStore::DeleteKey(std::string_view key) {
  const auto found = m_values.find(key);
  if (found != m_values.end()) {
    m_values.erase(found);
  }
}

void MemoryPreferenceStore::DeleteAll() {
  m_values.clear();
}

void MemoryPreferenceStore::Save() {}

std::optional<PreferenceValue> MemoryPreferenceStore::ReadValue(std::string_view key) const {
  const auto found = m_values.find(key);
  if (found == m_values.end()) {
    return std::nullopt;
  }
  // Returns a copy, so the caller may move from it without touching the stored value.
  return found->second;
}

void MemoryPreferenceStore::WriteValue(std::string_view key, const PreferenceValue& value) {
  // Looks first because emplace leaves an existing entry unchanged; replacing also needs no new
  // key string.
  const auto found = m_values.find(key);
  if (found != m_values.end()) {
    found->second = value;
    return;
  }
  m_values.emplace(std::string(key), value);
}

}  // namespace engine

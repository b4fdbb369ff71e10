// A preference store that lives in memory only: for tests, and the fallback when no file can be used.
#pragma once

#include <map>
#include <string>

#include "engine/prefs/PreferenceStore.h"

namespace engine {

// Setup of a memory store; the zero value is valid.
struct MemoryPreferenceStoreDesc {
  PreferenceWarn warn;  // empty: one line on standard error
};

class MemoryPreferenceStore final : public PreferenceStore {
public:
  // Starts an empty store.
  explicit MemoryPreferenceStore(MemoryPreferenceStoreDesc desc = {});

  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  // Nothing to force anywhere: the values end with the program.
  void Save() override;

private:
  std::optional<PreferenceValue> ReadValue(std::string_view key) const override;
  void WriteValue(std::string_view key, const PreferenceValue& value) override;

  std::map<std::string, PreferenceValue, std::less<>> m_values;
};

}  // namespace engine

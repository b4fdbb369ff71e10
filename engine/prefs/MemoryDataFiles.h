// Data files kept in memory only: for tests, the terminal game and a runner with an in-memory store.
#pragma once

#include <map>

#include "engine/prefs/DataFiles.h"

namespace engine {

class MemoryDataFiles final : public DataFiles {
 public:
  bool Exists(std::string_view name) const override;
  std::optional<std::string> Read(std::string_view name) const override;
  bool Write(std::string_view name, std::string_view text) override;
  std::string Describe(std::string_view name) const override;

 private:
  std::map<std::string, std::string, std::less<>> m_files;
};

}  // namespace engine

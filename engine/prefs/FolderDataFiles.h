// Data files in a folder on disk: the user's data folder beside the store file on the desktop,
// the store's folder in the headless runner. The folder is made on the first write.
#pragma once

#include <filesystem>

#include "engine/prefs/DataFiles.h"

namespace engine {

class FolderDataFiles final : public DataFiles {
 public:
  explicit FolderDataFiles(std::filesystem::path folder) : m_folder(std::move(folder)) {}

  bool Exists(std::string_view name) const override;
  std::optional<std::string> Read(std::string_view name) const override;
  // Writes beside the file and renames over it, so a killed process leaves the old file or the
  // new one, never half of one.
  bool Write(std::string_view name, std::string_view text) override;
  std::string Describe(std::string_view name) const override;

 private:
  std::filesystem::path PathOf(std::string_view name) const { return m_folder / std::string(name); }

  std::filesystem::path m_folder;
};

}  // namespace engine

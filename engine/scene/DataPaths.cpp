// The data folder setting and whole-file reads and writes.
#include "engine/scene/DataPaths.h"

#include "engine/core/DataPath.h"
#include "engine/core/WholeFile.h"

namespace engine {

// Passes the data folder on to DataPath, which holds the one setting, and builds the scene and
// template paths from it afresh on each call. A path built before the folder is set keeps the old
// folder.
void DataPaths::SetDataFolder(std::string folder) { DataPath::SetFolder(std::move(folder)); }

const std::string& DataPaths::DataFolder() { return DataPath::Folder(); }

std::string DataPaths::ScenesFolder() { return DataFolder() + "/scenes"; }

std::string DataPaths::TemplatesFolder() { return DataFolder() + "/templates"; }

std::string DataPaths::TemplateFile(std::string_view name) {
  return TemplatesFolder() + "/" + std::string(name) + ".json";
}

// Two dots are refused anywhere, so "a..b" fails as well as "..".
bool DataPaths::IsPlainName(std::string_view name) {
  return !name.empty() && name.find('/') == std::string_view::npos &&
         name.find('\\') == std::string_view::npos && name.find("..") == std::string_view::npos;
}

// The reason for a failure is dropped; callers learn only that it failed.
bool DataPaths::ReadText(const std::string& path, std::string& text) {
  std::string error;
  return WholeFile::Read(path, text, error);
}

bool DataPaths::WriteText(const std::string& path, std::string_view text) {
  std::string error;
  return WholeFile::Write(path, text, error);
}

}  // namespace engine

// The data folder setting and whole-file reads and writes.
#include "engine/scene/DataPaths.h"

#include <fstream>
#include <sstream>

namespace engine {
namespace {

std::string& Folder() {
  static std::string folder = "data";
  return folder;
}

}  // namespace

void DataPaths::SetDataFolder(std::string folder) { Folder() = std::move(folder); }

const std::string& DataPaths::DataFolder() { return Folder(); }

std::string DataPaths::ScenesFolder() { return Folder() + "/scenes"; }

std::string DataPaths::TemplatesFolder() { return Folder() + "/templates"; }

std::string DataPaths::TemplateFile(std::string_view name) {
  return TemplatesFolder() + "/" + std::string(name) + ".json";
}

bool DataPaths::IsPlainName(std::string_view name) {
  return !name.empty() && name.find('/') == std::string_view::npos &&
         name.find('\\') == std::string_view::npos && name.find("..") == std::string_view::npos;
}

bool DataPaths::ReadText(const std::string& path, std::string& text) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  std::ostringstream contents;
  contents << file.rdbuf();
  if (file.bad()) return false;
  text = contents.str();
  return true;
}

bool DataPaths::WriteText(const std::string& path, std::string_view text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  file.write(text.data(), static_cast<std::streamsize>(text.size()));
  file.flush();
  return static_cast<bool>(file);
}

}  // namespace engine

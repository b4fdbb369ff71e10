// The one check for paths read from data, and the data folder setting.
#include "engine/core/DataPath.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string& FolderSetting() {
  static std::string folder = "data";
  return folder;
}

}  // namespace

void DataPath::SetFolder(std::string folder) { FolderSetting() = std::move(folder); }

const std::string& DataPath::Folder() { return FolderSetting(); }

bool DataPath::IsInside(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  // A backslash separates folders on some systems and a colon starts a drive ("C:") or a scheme.
  if (path.find_first_of(std::string_view("\\:\0", 3)) != std::string_view::npos) return false;
  // Read part by part, a ".." may step back up only into a folder it came down.
  int depth = 0;
  for (;;) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    if (part == "..")
      --depth;
    else if (!part.empty() && part != ".")
      ++depth;
    if (depth < 0) return false;
    if (slash == std::string_view::npos) return true;
    path.remove_prefix(slash + 1);
  }
}

std::optional<std::string> DataPath::Resolve(std::string_view folder, std::string_view path,
                                             std::string_view what, std::string_view fallback) {
  if (!IsInside(path)) {
    Log::Warning(what, " \"", path, "\" refused: not a path inside the data folder; ", fallback);
    return std::nullopt;
  }
  std::string file(folder);
  if (!file.empty() && file.back() != '/') file += '/';
  return file.append(path);
}

}  // namespace engine

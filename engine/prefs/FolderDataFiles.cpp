// Data files in a folder on disk.
#include "engine/prefs/FolderDataFiles.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

bool FolderDataFiles::Exists(std::string_view name) const {
  std::error_code error;
  // The error_code overload turns a failed lookup into false instead of an exception; a folder of
  // that name also gives false.
  return std::filesystem::is_regular_file(PathOf(name), error);
}

std::optional<std::string> FolderDataFiles::Read(std::string_view name) const {
  std::ifstream in(PathOf(name), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  // An empty file passes this check and reads as empty text, not as none.
  if (in.bad()) return std::nullopt;
  return text.str();
}

bool FolderDataFiles::Write(std::string_view name, std::string_view text) {
  const std::filesystem::path path = PathOf(name);
  std::filesystem::path partial = path;
  partial += ".partial";
  std::error_code error;
  // The error is not checked here: without the folder, the open below fails and takes the warning
  // path.
  std::filesystem::create_directories(m_folder, error);
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Pushes out buffered bytes so that a full disk shows in the check below, before the rename.
    out.flush();
    if (!out) {
      Log::Warning("Cannot write ", path.string(), "; the file keeps what it held");
      std::filesystem::remove(partial, error);
      return false;
    }
  }
  std::filesystem::rename(partial, path, error);
  if (error) {
    // Logged before the cleanup, since remove reuses error and would overwrite its message.
    Log::Warning("Cannot replace ", path.string(), ": ", error.message(), "; the file keeps what it held");
    std::filesystem::remove(partial, error);
    return false;
  }
  return true;
}

std::string FolderDataFiles::Describe(std::string_view name) const { return PathOf(name).string(); }

}  // namespace engine

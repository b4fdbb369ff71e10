// Whole-file reads and writes with fopen, fread and fwrite.
#include "engine/core/WholeFile.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <utility>

namespace engine {
namespace {

// Most of the game's files fit in the first read; a bigger one doubles the room each time, so it
// is read in a few calls without trusting a size asked for beforehand.
constexpr std::size_t kFirstRead = 64 * 1024;

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

bool WholeFile::Read(const std::string& path, std::string& bytes, std::string& error) {
  errno = 0;
  const std::unique_ptr<std::FILE, CloseFile> file(std::fopen(path.c_str(), "rb"));
  if (!file) {
    error = errno == ENOENT || errno == ENOTDIR ? kNoSuchFile : kCannotRead;
    return false;
  }
  std::string read(kFirstRead, '\0');
  std::size_t used = 0;
  for (;;) {
    used += std::fread(read.data() + used, 1, read.size() - used, file.get());
    if (used < read.size()) break;
    read.resize(read.size() * 2);
  }
  if (std::ferror(file.get())) {
    // A folder opens for reading, and only its first read fails.
    error = errno == EISDIR ? kNoSuchFile : kCannotRead;
    return false;
  }
  read.resize(used);
  bytes = std::move(read);
  return true;
}

bool WholeFile::Write(const std::string& path, std::string_view bytes, std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return error = kCannotWrite, false;
  const bool wrote = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // Closing writes out the last bytes, so a full disk shows here.
  const bool closed = std::fclose(file) == 0;
  if (!wrote || !closed) return error = kCannotWrite, false;
  return true;
}

}  // namespace engine

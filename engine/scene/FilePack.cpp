// Packs of data files, read file by file.
#include "engine/scene/FilePack.h"

#include <charconv>
#include <system_error>

#include "engine/scene/DataPaths.h"

namespace engine {
namespace {

// "folder/name": both parts plain names, nothing else.
bool IsPackedPath(std::string_view path) {
  // Cuts at the first slash, so in "a/b/c" the second part is "b/c", which IsPlainName refuses;
  // deeper paths cannot pass.
  const std::size_t slash = path.find('/');
  return slash != std::string_view::npos && DataPaths::IsPlainName(path.substr(0, slash)) &&
         DataPaths::IsPlainName(path.substr(slash + 1));
}

}  // namespace

// Each round reads one header line and then its bytes. An empty pack gives an empty list, not an
// error.
std::optional<std::vector<PackedFile>> FilePack::Read(std::string_view pack, std::string& error) {
  std::vector<PackedFile> files;
  std::size_t at = 0;
  while (at < pack.size()) {
    const std::string where = "file " + std::to_string(files.size() + 1);
    const std::size_t end = pack.find('\n', at);
    const std::string_view header = pack.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    // The last space parts path from length, so a path may hold spaces: "scenes/a b.json 12" is 12
    // bytes.
    const std::size_t space = header.rfind(' ');
    std::size_t size = 0;
    bool sized = false;
    if (end != std::string_view::npos && space != std::string_view::npos && space + 1 < header.size()) {
      const char* last = header.data() + header.size();
      const std::from_chars_result read = std::from_chars(header.data() + space + 1, last, size);
      // The number must run to the end of the line, so "12x" fails, as does a length too large for
      // size_t.
      sized = read.ec == std::errc() && read.ptr == last;
    }
    if (!sized) {
      error = where + ": its header is not \"PATH LENGTH\"";
      return std::nullopt;
    }
    const std::string_view path = header.substr(0, space);
    if (!IsPackedPath(path)) {
      error = where + ": \"" + std::string(path) + "\" is not a folder and a plain name";
      return std::nullopt;
    }
    at = end + 1;
    // Comparing with what is left avoids at + size, which could overflow. With 10 bytes left and a
    // size of 12, the error says 2 bytes short.
    if (pack.size() - at < size) {
      error = where + " (" + std::string(path) + "): the pack ends " + std::to_string(size - (pack.size() - at)) +
              " bytes short";
      return std::nullopt;
    }
    files.push_back({std::string(path), std::string(pack.substr(at, size))});
    at += size;
  }
  return files;
}

}  // namespace engine

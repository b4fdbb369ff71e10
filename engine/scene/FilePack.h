// Several data files in one download: each file's path inside the data folder and its length on a
// line ("scenes/2_0.json 18342"), then its bytes, file after file. The web page fetches a later
// chapter's scenes as one pack after its first frame; the build writes the packs.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct PackedFile {
  std::string path;  // inside the data folder, a folder and a plain name: "scenes/2_0.json"
  std::string bytes;
};

class FilePack {
 public:
  // The pack's files in order; none, with `error` saying where and why, when the pack is cut short,
  // a header is malformed or a path is not a folder and a plain name (so no file lands outside
  // the data folder).
  static std::optional<std::vector<PackedFile>> Read(std::string_view pack, std::string& error);
};

}  // namespace engine

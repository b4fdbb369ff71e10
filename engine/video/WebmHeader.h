// Reads what a WebM file's header says of it (its length and picture size) without decoding it,
// so the headless player knows when a video ends and a damaged file is found before it plays.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct WebmInfo {
  double seconds = 0;  // the segment's duration
  int width = 0;       // the first video track's picture size; 0 when it has none
  int height = 0;
};

class WebmHeader {
 public:
  // The header of the bytes of a WebM (Matroska) file; none, with the reason in `error`, when the
  // bytes are not one or carry no duration.
  static std::optional<WebmInfo> Read(std::string_view bytes, std::string& error);
  // The same for a file; a file that cannot be read is an error too.
  static std::optional<WebmInfo> ReadFile(const std::string& path, std::string& error);
};

}  // namespace engine

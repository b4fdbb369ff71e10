// Paths read from data (clips, fonts, animators, translations, subtitles): the one check that keeps
// each inside the data folder, and the data folder the host sets.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DataPath {
 public:
  // The folder data paths are relative to; "data" until the host sets it.
  static void SetFolder(std::string folder);
  static const std::string& Folder();

  // Whether a path read from data names a file inside the data folder: not empty, not absolute
  // (no leading "/", no drive or scheme ":"), no "\" separator, no NUL, and no ".." that climbs
  // above the folder ("sounds/../music/a.ogg" stays inside, "sounds/../../a.ogg" does not).
  static bool IsInside(std::string_view path);
  // The file to open for a path read from data, joined to the folder; none when the path is refused,
  // after one warning line that names what it was for and the fallback taken, e.g.
  // `Audio clip "../x.wav" refused: not a path inside the data folder; it plays as silence`.
  static std::optional<std::string> Resolve(std::string_view folder, std::string_view path,
                                            std::string_view what, std::string_view fallback);
};

}  // namespace engine

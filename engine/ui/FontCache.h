// The fonts the UI measures and draws with, each file read once for the whole run.
#pragma once

#include <string>

namespace engine {

class Font;

class FontCache {
 public:
  // The file a label's font names: DejaVu Sans for none, the engine's own DejaVu fonts as they
  // are, any other font a path inside the data folder. A path that leaves the data folder is
  // refused once, with one line, and the label uses DejaVu Sans.
  static const std::string& FileOf(const std::string& font);
  // The font of a label (see FileOf), or none when its file cannot be read; a file that fails is
  // reported once and not tried again.
  static const Font* Get(const std::string& font);
};

}  // namespace engine

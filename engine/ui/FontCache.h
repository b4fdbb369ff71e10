// The fonts the UI measures and draws with, each file read once for the whole run.
#pragma once

#include <string>

namespace engine {

class Font;

class FontCache {
 public:
  // The font in the file (DejaVu Sans for an empty path), or none when it cannot be read; a file
  // that fails is reported once and not tried again.
  static const Font* Get(const std::string& path);
};

}  // namespace engine

// The font the tests measure with: DejaVu Sans as Debian installs it, loaded once per test program.
#pragma once

#include <cstdlib>
#include <iostream>
#include <optional>
#include <utility>

#include "engine/font/Font.h"

namespace engine {

// DejaVu Sans; the program stops with a message when fonts-dejavu-core is not installed.
inline const Font& TestFont() {
  static const Font font = [] {
    std::optional<Font> loaded = Font::Load(DefaultFontPath());
    if (!loaded) {
      std::cerr << "DejaVu Sans is missing: install fonts-dejavu-core\n";
      std::abort();
    }
    return std::move(*loaded);
  }();
  return font;
}

}  // namespace engine

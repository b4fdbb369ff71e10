// An RGBA picture in memory, rows top to bottom: screenshots, and their PNG files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width x height x 4 bytes

  // The pixel at column x, row y counted from the top; clear black outside the picture.
  Color At(int x, int y) const;
  // Writes a PNG file; false, with a log line, when it cannot.
  bool WritePng(const std::string& path) const;
  // Reads a PNG file as RGBA; none, with a log line, when it cannot. The web ships no picture
  // files, so its build reads none and links no PNG decoder.
  static std::optional<Picture> ReadPng(const std::string& path);
};

}  // namespace engine

// PNG files through stb_image_write and stb_image (Debian libstb-dev).
#include "engine/render/Picture.h"

#include "engine/core/Log.h"

// Both implementations stay private to this file, so another library that builds stb cannot
// clash with them at link time.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#if SIDESTEP_FILE_DECODERS
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#endif
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wshadow"
#if SIDESTEP_FILE_DECODERS
#include <stb/stb_image.h>
#endif
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

// Reads single pixels from an RGBA buffer and moves whole buffers to and from PNG files. The three
// functions share one layout, four bytes a pixel with no padding between rows, so width, height
// and pixels must change together. A failed read or write is logged and reported through the
// return value. Decoding is compiled in only when SIDESTEP_FILE_DECODERS is set.
Color Picture::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
  // In a picture 10 wide, column 3 of row 2 starts at byte (2 * 10 + 3) * 4 = 92.
  const std::size_t offset =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  constexpr float kScale = 1.0f / 255.0f;
  return {pixels[offset] * kScale, pixels[offset + 1] * kScale, pixels[offset + 2] * kScale,
          pixels[offset + 3] * kScale};
}

bool Picture::WritePng(const std::string& path) const {
  // The encoder reads width * height * 4 bytes on the strength of the dimensions alone, so a
  // shorter buffer would be read past its end.
  if (width <= 0 || height <= 0 ||
      pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
    Log::Warning("Picture: nothing to write to ", path, " (an empty picture)");
    return false;
  }
  if (stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4) == 0) {
    Log::Warning("Picture: could not write ", path);
    return false;
  }
  return true;
}

std::optional<Picture> Picture::ReadPng(const std::string& path) {
#if SIDESTEP_FILE_DECODERS
  int w = 0;
  int h = 0;
  int channels = 0;
  // The final 4 asks for RGBA whatever the file holds; channels receives the file's own count.
  stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (data == nullptr) {
    Log::Warning("Picture: could not read ", path, " (", stbi_failure_reason(), ")");
    return std::nullopt;
  }
  Picture image;
  image.width = w;
  image.height = h;
  image.pixels.assign(data, data + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  // The pixels are copied by now, and the decoder's buffer has to be released by its own function.
  stbi_image_free(data);
  return image;
#else
  Log::Warning("Picture: could not read ", path, " (this build reads no picture files)");
  return std::nullopt;
#endif
}

}  // namespace engine

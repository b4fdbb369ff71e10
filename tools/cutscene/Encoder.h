// Debian's ffmpeg, run as a child process with no shell between: raw RGBA pictures go into its
// standard input, and it muxes them with the sound file into a WebM (VP8 and Vorbis).
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace cutscene {

struct EncoderDesc {
  int width = 0;
  int height = 0;
  int fps = 0;
  std::string soundFile;
  std::string outFile;
};

class Encoder {
 public:
  // Starts ffmpeg; none, with a line on stderr, when it cannot be started.
  static std::optional<Encoder> Start(const EncoderDesc& desc);

  Encoder(Encoder&& other) noexcept;
  Encoder& operator=(Encoder&&) = delete;
  ~Encoder();

  // Hands one picture (width x height x 4 bytes, rows top to bottom) to the encoder.
  bool Write(const std::vector<std::uint8_t>& pixels);
  // Closes the pictures' stream and waits; true when ffmpeg made the file.
  bool Finish();

 private:
  Encoder(std::FILE* pipe, int child) : m_pipe(pipe), m_child(child) {}

  std::FILE* m_pipe = nullptr;  // owned: ffmpeg's standard input
  int m_child = -1;
};

}  // namespace cutscene

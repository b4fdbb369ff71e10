// The desktop's video backend: WebM files (VP8 or VP9 pictures, Vorbis or Opus sound) decoded
// with libavformat and libavcodec. Pictures are decoded as the player's clock reaches them and
// turned into RGBA; the sound track is decoded whole when the video opens and plays through
// OpenAL on the game's audio context (silent when the game has none).
#pragma once

#include "engine/video/VideoStream.h"

namespace engine {

class World;

class FfmpegVideoBackend : public VideoBackend {
 public:
  // Makes the world's videos play through this backend.
  static void Install(World& world);

  const char* Name() const override { return "ffmpeg"; }
  std::unique_ptr<VideoStream> Open(const std::string& location, std::string& error) override;
};

}  // namespace engine

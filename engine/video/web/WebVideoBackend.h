// The web page's video backend: the browser's own video element plays the file (fetched from
// beside the page when the video is first played, so the first download carries no video) and
// its sound; each new picture is drawn onto a small 2D canvas and its pixels handed to the
// renderer, which puts them in a WebGL texture. The program carries no decoder.
#pragma once

#include "engine/video/VideoStream.h"

namespace engine {

class World;

class WebVideoBackend : public VideoBackend {
 public:
  // Makes the world's videos play through the page's video elements.
  static void Install(World& world);

  const char* Name() const override { return "browser video element"; }
  std::unique_ptr<VideoStream> Open(const std::string& location, std::string& error) override;
};

}  // namespace engine

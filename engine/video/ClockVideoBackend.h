// The headless video backend: no picture and no sound, only the video's length from its header,
// so the runner and the tests play a cut-scene to its end on the player's clock.
#pragma once

#include "engine/video/VideoStream.h"

namespace engine {

class ClockVideoBackend : public VideoBackend {
 public:
  const char* Name() const override { return "headless clock"; }
  std::unique_ptr<VideoStream> Open(const std::string& location, std::string& error) override;
};

}  // namespace engine

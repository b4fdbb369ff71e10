// A sound held in memory.
#include "engine/audio/AudioClip.h"

namespace engine {

float AudioClip::Length() const {
  if (sampleRate <= 0) return 0;
  return static_cast<float>(static_cast<double>(FrameCount()) / sampleRate);
}

}  // namespace engine

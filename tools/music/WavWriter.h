// Writes a clip as a RIFF WAVE file of 16-bit PCM samples, the form the engine's reader loads.
#pragma once

#include <string>

#include "engine/audio/AudioClip.h"

namespace music {

class WavWriter {
 public:
  // The file's bytes; samples beyond -1..1 are limited to it.
  static std::string Encode(const engine::AudioClip& clip);
};

}  // namespace music

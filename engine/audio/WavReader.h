// Decodes RIFF WAVE files: PCM 8- and 16-bit and IEEE float 32-bit samples (plain or in the extensible
// format header), any number of channels.
#pragma once

#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

class WavReader {
 public:
  // Fills the clip's rate, channels and samples from the file's bytes (its path is left alone);
  // false with a message for a file that is not a WAVE file, is cut short or holds another format.
  static bool Decode(std::string_view bytes, AudioClip& clip, std::string& error);
};

}  // namespace engine

// Decodes Ogg Vorbis files through stb_vorbis (Debian libstb-dev), any number of channels.
#pragma once

#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

class VorbisReader {
 public:
  // Fills the clip's rate, channels and samples from the file's bytes (its path is left alone);
  // false with a message for bytes that are not an Ogg Vorbis stream or hold no sound.
  static bool Decode(std::string_view bytes, AudioClip& clip, std::string& error);
};

}  // namespace engine

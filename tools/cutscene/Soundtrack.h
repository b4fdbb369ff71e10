// The cut-scene's sound: a slow chord of the script's drone, swelling in and out, with a soft tick
// each time a piece reaches a node. Written as a 16-bit mono WAVE file for the encoder.
#pragma once

#include <string>

#include "tools/cutscene/CutsceneScript.h"

namespace cutscene {

class Soundtrack {
 public:
  static constexpr int kSampleRate = 22050;

  // Writes `seconds` of the script's sound to the file; false when it cannot be written.
  static bool Write(const Script& script, double seconds, const std::string& path);
};

}  // namespace cutscene

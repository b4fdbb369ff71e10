// Plays a score through the synthesiser: every note becomes a short recipe of its instrument at
// its pitch, rendered and mixed in at its time, and the mix is scaled to a quiet peak. The same
// score always gives the same samples.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MusicScore.h"

namespace engine {

class MusicSequencer {
 public:
  static constexpr float kPeak = 0.7f;

  // The instruments a score may name.
  static const std::vector<std::string>& Instruments();
  // Why the score cannot be played (an instrument it names does not exist), or empty.
  static std::string Problem(const MusicScore& score);
  // The score's clip, mono at the synthesiser's rate, under the name; a score that cannot be
  // played is logged once and gives an empty clip, which plays as silence.
  static AudioClip Render(const MusicScore& score, const std::string& name);
};

}  // namespace engine

// How alike two pieces are, in two figures: the share of their notes that sound the same pitch
// at the same time (melody), and the share of their note starts that fall at the same time
// (rhythm). Each is the size of what both share over the size of what either has, so a piece
// compared with itself gives 1 and two pieces with nothing in common give 0; one piece transposed
// keeps its rhythm figure at 1.
#pragma once

#include "engine/audio/MusicScore.h"

namespace music {

struct Likeness {
  double melody = 0;
  double rhythm = 0;
};

class ScoreComparison {
 public:
  // Times are compared to the nearest hundredth of a second, over the first `seconds` of each.
  static Likeness Compare(const engine::MusicScore& a, const engine::MusicScore& b, double seconds);
};

}  // namespace music

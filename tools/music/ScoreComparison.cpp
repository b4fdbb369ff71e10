// How alike two pieces are.
#include "tools/music/ScoreComparison.h"

#include <cmath>
#include <set>
#include <utility>

namespace music {
namespace {

using Onset = std::pair<long, int>;  // hundredths of a second, pitch

// A set, so notes struck together on one pitch count once; without pitch a whole chord becomes a
// single onset of pitch 0, and drums count too.
std::set<Onset> Onsets(const engine::MusicScore& score, double seconds, bool withPitch) {
  std::set<Onset> onsets;
  for (const engine::ScoreNote& note : score.notes) {
    const double time = note.step * score.StepSeconds();
    // Drums strike no pitch: they are rhythm, not melody.
    if (time >= seconds || (withPitch && note.pitch == 0)) continue;
    onsets.insert({std::lround(time * 100), withPitch ? note.pitch : 0});
  }
  return onsets;
}

// Counts the members of a that b also has. Sets of 4 and 3 sharing 2 give 2 / (4 + 3 - 2) = 0.4.
// Two empty sets give 1, which also avoids dividing by zero.
double Jaccard(const std::set<Onset>& a, const std::set<Onset>& b) {
  std::size_t both = 0;
  for (const Onset& onset : a) both += b.count(onset);
  const std::size_t either = a.size() + b.size() - both;
  return either == 0 ? 1.0 : static_cast<double>(both) / static_cast<double>(either);
}

}  // namespace

Likeness ScoreComparison::Compare(const engine::MusicScore& a, const engine::MusicScore& b, double seconds) {
  return {Jaccard(Onsets(a, seconds, true), Onsets(b, seconds, true)),
          Jaccard(Onsets(a, seconds, false), Onsets(b, seconds, false))};
}

}  // namespace music

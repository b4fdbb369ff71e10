// The shipped levels a suite run replays. Under the sanitizers a replay costs many times what it
// does in the release tree, and the levels differ in their data rather than in the code they run,
// so that stage sets SIDESTEP_LEVEL_SAMPLE=N and replays every Nth level in key order (the first
// included); unset, every level is replayed.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

namespace testsupport {

inline size_t LevelSampleStep() {
  const char* text = std::getenv("SIDESTEP_LEVEL_SAMPLE");
  if (text == nullptr) return 1;
  const long step = std::strtol(text, nullptr, 10);
  return step > 1 ? static_cast<size_t>(step) : 1;
}

// Every Nth item of the list, the first included, N from SIDESTEP_LEVEL_SAMPLE.
template <class T>
std::vector<T> LevelSample(const std::vector<T>& sorted) {
  const size_t step = LevelSampleStep();
  std::vector<T> kept;
  for (size_t i = 0; i < sorted.size(); i += step) kept.push_back(sorted[i]);
  return kept;
}

}  // namespace testsupport

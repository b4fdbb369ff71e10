// The soak's memory over a long run: samples of the process's resident memory and of the bytes the
// allocator has handed out, taken at the same point of each round of play, and whether they stay
// flat after the warm-up round.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace soak {

struct MemorySample {
  uint64_t frame = 0;
  int64_t residentBytes = 0;  // the process's resident set (/proc/self/statm)
  int64_t heapBytes = 0;      // bytes in use from the allocator
};

class MemoryCurve {
 public:
  // How far memory may rise above the first sample: what a leak of a few bytes a frame reaches
  // within a long run, and more than the allocator's own page-sized ups and downs.
  static constexpr int64_t kFlatBytes = 1'000'000;

  // This process's memory now.
  static MemorySample Measure(uint64_t frame);

  // Adds a sample; the first is the level after warm-up that the others are held to.
  void Add(const MemorySample& sample);
  // The highest rise of either measure above the first sample; 0 with fewer than two samples.
  int64_t Growth() const;
  bool IsFlat() const { return Growth() <= kFlatBytes; }
  // The curve in at most `lines` lines (the first and last samples always among them), one sample
  // a line: frame, resident memory, heap in use and their change since the first sample.
  std::vector<std::string> Lines(size_t lines) const;

 private:
  std::vector<MemorySample> m_samples;
};

}  // namespace soak

// Reading the process's memory and judging its curve.
#include "tests/soak/MemoryCurve.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace soak {
namespace {

// The second field of statm counts pages, hence the multiplication by the page size. A file that
// cannot be opened or parsed gives 0.
int64_t ResidentBytes() {
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (statm == nullptr) return 0;
  long size = 0;
  long resident = 0;
  const int read = std::fscanf(statm, "%ld %ld", &size, &resident);
  std::fclose(statm);
  return read == 2 ? static_cast<int64_t>(resident) * sysconf(_SC_PAGESIZE) : 0;
}

std::string Megabytes(int64_t bytes) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f MB", static_cast<double>(bytes) / 1e6);
  return text;
}

// Only the plus is added here, since a negative number prints its own minus.
std::string SignedMegabytes(int64_t bytes) { return (bytes >= 0 ? "+" : "") + Megabytes(bytes); }

}  // namespace

MemorySample MemoryCurve::Measure(uint64_t frame) {
  const struct mallinfo2 heap = mallinfo2();
  // Small blocks come from the main arena (uordblks), large ones are mapped on their own (hblkhd).
  return {frame, ResidentBytes(), static_cast<int64_t>(heap.uordblks + heap.hblkhd)};
}

void MemoryCurve::Add(const MemorySample& sample) { m_samples.push_back(sample); }

// Starting from 0 makes a curve that only falls report 0. The two measures are compared
// separately, not summed: from 50 MB resident and 20 MB heap to 49 and 23, the growth is 3 MB.
int64_t MemoryCurve::Growth() const {
  int64_t growth = 0;
  if (m_samples.empty()) return growth;
  const MemorySample& first = m_samples.front();
  for (const MemorySample& sample : m_samples) {
    growth =
        std::max({growth, sample.residentBytes - first.residentBytes, sample.heapBytes - first.heapBytes});
  }
  return growth;
}

std::vector<std::string> MemoryCurve::Lines(size_t lines) const {
  std::vector<std::string> out;
  // The first sample is read below, so an empty curve has to leave here.
  if (m_samples.empty() || lines == 0) return out;
  const MemorySample& first = m_samples.front();
  const size_t count = m_samples.size();
  const size_t shown = std::min(lines, count);
  size_t previous = count;  // none yet
  // With 10 samples and 4 lines the indexes are 0, 3, 6 and 9. A single line shows the last
  // sample, which also avoids a division by zero.
  for (size_t i = 0; i < shown; ++i) {
    // Evenly spread over the samples, the last one included.
    const size_t index = shown == 1 ? count - 1 : i * (count - 1) / (shown - 1);
    if (index == previous) continue;
    previous = index;
    const MemorySample& sample = m_samples[index];
    char frame[32];
    // The fixed width keeps the columns after it aligned for frame numbers of up to nine digits.
    std::snprintf(frame, sizeof frame, "frame %9llu", static_cast<unsigned long long>(sample.frame));
    out.push_back(std::string(frame) + ": resident " + Megabytes(sample.residentBytes) + " (" +
                  SignedMegabytes(sample.residentBytes - first.residentBytes) + "), heap " +
                  Megabytes(sample.heapBytes) + " (" + SignedMegabytes(sample.heapBytes - first.heapBytes) +
                  ")");
  }
  return out;
}

}  // namespace soak

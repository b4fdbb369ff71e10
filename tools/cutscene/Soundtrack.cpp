// The chord and ticks, summed sample by sample.
#include "tools/cutscene/Soundtrack.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace cutscene {
namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kSwell = 1.5;  // seconds the chord takes to come in and to go out
constexpr double kTickLength = 0.06;

// Writes the lowest byte first, as WAVE requires: 22050 is 0x5622 and goes out in four bytes as 22
// 56 00 00.
void PutWord(std::ofstream& file, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) file.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

bool Soundtrack::Write(const Script& script, double seconds, const std::string& path) {
  const auto count = static_cast<std::size_t>(seconds * kSampleRate);
  std::vector<double> mix(count, 0.0);
  // At least one, so that a script with no drone gives silence rather than 0 / 0. Dividing by the
  // voices keeps the chord within 0.3 however many there are.
  const double voices = static_cast<double>(std::max<std::size_t>(script.drone.size(), 1));
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // The lowest of the three wins: in 10 seconds of sound the swell is 0.5 at 0.75 and again at
    // 9.25. Under 3 seconds it never reaches 1.
    const double swell = std::min({1.0, t / kSwell, (seconds - t) / kSwell});
    double sample = 0;
    for (std::size_t v = 0; v < script.drone.size(); ++v) {
      // Each voice breathes at its own slow rate, so the chord moves.
      const double breath = 0.75 + 0.25 * std::sin(2 * kPi * (0.11 + 0.07 * static_cast<double>(v)) * t);
      sample += std::sin(2 * kPi * script.drone[v] * t) * breath;
    }
    mix[i] = 0.3 * swell * sample / voices;
  }
  for (const Piece& piece : script.pieces) {
    // The first key is where the piece starts, not a node it reaches, so ticks begin with the
    // second.
    for (std::size_t k = 1; k < piece.path.size(); ++k) {
      const auto start = static_cast<std::size_t>(piece.path[k].at * kSampleRate);
      // A tick near the end is cut off at the last sample, and one starting after it is left out.
      for (std::size_t i = 0; i < static_cast<std::size_t>(kTickLength * kSampleRate) && start + i < count;
           ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        mix[start + i] += 0.25 * std::exp(-t * 60) * std::sin(2 * kPi * 880 * t);
      }
    }
  }
  std::ofstream file(path, std::ios::binary);
  if (!file) return false;
  const auto dataBytes = static_cast<std::uint32_t>(count * 2);
  file.write("RIFF", 4);
  // The size counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk and 8 of
  // the data header, then the samples.
  PutWord(file, 36 + dataBytes, 4);
  file.write("WAVEfmt ", 8);
  PutWord(file, 16, 4);
  PutWord(file, 1, 2);  // PCM
  PutWord(file, 1, 2);  // mono
  PutWord(file, kSampleRate, 4);
  PutWord(file, kSampleRate * 2, 4);
  PutWord(file, 2, 2);
  PutWord(file, 16, 2);
  file.write("data", 4);
  PutWord(file, dataBytes, 4);
  for (const double sample : mix) {
    // Ticks that fall together add up, so the mix can pass 1. It is clamped before the cast,
    // because a double outside the 16-bit range has no defined conversion.
    const auto value = static_cast<std::int16_t>(std::clamp(sample, -1.0, 1.0) * 32000);
    PutWord(file, static_cast<std::uint16_t>(value), 2);
  }
  return static_cast<bool>(file);
}

}  // namespace cutscene

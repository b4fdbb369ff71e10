// Writes 16-bit PCM WAVE files.
#include "tools/music/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace music {
namespace {

// Appends the lowest byte first whatever the host's byte order: 0x1234 in 2 bytes goes out as 34
// 12.
void PutLittle(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

std::string WavWriter::Encode(const engine::AudioClip& clip) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
  const std::uint32_t channels = static_cast<std::uint32_t>(std::max(clip.channels, 1));
  const std::uint32_t rate = static_cast<std::uint32_t>(clip.sampleRate);
  std::string out = "RIFF";
  // The RIFF size leaves out the 8 bytes up to its own end: 4 for WAVE, 24 for the fmt chunk and 8
  // for the data header make 36.
  PutLittle(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  PutLittle(out, 16, 4);
  PutLittle(out, 1, 2);  // PCM
  PutLittle(out, channels, 2);
  PutLittle(out, rate, 4);
  PutLittle(out, rate * channels * 2, 4);
  PutLittle(out, channels * 2, 2);
  PutLittle(out, 16, 2);
  out += "data";
  PutLittle(out, dataBytes, 4);
  out.reserve(out.size() + dataBytes);
  for (float sample : clip.samples) {
    // Clamping comes before scaling so the result fits 16 bits; -1 becomes -32767, not -32768.
    const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
    PutLittle(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(value)) & 0xFFFF, 2);
  }
  return out;
}

}  // namespace music

// Decodes RIFF WAVE files.
#include "engine/audio/WavReader.h"

#include <cstdint>
#include <cstring>
#include <optional>

namespace engine {
namespace {

// Turns the bytes of a WAVE file into float samples. Decode walks the chunk list and remembers
// views of the first format and first data chunk, in whichever order they come. ReadFormat then
// checks the format, and only after it succeeds is the clip written, so a failed decode leaves the
// clip as it was. ReadSamples and SampleAt do no checks of their own: they rely on ReadFormat
// having let through only 8, 16 or 32 bits and at least one channel.
constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

// Little-endian fields, as RIFF stores them.
uint16_t U16(std::string_view bytes, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
}
// Bytes 44 AC 00 00 give 0x0000AC44, which is 44100.
uint32_t U32(std::string_view bytes, size_t at) {
  return U16(bytes, at) | static_cast<uint32_t>(U16(bytes, at + 2)) << 16;
}

// The web compiler's library has no std::bit_cast.
float FloatOf(uint32_t bits) {
  float value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

struct Format {
  uint16_t tag = 0;
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
};

bool ReadFormat(std::string_view chunk, Format& format, std::string& error) {
  if (chunk.size() < 16) return error = "its format chunk is too short", false;
  format.tag = U16(chunk, 0);
  format.channels = U16(chunk, 2);
  // The mask keeps the value non-negative as an int; a field of 0x80000000 becomes 0 and is
  // refused below.
  format.sampleRate = static_cast<int>(U32(chunk, 4) & 0x7FFFFFFF);
  // Bytes 8 to 13, the byte rate and block size, are not read; ReadSamples works out the frame
  // size from channels and bits.
  format.bitsPerSample = U16(chunk, 14);
  // The extensible header names the real format in the first two bytes of its sub-format GUID.
  if (format.tag == kFormatExtensible) {
    if (chunk.size() < 26) return error = "its extensible format chunk is too short", false;
    format.tag = U16(chunk, 24);
  }
  if (format.channels == 0) return error = "it has no channels", false;
  if (format.sampleRate == 0) return error = "its sample rate is 0", false;
  const bool pcm = format.tag == kFormatPcm && (format.bitsPerSample == 8 || format.bitsPerSample == 16);
  const bool float32 = format.tag == kFormatFloat && format.bitsPerSample == 32;
  if (!pcm && !float32) {
    return error = "its samples are format " + std::to_string(format.tag) + " with " +
                   std::to_string(format.bitsPerSample) + " bits (8- or 16-bit PCM or 32-bit float expected)",
           false;
  }
  return true;
}

float SampleAt(std::string_view data, size_t at, const Format& format) {
  if (format.tag == kFormatFloat) return FloatOf(U32(data, at));
  // 8-bit samples are unsigned, centred on 128; 16-bit ones are signed.
  if (format.bitsPerSample == 8) return (static_cast<uint8_t>(data[at]) - 128) / 128.0f;
  return static_cast<int16_t>(U16(data, at)) / 32768.0f;
}

void ReadSamples(std::string_view data, const Format& format, AudioClip& clip) {
  const size_t bytesPerSample = static_cast<size_t>(format.bitsPerSample / 8);
  const size_t frameBytes = bytesPerSample * static_cast<size_t>(format.channels);
  // Dividing first drops an incomplete last frame: 10 bytes of 16-bit stereo hold 2 frames of 4
  // bytes, so 4 samples are read and 2 bytes ignored.
  const size_t count = data.size() / frameBytes * static_cast<size_t>(format.channels);
  clip.samples.resize(count);
  for (size_t i = 0; i < count; ++i) {
    const size_t at = i * bytesPerSample;
    clip.samples[i] = SampleAt(data, at, format);
  }
}

}  // namespace

bool WavReader::Decode(std::string_view bytes, AudioClip& clip, std::string& error) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
    return error = "it is not a WAVE file", false;
  }
  // The RIFF size field is often wrong in files from sloppy writers: walk the chunks to the end.
  std::optional<std::string_view> formatChunk;
  std::optional<std::string_view> dataChunk;
  size_t at = 12;
  // A chunk header takes 8 bytes, an id and a size; fewer bytes than that at the end are ignored.
  while (at + 8 <= bytes.size()) {
    const std::string_view id = bytes.substr(at, 4);
    const size_t size = U32(bytes, at + 4);
    const size_t body = at + 8;
    // Comparing with what is left, rather than adding size to body, cannot overflow where size_t
    // has 32 bits.
    if (size > bytes.size() - body) {
      if (id == "data" || id == "fmt ")
        return error = "its " + std::string(id) + " chunk is cut short", false;
      // Some other chunk that runs past the end only ends the walk; the sound can still be decoded
      // if both needed chunks came before it.
      break;
    }
    if (id == "fmt " && !formatChunk) formatChunk = bytes.substr(body, size);
    if (id == "data" && !dataChunk) dataChunk = bytes.substr(body, size);
    // A chunk of 5 bytes with its body at 20 is followed by one at 26. If the last pad byte is
    // absent, at lands past the end and the loop stops.
    at = body + size + (size & 1);  // chunks are padded to an even length
  }
  if (!formatChunk) return error = "it has no format chunk", false;
  if (!dataChunk) return error = "it has no data chunk", false;
  Format format;
  if (!ReadFormat(*formatChunk, format, error)) return false;
  clip.sampleRate = format.sampleRate;
  clip.channels = format.channels;
  ReadSamples(*dataChunk, format, clip);
  return true;
}

}  // namespace engine

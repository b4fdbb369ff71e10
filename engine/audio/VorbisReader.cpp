// Decodes Ogg Vorbis files through stb_vorbis.
#include "engine/audio/VorbisReader.h"

#include <climits>
#include <memory>

// stb_vorbis is built here, and only here; its own code is not held to our warnings.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wshadow"
#define STB_VORBIS_NO_STDIO
#include <stb/stb_vorbis.h>
#pragma GCC diagnostic pop

namespace engine {
namespace {

constexpr int kChunkFrames = 4096;

struct CloseVorbis {
  void operator()(stb_vorbis* vorbis) const { stb_vorbis_close(vorbis); }
};

}  // namespace

bool VorbisReader::Decode(std::string_view bytes, AudioClip& clip, std::string& error) {
  if (bytes.size() > INT_MAX) return error = "it is too large", false;
  int status = 0;
  std::unique_ptr<stb_vorbis, CloseVorbis> vorbis(
      stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()),
                             &status, nullptr));
  if (!vorbis) return error = "it is not an Ogg Vorbis stream (stb_vorbis error " + std::to_string(status) + ")", false;
  const stb_vorbis_info info = stb_vorbis_get_info(vorbis.get());
  if (info.channels <= 0 || info.sample_rate == 0) return error = "it names no channels or no sample rate", false;
  clip.sampleRate = static_cast<int>(info.sample_rate);
  clip.channels = info.channels;
  clip.samples.clear();
  // Decoded chunk by chunk: the stream's stated length is not trusted for a damaged file.
  const size_t chunk = static_cast<size_t>(kChunkFrames) * static_cast<size_t>(info.channels);
  for (;;) {
    const size_t at = clip.samples.size();
    clip.samples.resize(at + chunk);
    const int frames = stb_vorbis_get_samples_float_interleaved(vorbis.get(), info.channels, clip.samples.data() + at,
                                                                static_cast<int>(chunk));
    clip.samples.resize(at + static_cast<size_t>(frames) * static_cast<size_t>(info.channels));
    if (frames == 0) break;
  }
  if (clip.samples.empty()) return error = "it holds no sound", false;
  return true;
}

}  // namespace engine

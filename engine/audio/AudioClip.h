// A sound held in memory: its samples as floats in -1..1, interleaved by channel.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
  std::string path;  // the asset path it was loaded from (its name)
  int sampleRate = 0;
  int channels = 0;
  std::vector<float> samples;  // frame after frame, each with one sample per channel

  // Samples per channel.
  size_t FrameCount() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
  // Length in seconds; 0 for a clip that holds nothing (the silence of a clip that failed to load).
  float Length() const;
};

}  // namespace engine

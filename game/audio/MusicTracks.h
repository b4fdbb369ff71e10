// The chapter tracks as clips: "music/chapter1" to "music/chapter5", read when first played from
// the folder where the music tool left them (the build tree's data/music).
#pragma once

#include <string>

namespace engine {
class AudioClips;
}

namespace game {

class MusicTracks {
 public:
  static constexpr int kTrackCount = 5;

  // The clip path of track index (0 for chapter 1).
  static std::string TrackPath(int index);
  // Gives the clips a maker for every track that reads its file from folder; a folder without
  // them leaves the tracks to the clips' own loading (a log line each, then silence).
  static void Install(engine::AudioClips& clips, const std::string& folder);
};

}  // namespace game

// The chapter tracks as clips: "music/chapter1" to "music/chapter5", read when first played from
// the folder where the music tool left them (the build tree's data/music).
#pragma once

#include <string>

namespace engine {
class AudioClips;
class World;
}  // namespace engine

namespace game {

class MusicTracks {
 public:
  static constexpr int kTrackCount = 5;

  // The clip path of track index (0 for chapter 1).
  static std::string TrackPath(int index);
  // Gives the clips a maker for every track that reads its file from folder; a folder without
  // them leaves the tracks to the clips' own loading (a log line each, then silence).
  static void Install(engine::AudioClips& clips, const std::string& folder);
  // Where the tracks come later as scores (the web page fetches them after its first frame): each
  // is silence, without a log line, until its score arrives.
  static void AwaitScores(engine::AudioClips& clips);
  // The track's score arrived: it is made from it when next played, and a music player waiting
  // on it starts it now. A score that cannot be read is logged once and the track stays silent.
  static void ProvideScore(engine::World& world, int index, const std::string& text);
};

}  // namespace game

// The chapter tracks as clips.
#include "game/audio/MusicTracks.h"

#include <filesystem>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MusicScore.h"
#include "engine/audio/MusicSequencer.h"
#include "engine/audio/WavReader.h"
#include "engine/core/Log.h"
#include "engine/core/WholeFile.h"
#include "engine/core/World.h"
#include "game/audio/AsyncLevelMusic.h"

namespace game {

// Hands the chapter tracks to the clip store as makers keyed by path, so the reading or rendering
// waits until a clip is wanted. Install gives makers that decode WAV files, while AwaitScores
// gives empty clips that ProvideScore later replaces, one track at a time, with a maker that
// renders the parsed score. All of them build the key with TrackPath, where index 0 gives
// "music/chapter1".
std::string MusicTracks::TrackPath(int index) { return "music/chapter" + std::to_string(index + 1); }

void MusicTracks::Install(engine::AudioClips& clips, const std::string& folder) {
  for (int i = 0; i < kTrackCount; ++i) {
    const std::filesystem::path file =
        std::filesystem::path(folder) / ("chapter" + std::to_string(i + 1) + ".wav");
    // With an error code, a missing folder yields false here and no exception; the track then gets
    // no maker.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) continue;
    // The maker runs after this loop has ended, so it holds its own copy of the path.
    clips.Provide(TrackPath(i), [file] {
      engine::AudioClip clip;
      std::string bytes;
      std::string problem;
      if (!engine::WholeFile::Read(file.string(), bytes, problem) ||
          !engine::WavReader::Decode(bytes, clip, problem)) {
        engine::Log::Warning("Cannot load music ", file.string(), ": ", problem, "; it plays as silence");
        // Drops whatever a failed decode may have written, so the clip is empty.
        clip.samples.clear();
      }
      return clip;
    });
  }
}

void MusicTracks::AwaitScores(engine::AudioClips& clips) {
  for (int i = 0; i < kTrackCount; ++i) clips.Provide(TrackPath(i), [] { return engine::AudioClip{}; });
}

void MusicTracks::ProvideScore(engine::World& world, int index, const std::string& text) {
  const std::string path = TrackPath(index);
  std::string error;
  std::optional<engine::MusicScore> score = engine::MusicScore::Parse(text, error);
  if (!score) {
    engine::Log::Warning("Cannot read the score of ", path, ": ", error, "; the track stays silent");
    return;
  }
  // Must come before Play below, which would otherwise start the silent clip again. The score is
  // moved into the maker, which outlives this call.
  world.Module<engine::Audio>().Clips().Provide(
      path, [path, made = std::move(*score)] { return engine::MusicSequencer::Render(made, path); });
  for (AsyncLevelMusic* player : world.FindComponents<AsyncLevelMusic>()) {
    engine::AudioSource* source = player->myAudioSource.Get();
    // Until now it played the silence that stood in for the track (looping, so never ending).
    if (source == nullptr || source->Clip().path != path) continue;
    source->Play();
    engine::Log::Info("Sidestep: the music plays ", path, ", made from its score");
  }
}

}  // namespace game

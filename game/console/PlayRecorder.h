// A recording of the play since the last scene load, kept while the developer features are on (a
// developer build, or the settings' "Developer options" when the scene loaded): every raw
// input event with the frame it lands in, each frame's duration, and the screen, clock, random
// numbers and stored options the scene started from. F9 (or the console's "record save") saves it as
// a scenario file, which the headless runner replays to the same end state: the save prints the
// hash of the level's state, and the replay prints it again at its end.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Scenario.h"

namespace engine {
class World;
}  // namespace engine

namespace game {

class PlayRecorder {
 public:
  // The file a save writes among the data files: beside the preference store on the desktop, in
  // the browser's storage under the same name on the web.
  static constexpr const char* kFileName = "replay.json";

  // Made by world.Module<PlayRecorder>() after the scene manager is installed; works in the
  // frame's input slot, after the input module has applied the frame's events.
  explicit PlayRecorder(engine::World& world);
  ~PlayRecorder();
  PlayRecorder(const PlayRecorder&) = delete;
  PlayRecorder& operator=(const PlayRecorder&) = delete;

  // How the host hashes the level's state: the runner's own hash, so the two can be compared. A
  // host without one saves files with no hash.
  void SetStateHash(std::function<std::string(engine::World&)> hash) { m_hash = std::move(hash); }
  // Saves the frames played so far (not the one under way) as `name`; one log line either way,
  // with the scene, the frames and the state hash. False when nothing is recorded yet or the file
  // cannot be written.
  bool Save(const std::string& name = kFileName);
  // The play recorded so far, as its file would have it (without the state hash).
  const engine::Scenario& Recording() const { return m_recording; }
  bool IsRecording() const { return !m_recording.scene.empty(); }

 private:
  void Start(const std::string& scene);
  void Hear(const engine::Input::Event& event);
  void Update();
  void KeepOptions(const std::string& scene);

  engine::World& m_world;
  engine::Scenario m_recording;
  uint64_t m_firstFrame = 0;  // the world's frame that is the recording's frame 1
  std::function<std::string(engine::World&)> m_hash;
};

}  // namespace game

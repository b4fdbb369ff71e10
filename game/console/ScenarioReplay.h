// Replays a scenario file (the runner's format) in the running game: loads its scene and hands it
// the file's directions, keys, clicks and operation calls at their times of game time, as the
// headless runner does, while the game goes on drawing. A recorded play's raw events go in at their
// frames, from its random numbers; the frames keep this game's own durations, so the play comes
// close to its recording but only the runner replays it exactly.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/Key.h"
#include "engine/scene/Scenario.h"

namespace engine {
class World;
}  // namespace engine

namespace game {

class ScenarioReplay {
 public:
  explicit ScenarioReplay(engine::World& world);

  // Reads the file and loads its scene; a file that cannot be read, or a scene that does not load,
  // is one warning and changes nothing. A replay still running is given up.
  void Start(const std::string& path);
  // Hands out what is due by now; the console calls it in the input slot of every frame.
  void Step();
  bool IsRunning() const { return m_running; }

 private:
  void Apply(const engine::TimedInput& input);
  void Apply(const engine::TimedCall& call);
  void RaiseDirection(const std::string& text);
  void Click(const std::string& path);

  engine::World& m_world;
  engine::Scenario m_scenario;
  std::string m_path;
  bool m_running = false;
  double m_elapsed = 0;  // seconds of game time since the scene loaded
  double m_length = 0;   // the scenario's own length
  size_t m_nextInput = 0;
  size_t m_nextCall = 0;
  size_t m_nextRecorded = 0;
  uint64_t m_frame = 0;  // frames of the scene played so far
  std::vector<engine::Key> m_releaseKeys;  // pressed last frame
  bool m_releasePointer = false;
};

}  // namespace game

// Random play over every level: after each turn of the enemies a random arrow key, the level
// restarted on a win or a loss, the next level after a while, round after round; the memory taken
// at the end of each round.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "tests/soak/MemoryCurve.h"
#include "tests/soak/SoakGame.h"

namespace soak {

// What one level saw over the whole run.
struct LevelPlay {
  std::string key;
  int turns = 0;  // moves the board took: the agent's turn handed over
  int wins = 0;
  int losses = 0;
};

class RandomPlay {
 public:
  // Frames a win or a loss stays on screen before the level restarts.
  static constexpr int kEndShownFrames = 90;
  // Frames the agent may stand after a key before random play presses another: a refused step
  // leaves the turn with the agent.
  static constexpr int kRetryFrames = 6;

  RandomPlay(SoakGame& game, std::vector<std::string> levels, uint64_t framesPerLevel, uint32_t seed);

  // Plays that many frames; false, with the level's key in Failure(), when a level does not load.
  bool Run(uint64_t frames);

  // Frames in one round of every level.
  uint64_t RoundFrames() const { return m_framesPerLevel * m_levels.size(); }
  const std::vector<LevelPlay>& Levels() const { return m_levels; }
  // Memory at the end of each round, the first round being the warm-up.
  const MemoryCurve& Memory() const { return m_memory; }
  const std::string& Failure() const { return m_failure; }

 private:
  bool PlayFrame(uint64_t frame);
  void PressRandomKey();

  SoakGame& m_game;
  std::vector<LevelPlay> m_levels;
  uint64_t m_framesPerLevel;
  std::mt19937 m_random;
  MemoryCurve m_memory;
  std::string m_failure;
  LevelPlay* m_playing = nullptr;
  LevelState m_last = LevelState::Waiting;
  int m_sinceKey = kRetryFrames;  // frames since the last key
  int m_endShown = 0;             // frames the level's win or loss has been on screen
};

}  // namespace soak

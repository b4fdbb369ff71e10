// The soak's player: random keys, restarts and the round-robin of levels.
#include "tests/soak/RandomPlay.h"

#include <array>

namespace soak {
namespace {

// Plays a SoakGame frame by frame. Run calls PlayFrame, which opens the next level when its share
// of frames begins, reads the state once, counts the changes in m_playing, and then restarts an
// ended level or presses a key before it steps the game. m_last and m_endShown belong to the
// attempt on screen, so they are reset after each Open. Memory is sampled after whole rounds, so
// samples are taken at the same point of the rotation.
constexpr std::array<engine::Key, 4> kArrows = {engine::Key::Up, engine::Key::Down, engine::Key::Left,
                                                engine::Key::Right};

}  // namespace

// Needs at least one level and a positive framesPerLevel, since the frame arithmetic divides by
// both. m_playing points into m_levels, so the list must not grow once play has begun.
RandomPlay::RandomPlay(SoakGame& game, std::vector<std::string> levels, uint64_t framesPerLevel,
                       uint32_t seed)
    : m_game(game), m_framesPerLevel(framesPerLevel), m_random(seed) {
  for (std::string& key : levels) m_levels.push_back({std::move(key)});
}

bool RandomPlay::Run(uint64_t frames) {
  for (uint64_t frame = 0; frame < frames; ++frame) {
    if (!PlayFrame(frame)) return false;
    if ((frame + 1) % RoundFrames() == 0) m_memory.Add(MemoryCurve::Measure(frame + 1));
  }
  return true;
}

bool RandomPlay::PlayFrame(uint64_t frame) {
  if (frame % m_framesPerLevel == 0) {
    // With 3 levels of 1200 frames, frame 3600 gives 3600 / 1200 = 3 and 3 % 3 = 0: the first
    // level again.
    m_playing = &m_levels[(frame / m_framesPerLevel) % m_levels.size()];
    if (!m_game.Open(m_playing->key)) {
      m_failure = "the level " + m_playing->key + " did not load";
      return false;
    }
    m_last = LevelState::Waiting;
    m_endShown = 0;
  }
  const LevelState state = m_game.State();
  if (m_last == LevelState::AgentToMove && state == LevelState::Waiting) ++m_playing->turns;
  // Comparing with m_last counts a win once, though it stays on screen for many frames.
  if (state != m_last && state == LevelState::Won) ++m_playing->wins;
  if (state != m_last && state == LevelState::Lost) ++m_playing->losses;
  m_last = state;
  if (state == LevelState::Won || state == LevelState::Lost) {
    if (++m_endShown >= kEndShownFrames) {
      // The same level again from its start, as a player retries it.
      if (!m_game.Open(m_playing->key)) {
        m_failure = "the level " + m_playing->key + " did not load again";
        return false;
      }
      m_last = LevelState::Waiting;
      m_endShown = 0;
    }
  } else if (state == LevelState::AgentToMove && ++m_sinceKey >= kRetryFrames) {
    // The count advances only in frames where the agent may move, and it starts at kRetryFrames,
    // so the first key goes out at the first chance.
    PressRandomKey();
  }
  m_game.Frame();
  return true;
}

void RandomPlay::PressRandomKey() {
  std::uniform_int_distribution<size_t> pick(0, kArrows.size() - 1);
  m_game.Press(kArrows[pick(m_random)]);
  m_sinceKey = 0;
}

}  // namespace soak

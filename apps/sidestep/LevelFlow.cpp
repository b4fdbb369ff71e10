// Level keys are the chapter digit, "_" and the level's index: "1_5" is followed by "1_6", or by
// "2_0" when chapter 1 has no seventh level.
#include "apps/sidestep/LevelFlow.h"

#include <charconv>

#include "apps/sidestep/GameSession.h"
#include "apps/sim/LevelFiles.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/DataPaths.h"
#include "engine/scene/SceneManager.h"
#include "game/board/Board.h"

namespace sidestep {
namespace {

// Splits "C_I" into its chapter and index; false for a key of any other form.
bool SplitKey(const std::string& key, int& chapter, int& index) {
  const size_t underscore = key.find('_');
  if (underscore == std::string::npos) return false;
  const char* begin = key.data();
  const char* middle = begin + underscore;
  const char* end = begin + key.size();
  // Each number must fill its side of the underscore: "_5" fails for want of a chapter, and
  // "1_5_2" because the index stops at the second underscore.
  const auto [chapterEnd, chapterError] = std::from_chars(begin, middle, chapter);
  const auto [indexEnd, indexError] = std::from_chars(middle + 1, end, index);
  return chapterError == std::errc() && chapterEnd == middle && indexError == std::errc() && indexEnd == end;
}

std::string KeyOf(int chapter, int index) { return std::to_string(chapter) + "_" + std::to_string(index); }

}  // namespace

LevelFlow::LevelFlow(GameSession& session, std::string firstLevel)
    : m_session(session), m_level(std::move(firstLevel)) {}

bool LevelFlow::Start() { return Open(m_level); }

// m_sinceWin is both state and clock: negative while waiting for a win, then the seconds since it
// was seen. The update that sees the win adds no time, so with frames of 0.5 s the next level
// opens on the fifth update after it.
void LevelFlow::Update(float seconds) {
  // An edited source goes first and abandons any win countdown, since Open resets the clock.
  if (m_watcher && m_watcher->Poll()) {
    Open(m_level);
    return;
  }
  if (m_sinceWin < 0) {
    if (IsWon()) m_sinceWin = 0;
    return;
  }
  m_sinceWin += seconds;
  if (m_sinceWin < kNextLevelDelay) return;
  const std::string next = NextLevel(m_session.GetScenes(), m_level);
  if (next.empty()) {
    engine::Log::Info("Sidestep: ", m_level, " was the last level; it starts again");
    Open(m_level);
    return;
  }
  if (Open(next)) engine::Log::Info("Sidestep: next level ", next);
}

std::string LevelFlow::NextLevel(const engine::SceneManager& scenes, const std::string& key) {
  int chapter = 0;
  int index = 0;
  if (!SplitKey(key, chapter, index)) return "";
  if (scenes.HasScene(KeyOf(chapter, index + 1))) return KeyOf(chapter, index + 1);
  // Looks only one chapter ahead, so a gap in the chapter numbers counts as the end of the levels.
  if (scenes.HasScene(KeyOf(chapter + 1, 0))) return KeyOf(chapter + 1, 0);
  return "";
}

bool LevelFlow::Open(const std::string& level) {
  // Reset even when the load fails: the level still running can then be seen as won again, and the
  // next attempt waits out the delay instead of repeating every frame.
  m_sinceWin = -1;
  if (!m_session.LoadLevel(level)) return false;
  // Level and watcher change only after a successful load, so they keep following the level that
  // is running.
  m_level = level;
  m_watcher =
      std::make_unique<sim::LevelWatcher>(sim::LevelFiles::SourceOf(engine::DataPaths::DataFolder(), level),
                                          m_session.GetScenes().SceneFile(level));
  return true;
}

bool LevelFlow::IsWon() const {
  const game::Board* board = m_session.GetWorld().FindComponent<game::Board>();
  return board != nullptr && board->statsIsLvlCompete == 1;
}

}  // namespace sidestep

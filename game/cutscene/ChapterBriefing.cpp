// The way into a chapter through its briefing, and the skip.
#include "game/cutscene/ChapterBriefing.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "engine/video/VideoPlayer.h"
#include "game/cutscene/SubtitleDisplayer.h"
#include "game/keys/PreferenceKeys.h"

namespace game {
namespace {

constexpr const char* kFirstLevelSuffix = "_0";

int ChapterBit(int chapter) { return 1 << (chapter - 1); }

// The chapter whose first level `level` is; 0 for any other key.
int ChapterOfFirstLevel(const std::string& level) {
  if (level.size() != 3 || level.substr(1) != kFirstLevelSuffix) return 0;
  const int chapter = level[0] - '0';
  return chapter >= 1 && chapter <= kChapterCount ? chapter : 0;
}

}  // namespace

bool ChapterBriefing::HasPlayed(int chapter) {
  if (chapter < 1 || chapter > kChapterCount) return false;
  return (engine::Preferences::Store().GetInt(kBriefingsSeen) & ChapterBit(chapter)) != 0;
}

std::string ChapterBriefing::SceneBefore(const engine::SceneManager& scenes, const std::string& level) {
  const int chapter = ChapterOfFirstLevel(level);
  if (chapter == 0 || HasPlayed(chapter)) return level;
  const std::string briefing = kScenePrefix + std::to_string(chapter);
  return scenes.HasScene(briefing) ? briefing : level;
}

void ChapterBriefing::OnFirstEnable() {
  if (chapter < 1 || chapter > kChapterCount) {
    engine::Log::Warning("ChapterBriefing: chapter ", chapter, " is not one of the ", kChapterCount,
                         "; nothing is remembered");
    return;
  }
  // Remembered as soon as it starts: a briefing left halfway has been seen.
  engine::PreferenceStore& store = engine::Preferences::Store();
  store.SetInt(kBriefingsSeen, store.GetInt(kBriefingsSeen) | ChapterBit(chapter));
  store.Save();
}

void ChapterBriefing::OnUpdate() {
  if (!m_skipped && SkipAsked()) Skip();
}

bool ChapterBriefing::SkipAsked() const {
  const engine::Input* input = GetWorld().FindModule<engine::Input>();
  if (input == nullptr) return false;
  return input->GetPointerButtonDown() || input->GetKeyDown(engine::Key::Escape) ||
         input->GetGamepadButtonDown(engine::GamepadButton::B);
}

void ChapterBriefing::Skip() {
  if (m_skipped) return;
  m_skipped = true;
  engine::Log::Info("Sidestep: briefing of chapter ", chapter, " skipped");
  if (myPlayer) myPlayer->Stop();
  if (!myDisplayer) {
    engine::Log::Warning("ChapterBriefing: no subtitles to end; the briefing stays");
    return;
  }
  // The subtitles would otherwise end the scene a second time, behind the loading overlay.
  myDisplayer->StopAllRoutines();
  myDisplayer->EndLevel();
}

}  // namespace game

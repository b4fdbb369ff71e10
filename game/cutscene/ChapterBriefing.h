// A chapter's briefing, played before the chapter's first level: the chapter's intro video on the
// briefing room's screen with its subtitles, then the level behind the loading overlay. It plays
// the first time the player starts that level (the store remembers it) and a tap, a click, Esc or
// the gamepad's B skips it.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneManager;
class VideoPlayer;
}  // namespace engine

namespace game {

class SubtitleDisplayer;

class ChapterBriefing : public engine::Component {
 public:
  // The briefing scene of chapter c is "Briefing_c".
  static constexpr const char* kScenePrefix = "Briefing_";

  // The scene to load for `level`: its chapter's briefing when `level` is a chapter's first level,
  // the briefing ships and has not played yet; else `level` itself.
  static std::string SceneBefore(const engine::SceneManager& scenes, const std::string& level);
  // Whether chapter c's briefing has played.
  static bool HasPlayed(int chapter);

  // Leaves the briefing for the level at once, with the music given back.
  void Skip();

 protected:
  void OnFirstEnable() override;
  void OnUpdate() override;

 private:
  bool SkipAsked() const;

  bool m_skipped = false;

 public:
  // Fields, in declared order.
  int chapter = 1;
  engine::Ref<SubtitleDisplayer> myDisplayer;  // its next scene is the level
  engine::Ref<engine::VideoPlayer> myPlayer;
};

}  // namespace game

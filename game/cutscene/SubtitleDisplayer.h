// A cut-scene's subtitles: the current language's SubRip text shown entry by entry, cross-faded
// between two labels over the video; the menu music is muted while the video plays (the video's
// own sound follows the music setting), and when the last entry has ended the music comes back
// and the menu loads behind the loading overlay. The subtitles therefore set a cut-scene's length.
#pragma once

#include <string>
#include <vector>

#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/tween/Ease.h"

namespace engine {
class AudioSource;
class Object;
class Text;
class VideoPlayer;
struct SubtitleBlock;
}  // namespace engine

namespace game {

class SubtitleDisplayer : public engine::Component {
 public:
  // The scene the cut-scene ends in.
  static constexpr const char* kMenuScene = "MainMenuGameFull";

  // Starts the subtitles; the cut-scene scene calls it (its Briefing's start event).
  void BeginAll();
  // Mutes the music and gives the video's own sound the music's volume.
  void ApplyVolumeValues();
  // Gives the music its volume back and loads the scene that follows: the menu, or the level a
  // briefing leads to.
  void EndLevel();
  // The root objects kept across scene loads: the music player is among them.
  std::vector<engine::Ref<engine::Object>> GetDontDestroyOnLoadObjects() const;

  // The fade routines, each ending when its colour tween completes.
  engine::Routine FadeTextOut(engine::Ref<engine::Text> text);
  engine::Routine FadeTextIn(engine::Ref<engine::Text> text);
  engine::Routine Fade(engine::Ref<engine::Text> text, engine::Color toColor, engine::EaseType ease);

 protected:
  void OnCreate() override;

 private:
  // The subtitle routine.
  engine::Routine Begin();
  // FadeTime as a whole number of tenths of a second, rounded down, as the scenes give it.
  static float TruncatedFadeTime(float seconds);

 public:
  // Fields, in declared order.
  engine::Ref<engine::AudioSource> myAsyncAudio;  // the persistent music player's source; found when unset
  std::vector<engine::Ref<engine::Object>> myTestGO;  // the persistent objects looked through for it
  engine::Ref<engine::VideoPlayer> myPlayer;
  engine::AssetRef<engine::TextAsset> Subtitle;  // the subtitle text in use
  engine::AssetRef<engine::TextAsset> subsEn;    // language "01"
  engine::AssetRef<engine::TextAsset> subsRu;    // language "02"
  engine::Ref<engine::Text> Text;
  engine::Ref<engine::Text> Text2;  // over the first
  bool subsEnabled = true;          // false: the labels stay off while the timing runs; the player's
                                    // subtitles switch turns it off when created
  float FadeTime = 1.0f;            // seconds of one fade
  engine::Event endVideo;           // set by scenes; nothing raises it
  // The scene loaded at the end: the menu unless the scene names another. A chapter's briefing
  // names the chapter's first level.
  std::string nextScene = kMenuScene;
};

}  // namespace game

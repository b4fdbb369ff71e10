// The menu's sound and camera sliders (music and effects volume, field of view) applied to the
// persistent music player and the effect sources, erasing all saved data, and the statistics
// page, the news reader and the chapter shortcuts.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Object;
class Slider;
class Text;
}  // namespace engine

namespace game {

class soundAndOther : public engine::Component {
 public:
  // The entries of the statistics page and the chapter shortcuts it needs.
  static constexpr std::size_t kStatEntries = 11;
  static constexpr std::size_t kAchievementEntry = 9;
  static constexpr std::size_t kChapterShortcuts = 5;

  void LoadValues();
  void SetValues();
  // Applies the stored volumes to the music player and the effect sources, and the loaded field
  // of view to the camera, then saves the store.
  void ApplyVolumeValues();
  // The root objects of the scene of persistent objects.
  std::vector<engine::Object*> GetDontDestroyOnLoadObjects();
  // Slider handlers: each reads its slider, shows and stores the value, and applies the volumes.
  void MusicChangeValue();
  void EffectsChangeValue();
  void CameraFovChangeValue();
  // Erases every stored key; bound to the erase confirmation's Yes.
  void DeleteAllPreferences();
  void ExitGame() {}

  void SetStats();
  void setArticle();
  void nextArticle();
  void SetLastNews();
  // The news window's opening: the articles the story has reached, the first shown; the first
  // opening earns a bonus hint.
  void OpenNews();
  void SetLastChapter();
  void DeactivateAllChapters();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnFirstEnable() override;

 private:
  void ShowArticle(int index);
  void ShowShortcut(std::size_t index, bool shown);

 public:
  // Fields, in declared order.
  engine::Ref<engine::Slider> sliderMusic;  // scene-set: percent 0 to 100
  engine::Ref<engine::Text> sliderTextMusic;
  engine::Ref<engine::Slider> sliderEffects;
  engine::Ref<engine::Text> sliderTextEffects;
  engine::Ref<engine::Slider> sliderFov;  // degrees
  engine::Ref<engine::Text> fovTextValue;
  float musicValue = 0;
  float effectsValue = 0;
  float fovValue = 0;
  int hatEnabledValue = 0;
  std::vector<engine::Ref<engine::AudioSource>> myAudioSources;  // scene-set: the effect sources
  int artcileNumber = 0;
  int maxArticles = 0;                                   // scene-set, raised by SetLastNews
  std::vector<engine::Ref<engine::Object>> articlesAll;  // scene-set
  std::vector<engine::Ref<engine::Object>> chapterButtons;  // scene-set: chapter one to five
  std::vector<engine::Ref<engine::Text>> statTexts;        // scene-set: 11 entries
  engine::Ref<engine::AudioSource> myAsyncAudio;           // the persistent music player's source
  std::vector<engine::Ref<engine::Object>> myTestGO;
  // Scene-set, optional: the object of the camera whose field of view follows the setting. The
  // camera is a renderer's component, which only a session with a screen knows.
  engine::Ref<engine::Object> myMainCamera;
};

}  // namespace game

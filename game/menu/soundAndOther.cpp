// The menu's sliders, erase, statistics page, news and chapter shortcuts.
#include "game/menu/soundAndOther.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/TypeOf.h"
#include "engine/core/World.h"
#include "engine/l10n/LocalizedText.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/keys/PreferenceKeys.h"

namespace game {
namespace {

// Links the menu's sliders to the preference store, the audio sources and the camera, and fills
// the statistics, news and chapter parts of the menu from the same store. OnCreate reads the
// settings and places the sliders without notifying; OnFirstEnable applies the values and
// subscribes the handlers. A slider move then runs its handler, which updates the text, writes the
// store and calls ApplyVolumeValues. That method reads the volumes back from the store, so the
// write has to come before the apply. The news reader works with a position and a limit:
// SetLastNews sets the limit from the open markers, and nextArticle wraps at it.
engine::PreferenceStore& SoundStore() { return engine::Preferences::Store(); }

// Sliders hold whole percents and degrees; the texts show them without a fraction.
std::string Whole(float value) { return std::to_string(static_cast<long>(std::lround(value))); }

// The statistics page, entry by entry; the achievement entry places its count in a translation.
constexpr std::array<std::string_view, soundAndOther::kStatEntries> kStatKeys = {
    kTotalMoves,       kTotalCameraCatches, kTotalLevelsCompleted, kTotalEnemiesKilled,
    kTotalCases,       kTotalQteAttempts,   kTotalSniperShots,     kTotalDoors,
    kTotalHintsUsed,   kAchievementProgress, kTotalTerminals};

// Articles available by the furthest level opened, the first match winning.
struct NewsStep {
  std::string_view levelKey;
  int articles;
};
// Ordered from the furthest level back because SetLastNews stops at the first open one: with "3_5"
// and "2_8" both open the limit is 3, while the reverse order would give 2.
constexpr std::array<NewsStep, 4> kNewsSteps = {{{"5_7", 5}, {"4_9", 4}, {"3_5", 3}, {"2_8", 2}}};
// The last article tells of the ending, so it opens only once the game is finished.
constexpr int kFinishedArticles = 6;

}  // namespace

void soundAndOther::OnCreate() {
  // Loading comes first because SetValues copies the three loaded members into the sliders.
  LoadValues();
  SetValues();
}

void soundAndOther::OnEnable() {
  // Reading again on enable picks up totals that changed while the page was inactive.
  if (!statTexts.empty()) SetStats();
  if (!articlesAll.empty()) setArticle();
}

void soundAndOther::OnFirstEnable() {
  ApplyVolumeValues();
  const engine::Ref<soundAndOther> self(this);
  // The handlers read their slider; the value the slider passes is not needed.
  const auto subscribe = [&self](engine::Slider* slider, void (soundAndOther::*handler)()) {
    if (slider == nullptr) return;
    // The listener keeps a reference to the component and tests it before the call, so nothing is
    // called once that reference reads empty.
    slider->onValueChanged.AddListener([self, handler](const engine::Argument&) {
      if (self) (self.Get()->*handler)();
    });
  };
  subscribe(sliderEffects.Get(), &soundAndOther::EffectsChangeValue);
  subscribe(sliderMusic.Get(), &soundAndOther::MusicChangeValue);
  subscribe(sliderFov.Get(), &soundAndOther::CameraFovChangeValue);
}

// An absent key gets its default written here, so ApplyVolumeValues, which reads the volumes
// without giving a fallback, finds a stored number.
void soundAndOther::LoadValues() {
  musicValue = GetFloatOrWriteDefault(SoundStore(), kMusicVolume, kDefaultMusicVolume);
  effectsValue = GetFloatOrWriteDefault(SoundStore(), kEffectsVolume, kDefaultEffectsVolume);
  fovValue = GetFloatOrWriteDefault(SoundStore(), kCameraFov, kDefaultCameraFov);
}

// Volumes are stored as fractions and shown as percents: 0.35 puts the slider at 35 and the text
// at "35%". The field of view is in degrees and is not scaled. Setting without notification keeps
// the handlers from running, which would write and save the values just read.
void soundAndOther::SetValues() {
  if (sliderMusic) sliderMusic->SetValueWithoutNotify(musicValue * 100);
  if (sliderEffects) sliderEffects->SetValueWithoutNotify(effectsValue * 100);
  if (sliderFov) sliderFov->SetValueWithoutNotify(fovValue);
  // The texts are taken from the sliders, not from the loaded members, so the sliders must be
  // placed first.
  if (sliderTextMusic && sliderMusic) sliderTextMusic->SetText(Whole(sliderMusic->Value()) + "%");
  if (sliderTextEffects && sliderEffects) sliderTextEffects->SetText(Whole(sliderEffects->Value()) + "%");
  if (fovTextValue && sliderFov) fovTextValue->SetText(Whole(sliderFov->Value()));
}

void soundAndOther::MusicChangeValue() {
  if (!sliderMusic) return;
  if (sliderTextMusic) sliderTextMusic->SetText(Whole(sliderMusic->Value()) + "%");
  SoundStore().SetFloat(kMusicVolume, sliderMusic->Value() / 100);
  ApplyVolumeValues();
}

void soundAndOther::EffectsChangeValue() {
  if (!sliderEffects) return;
  if (sliderTextEffects) sliderTextEffects->SetText(Whole(sliderEffects->Value()) + "%");
  SoundStore().SetFloat(kEffectsVolume, sliderEffects->Value() / 100);
  ApplyVolumeValues();
}

void soundAndOther::CameraFovChangeValue() {
  if (!sliderFov) return;
  if (fovTextValue) fovTextValue->SetText(Whole(sliderFov->Value()));
  SoundStore().SetFloat(kCameraFov, sliderFov->Value());
  ApplyVolumeValues();
}

void soundAndOther::ApplyVolumeValues() {
  const float music = SoundStore().GetFloat(kMusicVolume);
  // A source once found is reused. While there is none, each call searches the persistent roots
  // again, so a player that appears later is still picked up.
  if (myAsyncAudio) {
    myAsyncAudio->SetVolume(music);
  } else {
    // Emptied before each search, or repeated searches would pile up the same roots.
    myTestGO.clear();
    for (engine::Object* object : GetDontDestroyOnLoadObjects()) {
      myTestGO.emplace_back(object);
      if (auto* source = object->GetComponent<engine::AudioSource>()) {
        source->SetVolume(music);
        myAsyncAudio = source;
      }
    }
  }
  const float effects = SoundStore().GetFloat(kEffectsVolume);
  for (const engine::Ref<engine::AudioSource>& source : myAudioSources) {
    if (source) source->SetVolume(effects);
  }
  if (myMainCamera && engine::IsRegistered<engine::Camera>()) {
    if (auto* camera = myMainCamera->GetComponent<engine::Camera>()) camera->SetFieldOfView(fovValue);
  }
  SoundStore().Save();
}

std::vector<engine::Object*> soundAndOther::GetDontDestroyOnLoadObjects() { return GetWorld().PersistentRoots(); }

void soundAndOther::DeleteAllPreferences() {
  // The namespace must be spelled out: inside this method the plain name finds the member, which
  // takes no store.
  game::DeleteAllPreferences(SoundStore());
  SoundStore().Save();
  engine::Log::Info("Sidestep: every saved key erased");
}

void soundAndOther::SetStats() {
  if (statTexts.empty()) return;
  // The second bound keeps the index inside kStatKeys when the scene lists more texts than there
  // are keys; a shorter list just ends earlier.
  for (std::size_t i = 0; i < statTexts.size() && i < kStatEntries; ++i) {
    if (!statTexts[i]) continue;
    const std::string value = std::to_string(SoundStore().GetInt(kStatKeys[i]));
    if (i == kAchievementEntry) {
      if (auto* localized = statTexts[i]->GetObject().GetComponent<engine::LocalizedText>())
        localized->SetStringParameter("progress", value);
      // Skips the plain SetText below, which would put the bare number in place of the translated
      // sentence.
      continue;
    }
    statTexts[i]->SetText(value);
  }
}

void soundAndOther::ShowArticle(int index) {
  // Hiding comes before the index check, so an index out of range or an empty entry leaves no
  // article showing.
  for (const engine::Ref<engine::Object>& article : articlesAll) {
    if (article) article->SetActive(false);
  }
  if (index < 0 || static_cast<std::size_t>(index) >= articlesAll.size() || !articlesAll[static_cast<std::size_t>(index)])
    return;
  articlesAll[static_cast<std::size_t>(index)]->SetActive(true);
}

void soundAndOther::setArticle() { ShowArticle(0); }

void soundAndOther::nextArticle() {
  // With a limit of 3 the position runs 0, 1, 2 and back to 0; a limit of 0 or 1 keeps it at 0.
  artcileNumber = artcileNumber + 1 < maxArticles ? artcileNumber + 1 : 0;
  ShowArticle(artcileNumber);
}

void soundAndOther::SetLastNews() {
  // Tested before the level steps, which would stop at 5 articles once "5_7" is open.
  if (IsMarkedOpen(SoundStore(), kGameFinished)) {
    maxArticles = kFinishedArticles;
    return;
  }
  // When no step is open, maxArticles keeps the value it had.
  for (const NewsStep& step : kNewsSteps) {
    if (!IsMarkedOpen(SoundStore(), step.levelKey)) continue;
    maxArticles = step.articles;
    return;
  }
}

void soundAndOther::OpenNews() {
  SetLastNews();
  // Matches the first article shown by the next call, so that nextArticle continues from there to
  // position 1.
  artcileNumber = 0;
  setArticle();
  if (GrantBonusHint(SoundStore(), BonusHint::NewsOpened)) engine::Log::Info("Sidestep: the first news read earns a hint");
}

void soundAndOther::ShowShortcut(std::size_t index, bool shown) {
  // A position past the list or an empty entry is ignored, so callers may count through all five
  // shortcuts whatever the scene provides.
  if (index < chapterButtons.size() && chapterButtons[index]) chapterButtons[index]->SetActive(shown);
}

// The furthest chapter reached, by the second level of each chapter opened. Chapter two is
// reached with "2_1": a first chapter of six levels never opens a "1_9".
void soundAndOther::SetLastChapter() {
  const engine::PreferenceStore& store = SoundStore();
  // Tested from the furthest chapter down: with "2_1" and "3_1" both open the "3_1" branch is
  // taken and shows index 2.
  if (IsMarkedOpen(store, "5_1")) {
    ShowShortcut(4, true);
    for (std::size_t i = 0; i < 4; ++i) ShowShortcut(i, false);
  } else if (IsMarkedOpen(store, "4_1")) {
    ShowShortcut(3, true);
  } else if (IsMarkedOpen(store, "3_1")) {
    ShowShortcut(2, true);
  } else if (IsMarkedOpen(store, "2_1")) {
    ShowShortcut(1, true);
  } else if (IsMarkedOpen(store, "1_0")) {
    ShowShortcut(0, true);
  }
}

void soundAndOther::DeactivateAllChapters() {
  for (std::size_t i = 0; i < kChapterShortcuts; ++i) ShowShortcut(i, false);
}

}  // namespace game

// The cut-scene's subtitle routine, its fades and its music volume.
#include "game/cutscene/SubtitleDisplayer.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/DataPath.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/Cursor.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/DataPaths.h"
#include "engine/subtitles/SRTParser.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "game/flow/MyLoadingScreen.h"
#include "game/keys/PreferenceKeys.h"
#include "game/settings/SubtitlesSwitch.h"

namespace game {
namespace {

// The subtitle text of an asset in the data folder; none when it is unset or cannot be read, which
// the reader takes as a missing file.
std::optional<std::string> ReadSubtitleText(const engine::AssetRef<engine::TextAsset>& asset) {
  if (asset.IsNone()) return std::nullopt;
  const std::optional<std::string> file =
      engine::DataPath::Resolve(engine::DataPath::Folder(), asset.path, "Subtitle file", "no subtitles");
  std::string text;
  if (!file || !engine::DataPaths::ReadText(*file, text)) return std::nullopt;
  return text;
}

engine::Color WithAlpha(engine::Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }

}  // namespace

float SubtitleDisplayer::TruncatedFadeTime(float seconds) {
  // A little over the tenth, so 0.9 stored as 0.8999999 stays 0.9.
  return std::floor(seconds * 10.0f + 1e-3f) / 10.0f;
}

void SubtitleDisplayer::OnCreate() {
  FadeTime = TruncatedFadeTime(FadeTime);
  // The player's switch can hide the labels of a scene that shows them, never show those a scene hides.
  subsEnabled = subsEnabled && SubtitlesSwitch::SubtitlesOn();
  ApplyVolumeValues();
  engine::Cursor::SetVisible(false);
  const std::string language = engine::Localization::Instance().CurrentLanguage().code;
  if (language == "01") Subtitle = subsEn;
  if (language == "02") Subtitle = subsRu;
}

std::vector<engine::Ref<engine::Object>> SubtitleDisplayer::GetDontDestroyOnLoadObjects() const {
  std::vector<engine::Ref<engine::Object>> roots;
  for (engine::Object* root : GetWorld().PersistentRoots()) roots.emplace_back(root);
  return roots;
}

void SubtitleDisplayer::ApplyVolumeValues() {
  if (myAsyncAudio) {
    myAsyncAudio->SetVolume(0);
  } else {
    myTestGO = GetDontDestroyOnLoadObjects();
    for (const engine::Ref<engine::Object>& object : myTestGO) {
      if (auto* source = object ? object->GetComponent<engine::AudioSource>() : nullptr) {
        source->SetVolume(0);
        myAsyncAudio = source;
      }
    }
  }
  engine::PreferenceStore& store = engine::Preferences::Store();
  if (myPlayer) myPlayer->SetDirectAudioVolume(0, store.GetFloat(kMusicVolume));
  store.Save();
}

void SubtitleDisplayer::BeginAll() {
  if (!subsEnabled) {
    if (Text) Text->SetEnabled(false);
    if (Text2) Text2->SetEnabled(false);
  }
  StartRoutine("Begin", Begin());
}

engine::Routine SubtitleDisplayer::Begin() {
  engine::Ref<engine::Text> current = Text;
  engine::Ref<engine::Text> faded = Text2;
  for (const engine::Ref<engine::Text>& label : {current, faded}) {
    if (!label) continue;
    label->SetText("");
    label->GetObject().SetActive(true);
  }
  co_await FadeTextOut(current);
  co_await FadeTextOut(faded);

  engine::SRTParser parser([](std::string_view line) { engine::Log::Warning(line); });
  parser.Load(ReadSubtitleText(Subtitle));
  const double start = GetTime().GameTime();
  const engine::SubtitleBlock* shown = nullptr;
  while (true) {
    const engine::SubtitleBlock* entry = parser.GetForTime(GetTime().GameTime() - start);
    if (entry == nullptr) {
      engine::Log::Info("Subtitles ended");
      EndLevel();
      co_return;
    }
    if (entry == shown) {
      co_await engine::NextFrame();
      continue;
    }
    shown = entry;
    std::swap(current, faded);
    if (current) current->SetText(entry->Text);
    StartRoutine(FadeTextOut(faded));
    co_await engine::WaitSeconds(FadeTime / 3.0f);
    co_await FadeTextIn(current);
    co_await engine::NextFrame();
  }
}

engine::Routine SubtitleDisplayer::FadeTextOut(engine::Ref<engine::Text> text) {
  if (!text) co_return;
  co_await Fade(text, WithAlpha(text->color, 0), engine::EaseType::OutSine);
}

engine::Routine SubtitleDisplayer::FadeTextIn(engine::Ref<engine::Text> text) {
  if (!text) co_return;
  co_await Fade(text, WithAlpha(text->color, 1), engine::EaseType::InSine);
}

engine::Routine SubtitleDisplayer::Fade(engine::Ref<engine::Text> text, engine::Color toColor,
                                        engine::EaseType ease) {
  if (!text) co_return;
  // The tween belongs to the label, so a label going away ends its fade with it. It runs on the
  // game's scaled clock, as the wait does: the routine ends in the frame the tween completes.
  engine::TweenValue(text->GetObject(), text->color, toColor, FadeTime,
                     [text](engine::Color color) {
                       if (text) text->SetColor(color);
                     },
                     {.ease = ease});
  co_await engine::WaitSeconds(FadeTime);
}

void SubtitleDisplayer::EndLevel() {
  if (myAsyncAudio) myAsyncAudio->SetVolume(engine::Preferences::Store().GetFloat(kMusicVolume));
  MyLoadingScreen::LoadScene(GetWorld(), nextScene.empty() ? std::string(kMenuScene) : nextScene,
                             MyLoadingScreen::kCrossfireStyle);
}

}  // namespace game

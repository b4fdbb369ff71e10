// The cut-scenes' registrations.
#include "game/cutscene/CutsceneTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "game/cutscene/Briefing.h"
#include "game/cutscene/ChapterBriefing.h"
#include "game/cutscene/ScreenFraming.h"
#include "game/cutscene/SubtitleDisplayer.h"

namespace game {

// Registers the four cut-scene components in two steps that share one set of builders. The
// constructor names each type with the registry and keeps the builder it gets back; AddFields
// later uses those builders to attach members and operations. The strings are the names the
// registry is given, so renaming a C++ member leaves its registered name alone unless the string
// changes too.
struct CutsceneTypes::Builders {
  engine::TypeBuilder<SubtitleDisplayer> subtitleDisplayer;
  engine::TypeBuilder<Briefing> briefing;
  engine::TypeBuilder<ChapterBriefing> chapterBriefing;
  engine::TypeBuilder<ScreenFraming> screenFraming;
};

// The braces fill Builders by position and run left to right, so this list must keep the order of
// the struct's members.
CutsceneTypes::CutsceneTypes(engine::TypeRegistry& registry)
    : m_builders(new Builders{registry.Register<SubtitleDisplayer>("SubtitleDisplayer"),
                              registry.Register<Briefing>("Briefing"),
                              registry.Register<ChapterBriefing>("ChapterBriefing"),
                              registry.Register<ScreenFraming>("ScreenFraming")}) {}

// Defaulted here because unique_ptr needs the complete Builders to delete it, and the header only
// declares that struct.
CutsceneTypes::~CutsceneTypes() = default;

void CutsceneTypes::AddFields() {
  // The cut-scene scene's Briefing calls BeginAll from its start event.
  m_builders->subtitleDisplayer.Field("myAsyncAudio", &SubtitleDisplayer::myAsyncAudio)
      .Field("myTestGO", &SubtitleDisplayer::myTestGO)
      .Field("myPlayer", &SubtitleDisplayer::myPlayer)
      .Field("Subtitle", &SubtitleDisplayer::Subtitle)
      .Field("subsEn", &SubtitleDisplayer::subsEn)
      .Field("subsRu", &SubtitleDisplayer::subsRu)
      .Field("Text", &SubtitleDisplayer::Text)
      .Field("Text2", &SubtitleDisplayer::Text2)
      .Field("subsEnabled", &SubtitleDisplayer::subsEnabled)
      .Field("FadeTime", &SubtitleDisplayer::FadeTime)
      .Field("endVideo", &SubtitleDisplayer::endVideo)
      .Field("nextScene", &SubtitleDisplayer::nextScene)
      .Operation("BeginAll", &SubtitleDisplayer::BeginAll)
      .Operation("ApplyVolumeValues", &SubtitleDisplayer::ApplyVolumeValues)
      .Operation("EndLevel", &SubtitleDisplayer::EndLevel);
  m_builders->briefing.Field("startEvent", &Briefing::startEvent).Operation("End", &Briefing::End);
  // m_skipped is not registered, being run-time state; Skip checks it itself, so a bound call
  // after a tap does nothing more.
  m_builders->chapterBriefing.Field("chapter", &ChapterBriefing::chapter)
      .Field("myDisplayer", &ChapterBriefing::myDisplayer)
      .Field("myPlayer", &ChapterBriefing::myPlayer)
      .Operation("Skip", &ChapterBriefing::Skip);
  // The camera's own field of view is left out, since OnCreate reads it from myCamera.
  m_builders->screenFraming.Field("myCamera", &ScreenFraming::myCamera)
      .Field("myScreen", &ScreenFraming::myScreen)
      .Field("frameWidth", &ScreenFraming::frameWidth);
}

}  // namespace game

// Starts an intro: its start event (a cut-scene's subtitles), then the video on the scene's
// "Main Camera". A chapter's opening plays this way before the chapter's first level.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

class Briefing : public engine::Component {
 public:
  // The object whose video player the briefing starts.
  static constexpr const char* kCameraObject = "Main Camera";

  // Bound by the scene to the video's end; says so in the log.
  void End();

 protected:
  void OnFirstEnable() override;

 public:
  // Fields, in declared order.
  engine::Event startEvent;  // invoked at start, before the video plays
};

}  // namespace game

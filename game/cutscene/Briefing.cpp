// The briefing's start and end.
#include "game/cutscene/Briefing.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/video/VideoPlayer.h"

namespace game {

// Raises the start event before looking for the camera, so it goes out even when no video player
// is found and the method returns early.
void Briefing::OnFirstEnable() {
  startEvent.Invoke();
  engine::Object* camera = GetWorld().Find(kCameraObject);
  engine::VideoPlayer* player = camera != nullptr ? camera->GetComponent<engine::VideoPlayer>() : nullptr;
  if (player == nullptr) {
    engine::Log::Warning("Briefing: no video player on \"", kCameraObject, "\"; nothing to play");
    return;
  }
  player->Play();
}

// Logs only: it neither stops the player nor loads a scene.
void Briefing::End() { engine::Log::Info("А на этом все!"); }

}  // namespace game

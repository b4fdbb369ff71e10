// The self-hiding tutorial panel.
#include "game/flow/FirstTutorial.h"

#include "engine/core/Object.h"

namespace game {

void FirstTutorial::HideUI() { GetObject().SetActive(false); }

}  // namespace game

// The agent's compass.
#include "game/aids/PlayerCompass.h"

namespace game {

void PlayerCompass::ShowArrows(bool) {}

}  // namespace game

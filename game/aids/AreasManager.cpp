// The board areas' manager.
#include "game/aids/AreasManager.h"

namespace game {

void AreasManager::CheckAreasManagerPlayerNode(Node*) {}

}  // namespace game

// The panel shown by a level event.
#include "game/flow/ShowPanel.h"

#include "engine/core/Object.h"

namespace game {

void ShowPanel::Show() { GetObject().SetActive(true); }

}  // namespace game

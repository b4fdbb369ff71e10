// The walking character's lockpick count and its label.
#include "game/board/Inventar.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void Inventar::OnFirstEnable() {
  if (uiTexture) uiTexture->GetObject().SetActive(true);
}

void Inventar::_lpCount(int count) {
  lpCount = count;
  if (lpCountText) lpCountText->SetText(std::to_string(count));
}

}  // namespace game

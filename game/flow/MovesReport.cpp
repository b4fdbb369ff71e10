// The complete panel's move count.
#include "game/flow/MovesReport.h"

#include <string>

#include "engine/l10n/LocalizedText.h"
#include "game/board/Board.h"

namespace game {

void MovesReport::OnEnable() {
  if (!myBoard || !myMovesText) return;
  myMovesText->SetStringParameter(kMovesParameter, std::to_string(myBoard->moveCounts));
}

}  // namespace game

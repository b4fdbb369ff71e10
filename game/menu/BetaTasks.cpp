// The task counts of a list of levels.
#include "game/menu/BetaTasks.h"

#include "engine/l10n/LocalizedText.h"
#include "game/menu/LoadSave.h"

namespace game {

void BetaTasks::CheckAllLevels() {
  for (std::size_t i = 0; i < levelList.size() && i < myTasksValue.size(); ++i) {
    if (myTasksValue[i]) myTasksValue[i]->SetStringParameter("tasksCompleted", std::to_string(TasksDone(levelList[i])));
  }
}

}  // namespace game

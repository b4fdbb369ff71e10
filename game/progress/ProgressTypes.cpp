// The progression registrations.
#include "game/progress/ProgressTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/l10n/L10nTypes.h"
#include "engine/l10n/LocalizedText.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTypes.h"
#include "game/board/Board.h"
#include "game/board/BoardTypes.h"
#include "game/progress/Tasks.h"

namespace game {

namespace {

void AddFields(engine::TypeBuilder<Tasks>& tasks) {
  tasks.Field("takeCaseAddit", &Tasks::takeCaseAddit)
      .Field("takeCaseAdditText", &Tasks::takeCaseAdditText)
      .Field("goalCasesAddit", &Tasks::goalCasesAddit)
      .Field("allDeaths", &Tasks::allDeaths)
      .Field("allDeathsText", &Tasks::allDeathsText)
      .Field("goalDeaths", &Tasks::goalDeaths)
      .Field("catchCamera", &Tasks::catchCamera)
      .Field("catchCameraText", &Tasks::catchCameraText)
      .Field("takeCase", &Tasks::takeCase)
      .Field("casesText", &Tasks::casesText)
      .Field("goalCases", &Tasks::goalCases)
      .Field("firstQTE", &Tasks::firstQTE)
      .Field("firstQTEText", &Tasks::firstQTEText)
      .Field("movesCount", &Tasks::movesCount)
      .Field("movesText", &Tasks::movesText)
      .Field("goalMovesCount", &Tasks::goalMovesCount)
      .Field("isLevelComplete", &Tasks::isLevelComplete)
      .Field("levelText", &Tasks::levelText)
      .Field("myBoard", &Tasks::myBoard)
      .Field("prefix", &Tasks::prefix)
      .Field("toggleOne", &Tasks::toggleOne)
      .Field("toggleTwo", &Tasks::toggleTwo)
      .Field("toggleThree", &Tasks::toggleThree)
      .Field("myMovesLocal", &Tasks::myMovesLocal)
      .Field("myCasesLocalOne", &Tasks::myCasesLocalOne)
      .Field("myCasesLocalTwo", &Tasks::myCasesLocalTwo);
}

}  // namespace

void RegisterProgressTypes(engine::TypeRegistry& registry) {
  if (engine::IsRegistered<Tasks>()) return;
  // The board's types first: the tasks derive from its interface and name the board.
  engine::RegisterUiTypes(registry);
  engine::RegisterL10nTypes(registry);
  RegisterBoardTypes(registry);
  auto tasks = registry.Register<Tasks, LevelTasks>("Tasks");
  AddFields(tasks);
}

}  // namespace game

// The progression registrations.
#include "game/progress/ProgressTypes.h"

#include <memory>

#include "engine/core/TypeBuilder.h"
#include "engine/l10n/LocalizedText.h"
#include "engine/ui/Toggle.h"
#include "game/board/Board.h"
#include "game/progress/LevelUnlock.h"
#include "game/progress/Tasks.h"

namespace game {

namespace {

// Describes Tasks and LevelUnlock to the engine's type registry by name, so that their fields and
// operations can be reached by text. The work is split in two: the constructor registers both type
// names and keeps the builders, and the member AddFields later passes each builder to the matching
// overload here. The builders must therefore live until that second step.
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
      .Field("myCasesLocalTwo", &Tasks::myCasesLocalTwo)
      // PreferenceAdd takes two arguments, which an event binding cannot give: C++ callers only.
      .Operation("LoadAllTasksPrefs", &Tasks::LoadAllTasksPrefs)
      .Operation("CheckAllTasks", &Tasks::CheckAllTasks);
}

// The operation name is the text an event binding refers to, so renaming it breaks bindings that
// use the old one.
void AddFields(engine::TypeBuilder<LevelUnlock>& unlock) {
  unlock.Field("levelKey", &LevelUnlock::levelKey)
      .Operation("OpenFollowingLevel", &LevelUnlock::OpenFollowingLevel);
}

}  // namespace

ProgressTypes::ProgressTypes(engine::TypeRegistry& registry)
    : m_tasks(std::make_unique<engine::TypeBuilder<Tasks>>(registry.Register<Tasks>("Tasks"))),
      m_unlock(
          std::make_unique<engine::TypeBuilder<LevelUnlock>>(registry.Register<LevelUnlock>("LevelUnlock"))) {
}

// Defined here because the header only declares TypeBuilder, and unique_ptr needs the complete
// type to delete it.
ProgressTypes::~ProgressTypes() = default;

void ProgressTypes::AddFields() {
  // The qualified name reaches the overloads above; unqualified, the member AddFields would hide
  // them and the call would not compile.
  game::AddFields(*m_tasks);
  game::AddFields(*m_unlock);
}

}  // namespace game

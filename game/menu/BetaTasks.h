// A task-count display driven by a list of level keys rather than a chapter page's buttons.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class LocalizedText;
}

namespace game {

class BetaTasks : public engine::Component {
 public:
  // Sets "tasksCompleted" of label i to the tasks done of level levelList[i].
  void CheckAllLevels();

 protected:
  void OnFirstEnable() override { CheckAllLevels(); }

 public:
  // Fields, in declared order.
  std::vector<engine::Ref<engine::LocalizedText>> myTasksValue;  // scene-set
  std::vector<std::string> levelList;                            // scene-set
};

}  // namespace game

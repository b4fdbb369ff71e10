// One chapter page of the level selection: the levels whose key holds the open marker can be
// started, the others show their lock, and every level shows how many of its tasks are done.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class LocalizedText;
class Object;
}  // namespace engine

namespace game {

class LoadSave : public engine::Component {
 public:
  // Refreshes the page: buttons and locks by the levels' open markers, the tasks done per level.
  void CheckAllLevels();
  // Starts the level (or any shipped scene) of that name behind the loading screen. Bound to the
  // level buttons; a locked level's button is not usable, so nothing is checked here.
  void OpenLevelFromMenu(std::string levelName);
  // The level key of level `index` of this page.
  std::string LevelKeyAt(int index) const;

 protected:
  // The first level of every chapter is stored open each time a page becomes active.
  void OnEnable() override;

 public:
  // Fields, in declared order.
  std::vector<engine::Ref<engine::Button>> levelLocks;        // scene-set: button i starts level i
  std::vector<engine::Ref<engine::Object>> blockFiles;        // scene-set: lock overlay of level i
  std::vector<engine::Ref<engine::LocalizedText>> myTasksValue;  // scene-set: "tasksCompleted"
  std::string chapter;                                        // scene-set: "2_" for chapter two
};

// How many of the three tasks of that level are done (0 to 3).
int TasksDone(std::string_view levelKey);

}  // namespace game

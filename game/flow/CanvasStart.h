// The level's HUD canvas: names the level, shows the task display it is given, selects its first
// button for keyboard and gamepad, and locks its buttons while the enemies move (the level-end
// canvas is never locked: after a catch the turn stays with the enemies).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class EventSystem;
class LocalizedText;
class Object;
}  // namespace engine

namespace game {

class GameManager;

class CanvasStart : public engine::Component {
 public:
  // The label parameter that receives the level's number.
  static constexpr const char* kLevelParameter = "levelCurrent";

  // Sets the level label from the active scene's name.
  void LevelName();
  // A level key "C_I" reads as "C-(I+1)": "1_0" is level 1-1; any other name reads as it is.
  static std::string LevelNumber(const std::string& sceneName);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnFirstEnable() override;
  void OnUpdate() override;

 private:
  engine::Ref<engine::CanvasGroup> m_group;  // the fading group on the canvas object

 public:
  // Fields, in declared order.
  engine::Ref<engine::Object> buttonOne;  // selected when the canvas becomes active
  engine::Ref<engine::EventSystem> myEventSystem;
  engine::Ref<GameManager> myGameManager;
  bool isWinUI = false;                            // the level-end canvas: never locked
  engine::Ref<engine::LocalizedText> myLevelText;  // optional
  engine::Ref<engine::Object> myTasksMenu;         // the level's task display, shown at the start
};

}  // namespace game

// Opens the level after this one the moment this one is won, so that the chapter's level list
// shows it open even when the player leaves for the menu instead of going on.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

class LevelUnlock : public engine::Component {
 public:
  // Stores the open marker under the following level's key; nothing after the game's last level.
  // Bound by the level data to the game manager's endLevelEvent.
  void OpenFollowingLevel();

  // The level key: the active scene's name when the level is created.
  std::string levelKey;

 protected:
  void OnCreate() override;
};

}  // namespace game

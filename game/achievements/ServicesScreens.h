// The game's own achievements and leaderboards screens, which the local services backend shows
// for its Show calls: every achievement with its name, what earns it and whether it is unlocked;
// both leaderboards with the best score kept. A module of the world: while it lives, the local
// backend opens its screens over the active scene of this world.
#pragma once

#include "engine/core/Ref.h"
#include "engine/services/LocalGameServices.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace game {

class ServicesScreens {
 public:
  // Made by world.Module<ServicesScreens>(); hands the local backend, if it is the one in use,
  // this world's screens.
  explicit ServicesScreens(engine::World& world);
  ~ServicesScreens();
  ServicesScreens(const ServicesScreens&) = delete;
  ServicesScreens& operator=(const ServicesScreens&) = delete;

  // Shows the screen over the active scene, in place of one already shown; the names of its root
  // object are "AchievementsScreen" and "LeaderboardsScreen".
  void Open(engine::ServicesScreen screen);
  // Takes the screen away; its Close button does the same.
  void Close();
  bool IsOpen() const { return m_shown.Get() != nullptr; }

 private:
  engine::Object& BuildFrame(const char* name, const char* titleKey);
  void AddAchievementRows(engine::Object& list, const engine::LocalGameServices& services);
  void AddLeaderboardRows(engine::Object& list, const engine::LocalGameServices& services);

  engine::World& m_world;
  engine::LocalGameServices* m_services = nullptr;  // not owned: the process's client, when local
  engine::Ref<engine::Object> m_shown;
};

}  // namespace game

// The achievement registrations.
#include "game/achievements/AchievementsTypes.h"

#include "engine/core/TypeBuilder.h"
#include "game/achievements/MyAchievs.h"

namespace game {

// Describes MyAchievs to the type registry in a single chain: Register names the type, then Field
// and Operation tie a string to a member pointer. The strings repeat the members' own spelling,
// including SubmitAchievemnts and ShowAllAchievemnets, so a renamed member compiles with its
// string unchanged, and whatever looks it up by string depends on that string. Fields follow the
// order in which the class declares them, and a new one belongs at the same place in both.
// Request, IsGameFinished and the set of requested names are private and stay out, so only
// progress exposes the count.
void RegisterAchievementsTypes(engine::TypeRegistry& registry) {
  // Login and the two Show operations are bound to the menu's controls; the checks are open to the
  // developer console.
  registry.Register<MyAchievs>("MyAchievs")
      .Field("moves", &MyAchievs::moves)
      .Field("cameras", &MyAchievs::cameras)
      .Field("levels", &MyAchievs::levels)
      .Field("enemies", &MyAchievs::enemies)
      .Field("cases", &MyAchievs::cases)
      .Field("qte", &MyAchievs::qte)
      .Field("snipers", &MyAchievs::snipers)
      .Field("doors", &MyAchievs::doors)
      .Field("hints", &MyAchievs::hints)
      .Field("terminals", &MyAchievs::terminals)
      .Field("progress", &MyAchievs::progress)
      .Operation("CheckAllStats", &MyAchievs::CheckAllStats)
      .Operation("Login", &MyAchievs::Login)
      .Operation("SubmitAchievemnts", &MyAchievs::SubmitAchievemnts)
      .Operation("SubmitResultToLeaderboards", &MyAchievs::SubmitResultToLeaderboards)
      .Operation("ShowAllLeaderboards", &MyAchievs::ShowAllLeaderboards)
      .Operation("ShowAllAchievemnets", &MyAchievs::ShowAllAchievemnets)
      .Operation("CheckSteps", &MyAchievs::CheckSteps)
      .Operation("CheckDoors", &MyAchievs::CheckDoors)
      .Operation("CheckTerminals", &MyAchievs::CheckTerminals)
      .Operation("CheckSniperShots", &MyAchievs::CheckSniperShots)
      .Operation("CheckEnemies", &MyAchievs::CheckEnemies)
      .Operation("CheckCases", &MyAchievs::CheckCases)
      .Operation("CheckQTE", &MyAchievs::CheckQTE)
      .Operation("CheckAllGame", &MyAchievs::CheckAllGame)
      .Operation("CheckAllGameNoHints", &MyAchievs::CheckAllGameNoHints)
      .Operation("CheckCameraCaught", &MyAchievs::CheckCameraCaught)
      .Operation("CheckAchievementProgress", &MyAchievs::CheckAchievementProgress);
}

}  // namespace game

// The developer tools' registrations.
#include "game/console/ConsoleTypes.h"

#include "engine/core/TypeBuilder.h"
#include "game/console/DeveloperTest.h"

namespace game {

void RegisterConsoleTypes(engine::TypeRegistry& registry) {
  registry.Register<DeveloperTest>("DeveloperTest");
}

}  // namespace game

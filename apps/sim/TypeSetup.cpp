// Registers every component type the runner may meet in a scene file.
#include "apps/sim/TypeSetup.h"

#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/CoreTypes.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/InputTypes.h"
#include "engine/l10n/L10nTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/tween/TweenTypes.h"
#include "engine/ui/UiTypes.h"
#include "game/aids/AidsTypes.h"
#include "game/board/BoardTypes.h"
#include "game/enemies/EnemiesTypes.h"
#include "game/progress/ProgressTypes.h"

namespace sim {

// Hands one shared registry to the engine's modules and then to the game's, and has to run before
// a scene is loaded, as TerminalPlayer::Play does, so that the types are known when a scene file
// names them.
void RegisterAllTypes() {
  // Held by reference, so each call below adds to the same registry; a further module's types need
  // a call of their own here.
  engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
  engine::RegisterCoreTypes(registry);
  engine::RegisterTweenTypes(registry);
  engine::RegisterInputTypes(registry);
  engine::RegisterPhysicsTypes(registry);
  engine::RegisterAudioTypes(registry);
  engine::RegisterAnimTypes(registry);
  engine::RegisterUiTypes(registry);
  engine::RegisterL10nTypes(registry);
  game::RegisterBoardTypes(registry);
  game::RegisterEnemiesTypes(registry);
  game::RegisterAidsTypes(registry);
  game::RegisterProgressTypes(registry);
}

}  // namespace sim

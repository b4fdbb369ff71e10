// The one registration of the game's types, layer by layer.
#include "game/session/GameTypes.h"

#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/CoreTypes.h"
#include "engine/core/TypeOf.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/InputTypes.h"
#include "engine/l10n/L10nTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/tween/TweenTypes.h"
#include "engine/ui/UiTypes.h"
#include "engine/video/VideoTypes.h"
#include "game/achievements/AchievementsTypes.h"
#include "game/aids/AidsTypes.h"
#include "game/audio/GameAudioTypes.h"
#include "game/board/Board.h"
#include "game/board/BoardTypes.h"
#include "game/camera/CameraTypes.h"
#include "game/console/ConsoleTypes.h"
#include "game/cutscene/CutsceneTypes.h"
#include "game/dialogue/DialogueTypes.h"
#include "game/enemies/EnemiesTypes.h"
#include "game/flow/FlowTypes.h"
#include "game/menu/MenuTypes.h"
#include "game/progress/ProgressTypes.h"
#include "game/settings/SettingsTypes.h"

namespace game {

// Fills one type registry in dependency order, starting from RegisterGameTypes, which passes the
// shared registry here for the engine modules before any game module runs. Ten game modules then
// go through two passes, construction and AddFields, and three more register in a single call each
// at the end.
void RegisterEngineTypes(engine::TypeRegistry& registry) {
  engine::RegisterCoreTypes(registry);
  engine::RegisterTweenTypes(registry);
  engine::RegisterInputTypes(registry);
  engine::RegisterPhysicsTypes(registry);
  engine::RegisterAudioTypes(registry);
  engine::RegisterAnimTypes(registry);
  engine::RegisterUiTypes(registry);
  engine::RegisterL10nTypes(registry);
  engine::RegisterVideoTypes(registry);
  engine::RegisterRenderTypes(registry);
}

// Board stands for the whole set: once it is registered, the function returns before it touches
// the registry.
void RegisterGameTypes() {
  // A second call would find every name taken and add nothing: it is not worth the walk.
  if (engine::IsRegistered<Board>()) return;
  engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
  RegisterEngineTypes(registry);
  // The board first: the enemy's mover builds on its Mover.
  BoardTypes board(registry);
  EnemiesTypes enemies(registry);
  AidsTypes aids(registry);
  CameraTypes camera(registry);
  ProgressTypes progress(registry);
  FlowTypes flow(registry);
  MenuTypes menu(registry);
  SettingsTypes settings(registry);
  GameAudioTypes audio(registry);
  CutsceneTypes cutscene(registry);
  // Fields start only after all ten objects above exist, so a field may name a type from a module
  // listed later, as the board's may name an enemy's. A new module of this kind needs both its
  // object above and its AddFields call here.
  board.AddFields();
  enemies.AddFields();
  aids.AddFields();
  camera.AddFields();
  progress.AddFields();
  flow.AddFields();
  menu.AddFields();
  settings.AddFields();
  audio.AddFields();
  cutscene.AddFields();
  // These three come after the ten modules' types and fields, so they can build on them.
  RegisterAchievementsTypes(registry);
  RegisterDialogueTypes(registry);
  RegisterConsoleTypes(registry);
}

}  // namespace game

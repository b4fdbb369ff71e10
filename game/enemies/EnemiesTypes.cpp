// The enemies' registrations.
#include "game/enemies/EnemiesTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "game/board/Board.h"
#include "game/board/DoorAnimation.h"
#include "game/board/GameManager.h"
#include "game/board/Node.h"
#include "game/board/PlayerInput.h"
#include "game/board/PlayerManager.h"
#include "game/enemies/EnemyAttack.h"
#include "game/enemies/EnemyCamera.h"
#include "game/enemies/EnemyDeath.h"
#include "game/enemies/EnemyMover.h"
#include "game/enemies/EnemySensor.h"
#include "game/enemies/EnemySniper.h"
#include "game/enemies/Ghost.h"
#include "game/enemies/GraphicMover.h"
#include "game/enemies/MovementType.h"
#include "game/enemies/MoverTest.h"
#include "game/enemies/SniperAttack.h"
#include "game/enemies/Spinner.h"

namespace game {

// Reaches the private fields of the enemies' types; the classes name it as a friend.
struct EnemiesTypeFields {
  // The overloads differ only in the component type of the builder, so AddFields picks the right
  // one by the builder it passes. A component whose fields are registered in this way needs an
  // overload here and a member in Builders.
  static void Add(engine::TypeBuilder<EnemyMover>& mover);
  static void Add(engine::TypeBuilder<EnemySensor>& sensor);
  static void Add(engine::TypeBuilder<EnemyAttack>& attack);
  static void Add(engine::TypeBuilder<EnemyDeath>& death);
  static void Add(engine::TypeBuilder<EnemyCamera>& camera);
  static void Add(engine::TypeBuilder<EnemySniper>& sniper);
};

// Each pair joins a text name to a member pointer, and the two are independent: renaming a member
// leaves the registered name alone, while editing the string changes the name the registry
// receives. Spellings such as "spinCondtion" and "RotationSpeed" therefore have to stay as they
// are for as long as anything refers to them.
void EnemiesTypeFields::Add(engine::TypeBuilder<EnemyMover>& mover) {
  // Settings such as standTime are listed together with working state that the routines overwrite
  // during a turn, such as newDest, catchNode and playerNodePrevHere. A value given to one of the
  // latter lasts only until the routine that computes it runs.
  mover.Field("directionToMove", &EnemyMover::directionToMove)
      .Field("leftDest", &EnemyMover::leftDest)
      .Field("rightDest", &EnemyMover::rightDest)
      .Field("modelForSpinner", &EnemyMover::modelForSpinner)
      .Field("movementType", &EnemyMover::movementType)
      .Field("standTime", &EnemyMover::standTime)
      .Field("spinCondtion", &EnemyMover::spinCondtion)
      .Field("maxCondtion", &EnemyMover::maxCondtion)
      .Field("spinIncrease", &EnemyMover::spinIncrease)
      .Field("nodeFront", &EnemyMover::nodeFront)
      .Field("nodeLeft", &EnemyMover::nodeLeft)
      .Field("nodeRight", &EnemyMover::nodeRight)
      .Field("nodeBack", &EnemyMover::nodeBack)
      .Field("catchNode", &EnemyMover::catchNode)
      .Field("RotationSpeed", &EnemyMover::RotationSpeed)
      .Field("_lookRotation", &EnemyMover::_lookRotation)
      .Field("_direction", &EnemyMover::_direction)
      .Field("newDest", &EnemyMover::newDest)
      .Field("nextDest", &EnemyMover::nextDest)
      .Field("nextDestDouble", &EnemyMover::nextDestDouble)
      .Field("newDestNode", &EnemyMover::newDestNode)
      .Field("nextDestNode", &EnemyMover::nextDestNode)
      .Field("nextDestDoubleNode", &EnemyMover::nextDestDoubleNode)
      .Field("myAudioSource", &EnemyMover::myAudioSource)
      .Field("isPlayerHere", &EnemyMover::isPlayerHere)
      .Field("playerNodeHere", &EnemyMover::playerNodeHere)
      .Field("playerNodePrevHere", &EnemyMover::playerNodePrevHere)
      .Field("localRestrictedNodes", &EnemyMover::localRestrictedNodes)
      .Field("allDoorsTwo", &EnemyMover::allDoorsTwo)
      .Field("lockedDoorsTwo", &EnemyMover::lockedDoorsTwo)
      .Operation("MoveOneTurn", &EnemyMover::MoveOneTurn)
      .Operation("Stand", &EnemyMover::Stand)
      .Operation("Patrol", &EnemyMover::Patrol)
      .Operation("Spin", &EnemyMover::Spin)
      .Operation("LeftPatrol", &EnemyMover::LeftPatrol)
      .Operation("RightPatrol", &EnemyMover::RightPatrol)
      .Operation("NewSpinner", &EnemyMover::NewSpinner)
      .Operation("NewSpinner360", &EnemyMover::NewSpinner360)
      .Operation("Interceptor", &EnemyMover::Interceptor)
      .Operation("LastSpinner", &EnemyMover::LastSpinner);
}

// The sensor registers fields only. It offers no operation, so nothing can be bound to it by name
// through this registration.
void EnemiesTypeFields::Add(engine::TypeBuilder<EnemySensor>& sensor) {
  sensor.Field("isTwoNodes", &EnemySensor::isTwoNodes)
      .Field("isLeftStatic", &EnemySensor::isLeftStatic)
      .Field("isRightStatic", &EnemySensor::isRightStatic)
      .Field("isNewSpinner", &EnemySensor::isNewSpinner)
      .Field("directionToSearch", &EnemySensor::directionToSearch)
      .Field("directionToSearchTwo", &EnemySensor::directionToSearchTwo)
      .Field("directionToSearchLeft", &EnemySensor::directionToSearchLeft)
      .Field("directionToSearchRight", &EnemySensor::directionToSearchRight)
      .Field("m_nodeToSearch", &EnemySensor::m_nodeToSearch)
      .Field("m_nodeToSearchTwo", &EnemySensor::m_nodeToSearchTwo)
      .Field("m_board", &EnemySensor::m_board)
      .Field("m_foundPlayer", &EnemySensor::m_foundPlayer);
}

// Attack is registered by name so that it can be bound as well as called through EnemyStrike. The
// m_player field is looked up again in OnCreate, which replaces any value it held before.
void EnemiesTypeFields::Add(engine::TypeBuilder<EnemyAttack>& attack) {
  attack.Field("m_player", &EnemyAttack::m_player).Operation("Attack", &EnemyAttack::Attack);
}

// m_board stands between public fields because the list follows the declaration order of the
// class, where private and public members alternate. Die is the operation a death event binds to;
// DieRoutine is left out because it is started by Die, once for each model.
void EnemiesTypeFields::Add(engine::TypeBuilder<EnemyDeath>& death) {
  death.Field("enemyMesh", &EnemyDeath::enemyMesh)
      .Field("enemyMeshTwo", &EnemyDeath::enemyMeshTwo)
      .Field("m_board", &EnemyDeath::m_board)
      .Field("deathDelay", &EnemyDeath::deathDelay)
      .Field("offscreenDelay", &EnemyDeath::offscreenDelay)
      .Field("tweenDelay", &EnemyDeath::tweenDelay)
      .Field("easeType", &EnemyDeath::easeType)
      .Field("moveTime", &EnemyDeath::moveTime)
      .Operation("Die", &EnemyDeath::Die);
}

// targets and targetsNodes are parallel lists: entry 2 of one belongs to entry 2 of the other, so
// they have to be edited together. Only cameraStep is bindable; it calls SetCatchNodeTwo itself,
// after advancing cameraCond.
void EnemiesTypeFields::Add(engine::TypeBuilder<EnemyCamera>& camera) {
  camera.Field("m_board", &EnemyCamera::m_board)
      .Field("canRotate", &EnemyCamera::canRotate)
      .Field("targets", &EnemyCamera::targets)
      .Field("targetsNodes", &EnemyCamera::targetsNodes)
      .Field("catchNode", &EnemyCamera::catchNode)
      .Field("catchNodeTwo", &EnemyCamera::catchNodeTwo)
      .Field("cameraCond", &EnemyCamera::cameraCond)
      .Field("playerCatch", &EnemyCamera::playerCatch)
      .Field("myPlayerNode", &EnemyCamera::myPlayerNode)
      .Operation("cameraStep", &EnemyCamera::cameraStep);
}

// SniperStep is the one operation registered here. The other entries expose the sniper's
// references and node lists in the same name-to-member form as the types above.
void EnemiesTypeFields::Add(engine::TypeBuilder<EnemySniper>& sniper) {
  sniper.Field("myBoard", &EnemySniper::myBoard)
      .Field("myGM", &EnemySniper::myGM)
      .Field("myPM", &EnemySniper::myPM)
      .Field("allNodes", &EnemySniper::allNodes)
      .Field("playerNode", &EnemySniper::playerNode)
      .Field("playerNodeIndex", &EnemySniper::playerNodeIndex)
      .Field("sniperRay", &EnemySniper::sniperRay)
      .Field("myActiveNodes", &EnemySniper::myActiveNodes)
      .Field("myNonActiveNodes", &EnemySniper::myNonActiveNodes)
      .Field("restrictedNodesFromBoard", &EnemySniper::restrictedNodesFromBoard)
      .Operation("SniperStep", &EnemySniper::SniperStep);
}

namespace {

// The components with public fields only: registered in one place with their operations.
void AddSimpleTypes(engine::TypeRegistry& registry) {
  // An enumerator gets its registered name only through its pair in this list, so a mode added to
  // GraphicMoverMode needs a pair here too. The text and the enumerator are matched by hand;
  // nothing checks that they agree.
  registry.RegisterEnum<GraphicMoverMode>("GraphicMoverMode", {{"MoveTo", GraphicMoverMode::MoveTo},
                                                               {"ScaleTo", GraphicMoverMode::ScaleTo},
                                                               {"MoveFrom", GraphicMoverMode::MoveFrom}});
  // From here on each type is named and filled in a single chain, with no builder kept. That works
  // only while no other module's fields need the type's name earlier; a type that comes to be
  // named elsewhere has to move to Builders and get its own Add overload.
  registry.Register<Ghost>("Ghost").Field("ghostName", &Ghost::ghostName).Field("moveDir", &Ghost::moveDir);
  registry.Register<SniperAttack>("SniperAttack")
      .Field("shootNodes", &SniperAttack::shootNodes)
      .Field("myBoard", &SniperAttack::myBoard)
      .Field("myPlayerInput", &SniperAttack::myPlayerInput)
      .Field("sniperUI", &SniperAttack::sniperUI)
      .Field("shootButtons", &SniperAttack::shootButtons)
      .Field("myAudioSource", &SniperAttack::myAudioSource)
      .Field("myAudioClip", &SniperAttack::myAudioClip)
      .Operation("KillTarget", &SniperAttack::KillTarget);
  registry.Register<Spinner>("Spinner").Field("rotateSpeed", &Spinner::rotateSpeed);
  // Reset and Move are both bindable, so either can be triggered on its own by name.
  registry.Register<GraphicMover>("GraphicMover")
      .Field("mode", &GraphicMover::mode)
      .Field("startXform", &GraphicMover::startXform)
      .Field("endXform", &GraphicMover::endXform)
      .Field("moveTime", &GraphicMover::moveTime)
      .Field("delay", &GraphicMover::delay)
      .Field("loopType", &GraphicMover::loopType)
      .Field("easeType", &GraphicMover::easeType)
      .Operation("Reset", &GraphicMover::Reset)
      .Operation("Move", &GraphicMover::Move);
  registry.Register<MoverTest>("MoverTest")
      .Field("destination", &MoverTest::destination)
      .Field("faceDestination", &MoverTest::faceDestination)
      .Field("isMoving", &MoverTest::isMoving)
      .Field("easeType", &MoverTest::easeType)
      .Field("moveSpeed", &MoverTest::moveSpeed)
      .Field("rotateTime", &MoverTest::rotateTime)
      .Field("tweenDelay", &MoverTest::tweenDelay);
}

}  // namespace

// Carries the open builders from the constructor, which names the types, to AddFields, which fills
// them. It is defined here so that the header needs neither the builder template nor the component
// classes. The constructor fills it by position, so the order of the members must match the order
// of that initializer.
struct EnemiesTypes::Builders {
  // Kept for AddSimpleTypes, which needs the registry itself and not a builder. As it is a
  // reference, the registry has to outlive the call to AddFields.
  engine::TypeRegistry& registry;
  engine::TypeBuilder<EnemyMover> mover;
  engine::TypeBuilder<EnemySensor> sensor;
  engine::TypeBuilder<EnemyAttack> attack;
  engine::TypeBuilder<EnemyDeath> death;
  engine::TypeBuilder<EnemyCamera> camera;
  engine::TypeBuilder<EnemySniper> sniper;
};

// Only names are registered here. Adding fields at this point would be too early, since some refer
// to types of modules that may not have named theirs yet.
EnemiesTypes::EnemiesTypes(engine::TypeRegistry& registry) {
  // The eight names correspond to the eight cases of EnemyMover::MoveOneTurn. A new movement type
  // needs an entry here and a case there, or its enemies fall through to standing.
  registry.RegisterEnum<MovementType>("MovementType", {{"Stationary", MovementType::Stationary},
                                                       {"Patrol", MovementType::Patrol},
                                                       {"Spinner", MovementType::Spinner},
                                                       {"LeftPatrol", MovementType::LeftPatrol},
                                                       {"RightPatrol", MovementType::RightPatrol},
                                                       {"NewSpinner", MovementType::NewSpinner},
                                                       {"NewSpinner360", MovementType::NewSpinner360},
                                                       {"Interceptor", MovementType::Interceptor}});
  // Mover is passed as the base of EnemyMover, which is why the board's types come first.
  // Initializers in braces are evaluated from left to right, so the types are registered in the
  // order written.
  m_builders.reset(new Builders{
      registry, registry.Register<EnemyMover, Mover>("EnemyMover"),
      registry.Register<EnemySensor>("EnemySensor"), registry.Register<EnemyAttack>("EnemyAttack"),
      registry.Register<EnemyDeath>("EnemyDeath"), registry.Register<EnemyCamera>("EnemyCamera"),
      registry.Register<EnemySniper>("EnemySniper")});
}

// Defaulted here and not in the header because unique_ptr must see the complete Builders to delete
// it, and the header only declares that struct.
EnemiesTypes::~EnemiesTypes() = default;

// Call it once. The builders stay alive afterwards, so a second call would add the same fields and
// register the simple types again.
void EnemiesTypes::AddFields() {
  Builders& b = *m_builders;
  EnemiesTypeFields::Add(b.mover);
  EnemiesTypeFields::Add(b.sensor);
  EnemiesTypeFields::Add(b.attack);
  EnemiesTypeFields::Add(b.death);
  EnemiesTypeFields::Add(b.camera);
  EnemiesTypeFields::Add(b.sniper);
  // No other module names these: they are named and filled in one go.
  AddSimpleTypes(b.registry);
}

}  // namespace game

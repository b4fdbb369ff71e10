// The enemies' registrations.
#include "game/enemies/EnemiesTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"
#include "game/board/Board.h"
#include "game/board/BoardTypes.h"
#include "game/board/DoorAnimation.h"
#include "game/board/Node.h"
#include "game/board/PlayerManager.h"
#include "game/enemies/EnemyAttack.h"
#include "game/enemies/EnemyCamera.h"
#include "game/enemies/EnemyDeath.h"
#include "game/enemies/EnemyMover.h"
#include "game/enemies/EnemySensor.h"
#include "game/enemies/MovementType.h"

namespace game {

// Reaches the private fields of the enemies' types; the classes name it as a friend.
struct EnemiesTypeFields {
  static void Add(engine::TypeBuilder<EnemyMover>& mover);
  static void Add(engine::TypeBuilder<EnemySensor>& sensor);
  static void Add(engine::TypeBuilder<EnemyAttack>& attack);
  static void Add(engine::TypeBuilder<EnemyDeath>& death);
  static void Add(engine::TypeBuilder<EnemyCamera>& camera);
};

void EnemiesTypeFields::Add(engine::TypeBuilder<EnemyMover>& mover) {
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
      .Operation("MoveOneTurn", &EnemyMover::MoveOneTurn);
}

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

void EnemiesTypeFields::Add(engine::TypeBuilder<EnemyAttack>& attack) {
  attack.Field("m_player", &EnemyAttack::m_player).Operation("Attack", &EnemyAttack::Attack);
}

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

void EnemiesTypeFields::Add(engine::TypeBuilder<EnemyCamera>& camera) {
  camera.Field("m_board", &EnemyCamera::m_board)
      .Field("canRotate", &EnemyCamera::canRotate)
      .Field("targets", &EnemyCamera::targets)
      .Field("targetsNodes", &EnemyCamera::targetsNodes)
      .Field("catchNode", &EnemyCamera::catchNode)
      .Field("catchNodeTwo", &EnemyCamera::catchNodeTwo)
      .Field("cameraCond", &EnemyCamera::cameraCond)
      .Field("playerCatch", &EnemyCamera::playerCatch)
      .Field("myPlayerNode", &EnemyCamera::myPlayerNode);
}

void RegisterEnemiesTypes(engine::TypeRegistry& registry) {
  // The board's registration comes first, for the Mover base; it registers these types itself.
  RegisterBoardTypes(registry);
  if (engine::IsRegistered<EnemyMover>()) return;
  registry.RegisterEnum<MovementType>("MovementType", {{"Stationary", MovementType::Stationary},
                                                       {"Patrol", MovementType::Patrol},
                                                       {"Spinner", MovementType::Spinner},
                                                       {"LeftPatrol", MovementType::LeftPatrol},
                                                       {"RightPatrol", MovementType::RightPatrol},
                                                       {"NewSpinner", MovementType::NewSpinner},
                                                       {"NewSpinner360", MovementType::NewSpinner360},
                                                       {"Interceptor", MovementType::Interceptor}});
  auto mover = registry.Register<EnemyMover, Mover>("EnemyMover");
  auto sensor = registry.Register<EnemySensor>("EnemySensor");
  auto attack = registry.Register<EnemyAttack>("EnemyAttack");
  auto death = registry.Register<EnemyDeath>("EnemyDeath");
  auto camera = registry.Register<EnemyCamera>("EnemyCamera");
  EnemiesTypeFields::Add(mover);
  EnemiesTypeFields::Add(sensor);
  EnemiesTypeFields::Add(attack);
  EnemiesTypeFields::Add(death);
  EnemiesTypeFields::Add(camera);
}

}  // namespace game

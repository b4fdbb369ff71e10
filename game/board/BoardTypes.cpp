// The board and turn engine's registrations.
#include "game/board/BoardTypes.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"
#include "engine/l10n/LocalizedText.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMaskCodec.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/AgentCompass.h"
#include "game/board/Board.h"
#include "game/board/BoardAreas.h"
#include "game/board/DoorAnimation.h"
#include "game/board/DoorTrigger.h"
#include "game/board/EnemyLook.h"
#include "game/board/EnemyManager.h"
#include "game/board/EnemyStrike.h"
#include "game/board/EnemyTurnMover.h"
#include "game/board/GameManager.h"
#include "game/board/HintGuide.h"
#include "game/board/Inventar.h"
#include "game/board/LevelTasks.h"
#include "game/board/LevelViews.h"
#include "game/board/Link.h"
#include "game/board/LockPickTrigger.h"
#include "game/board/Node.h"
#include "game/board/Obstacle.h"
#include "game/board/PlayerDeath.h"
#include "game/board/PlayerInput.h"
#include "game/board/PlayerManager.h"
#include "game/board/PlayerMover.h"
#include "game/board/TrigGreen.h"
#include "game/board/TurnManager.h"
#include "game/board/WatchingCamera.h"

namespace game {

// Reaches the private fields of the board's types; the classes name it as a friend.
struct BoardTypeFields {
  // One overload per builder type: the compiler picks the table from the type of the builder
  // passed in, so the parameter names carry no meaning. DoorAnimation and DoorTrigger both call
  // theirs "door" and still reach different tables. A new overload must be declared here and
  // defined below, and it takes effect when BoardTypes::AddFields calls it.
  static void Add(engine::TypeBuilder<Node>& node);
  static void Add(engine::TypeBuilder<Link>& link);
  static void Add(engine::TypeBuilder<Obstacle>& obstacle);
  static void Add(engine::TypeBuilder<Board>& board);
  static void Add(engine::TypeBuilder<DoorAnimation>& door);
  static void Add(engine::TypeBuilder<TrigGreen>& lock);
  static void Add(engine::TypeBuilder<DoorTrigger>& door);
  static void Add(engine::TypeBuilder<LockPickTrigger>& pickup);
  static void Add(engine::TypeBuilder<Inventar>& inventar);
  static void Add(engine::TypeBuilder<Mover>& mover);
  static void Add(engine::TypeBuilder<PlayerMover>& playerMover);
  static void Add(engine::TypeBuilder<PlayerInput>& playerInput);
  static void Add(engine::TypeBuilder<PlayerDeath>& playerDeath);
  static void Add(engine::TypeBuilder<TurnManager>& turnManager);
  static void Add(engine::TypeBuilder<PlayerManager>& playerManager);
  static void Add(engine::TypeBuilder<EnemyManager>& enemyManager);
  static void Add(engine::TypeBuilder<GameManager>& gameManager);
};

// Access is checked where a member pointer is written, so naming &Board::m_allNodes inside this
// friend is enough; the builder that receives the pointer needs no friendship of its own. The
// fields follow the order in which Board declares them. m_nodeIndex is left out because it is
// derived: the board makes it again from m_allNodes at the next lookup. Functions that need an
// argument, such as AddRestrictedNode or PreferenceAdd, are not among the operations.
void BoardTypeFields::Add(engine::TypeBuilder<Board>& board) {
  // Each string is independent of the member beside it. The compiler checks that the member
  // exists, but not that the name matches: pairing "keyTwo" with &Board::keyOne would compile,
  // since both members have the same type. Renaming a C++ member therefore leaves the registered
  // name as it was unless the string is edited too. drawGoalDelay and statsMoveCounts stay listed
  // for the level data, although play makes no use of them.
  board.Field("myBackground", &Board::myBackground)
      .Field("myAudioSource", &Board::myAudioSource)
      .Field("myAudioClips", &Board::myAudioClips)
      .Field("timerValue", &Board::timerValue)
      .Field("m_allNodes", &Board::m_allNodes)
      .Field("m_playerNode", &Board::m_playerNode)
      .Field("m_goalNode", &Board::m_goalNode)
      .Field("myLockPrefab", &Board::myLockPrefab)
      .Field("myLockPrefabTwo", &Board::myLockPrefabTwo)
      .Field("myMainCamera", &Board::myMainCamera)
      .Field("myQTECamera", &Board::myQTECamera)
      .Field("myQTECameraTwo", &Board::myQTECameraTwo)
      .Field("m_addLockPicksNode", &Board::m_addLockPicksNode)
      .Field("myEnemyCamera", &Board::myEnemyCamera)
      .Field("myEnemyCameraTwo", &Board::myEnemyCameraTwo)
      .Field("myQTENodeOne", &Board::myQTENodeOne)
      .Field("myQTENodeTwo", &Board::myQTENodeTwo)
      .Field("myDoorQTEOne", &Board::myDoorQTEOne)
      .Field("myDoorQTETwo", &Board::myDoorQTETwo)
      .Field("isQTEEnabled", &Board::isQTEEnabled)
      .Field("isQTETwoEnabled", &Board::isQTETwoEnabled)
      .Field("lockPicksCount", &Board::lockPicksCount)
      .Field("lockPicksUI", &Board::lockPicksUI)
      .Field("nodeKeyDoorOne", &Board::nodeKeyDoorOne)
      .Field("nodeKeyDoorTwo", &Board::nodeKeyDoorTwo)
      .Field("doorsKeyOne", &Board::doorsKeyOne)
      .Field("doorsKeyTwo", &Board::doorsKeyTwo)
      .Field("keyOne", &Board::keyOne)
      .Field("keyTwo", &Board::keyTwo)
      .Field("caseNodeOne", &Board::caseNodeOne)
      .Field("caseNodeTwo", &Board::caseNodeTwo)
      .Field("caseNodeThree", &Board::caseNodeThree)
      .Field("casesCountUI", &Board::casesCountUI)
      .Field("myCaseOne", &Board::myCaseOne)
      .Field("myCaseTwo", &Board::myCaseTwo)
      .Field("myCaseThree", &Board::myCaseThree)
      .Field("myTimerObj", &Board::myTimerObj)
      .Field("myTimerNodeOne", &Board::myTimerNodeOne)
      .Field("myTimerEnabled", &Board::myTimerEnabled)
      .Field("myTimerObjTwo", &Board::myTimerObjTwo)
      .Field("myTimerNodeTwo", &Board::myTimerNodeTwo)
      .Field("myTimerTwoEnabled", &Board::myTimerTwoEnabled)
      .Field("myTerminalNode", &Board::myTerminalNode)
      .Field("myTerminalPrefab", &Board::myTerminalPrefab)
      .Field("terminalEnabled", &Board::terminalEnabled)
      .Field("m_restrictedNodes", &Board::m_restrictedNodes)
      .Field("goalPrefab", &Board::goalPrefab)
      .Field("drawGoalTime", &Board::drawGoalTime)
      .Field("drawGoalDelay", &Board::drawGoalDelay)
      .Field("drawGoalEaseType", &Board::drawGoalEaseType)
      .Field("m_player", &Board::m_player)
      .Field("isSniperNodes", &Board::isSniperNodes)
      .Field("sniperUI", &Board::sniperUI)
      .Field("sniperRifleOneNode", &Board::sniperRifleOneNode)
      .Field("sniperRifleOne", &Board::sniperRifleOne)
      .Field("sniperRifleTwoNode", &Board::sniperRifleTwoNode)
      .Field("sniperRifleTwo", &Board::sniperRifleTwo)
      .Field("sniperRifleThreeNode", &Board::sniperRifleThreeNode)
      .Field("sniperRifleThree", &Board::sniperRifleThree)
      .Field("myLocalizePicks", &Board::myLocalizePicks)
      .Field("myLocalizeCases", &Board::myLocalizeCases)
      .Field("addLockpicksNodes", &Board::addLockpicksNodes)
      .Field("statsAttemptsQTE", &Board::statsAttemptsQTE)
      .Field("statsIsCase", &Board::statsIsCase)
      .Field("statsEnemiesKill", &Board::statsEnemiesKill)
      .Field("statsCameraAttempts", &Board::statsCameraAttempts)
      .Field("statsIsLvlCompete", &Board::statsIsLvlCompete)
      .Field("statsMoveCounts", &Board::statsMoveCounts)
      .Field("finalMoveCounts", &Board::finalMoveCounts)
      .Field("mainEnemyNode", &Board::mainEnemyNode)
      .Field("mainEnemyUI", &Board::mainEnemyUI)
      .Field("moveCounts", &Board::moveCounts)
      .Field("haltOut", &Board::haltOut)
      .Field("haltIn", &Board::haltIn)
      .Field("m_allDoors", &Board::m_allDoors)
      .Field("m_allClosedDoors", &Board::m_allClosedDoors)
      .Field("myHints", &Board::myHints)
      .Field("myTestEditorHints", &Board::myTestEditorHints)
      .Field("boardHintEnabled", &Board::boardHintEnabled)
      .Field("caseOne", &Board::caseOne)
      .Field("caseTwo", &Board::caseTwo)
      .Field("caseThree", &Board::caseThree)
      .Field("myTasks", &Board::myTasks)
      .Field("m_AreasManager", &Board::m_AreasManager)
      .Operation("InitBoard", &Board::InitBoard)
      .Operation("DrawGoal", &Board::DrawGoal)
      .Operation("UpdatePlayerNode", &Board::UpdatePlayerNode)
      .Operation("AddTotalStepsRestart", &Board::AddTotalStepsRestart)
      .Operation("openQTEDoor", &Board::openQTEDoor)
      .Operation("openQTEDoorTwo", &Board::openQTEDoorTwo)
      .Operation("closeQTEDoor", &Board::closeQTEDoor)
      .Operation("cameraDeactivate", &Board::cameraDeactivate)
      .Operation("cameraDeactivateLose", &Board::cameraDeactivateLose)
      .Operation("inputEnabled", &Board::inputEnabled)
      .Operation("UpdateDoors", &Board::UpdateDoors)
      .Operation("ChangeBackground", &Board::ChangeBackground)
      .Operation("FadeIn", &Board::FadeIn)
      .Operation("FadeOut", &Board::FadeOut);
}

// Covers the members common to both kinds of mover. PlayerMover and EnemyTurnMover are registered
// with Mover as their base, so this table is the one place where destination, moveSpeed, the door
// lists and the move operations are described. A change here concerns the agent and the enemies
// alike.
void BoardTypeFields::Add(engine::TypeBuilder<Mover>& mover) {
  // finishMovementEvent is registered as a field, as data the mover holds, while the moves
  // themselves are operations. UpdateCurrentNode and the three FaceDestination variants are
  // separate operations, each under its own name.
  mover.Field("destination", &Mover::destination)
      .Field("faceDestination", &Mover::faceDestination)
      .Field("isMoving", &Mover::isMoving)
      .Field("easeType", &Mover::easeType)
      .Field("moveSpeed", &Mover::moveSpeed)
      .Field("rotateTime", &Mover::rotateTime)
      .Field("tweenDelay", &Mover::tweenDelay)
      .Field("m_board", &Mover::m_board)
      .Field("m_currentNode", &Mover::m_currentNode)
      .Field("toStop", &Mover::toStop)
      .Field("toMove", &Mover::toMove)
      .Field("animPolice", &Mover::animPolice)
      .Field("animEnemyTwo", &Mover::animEnemyTwo)
      .Field("isStopping", &Mover::isStopping)
      .Field("isStarting", &Mover::isStarting)
      .Field("isShooting", &Mover::isShooting)
      .Field("isPlayer", &Mover::isPlayer)
      .Field("allDoors", &Mover::allDoors)
      .Field("lockedDoors", &Mover::lockedDoors)
      .Field("finishMovementEvent", &Mover::finishMovementEvent)
      .Operation("MoveLeft", &Mover::MoveLeft)
      .Operation("MoveRight", &Mover::MoveRight)
      .Operation("MoveForward", &Mover::MoveForward)
      .Operation("MoveBackward", &Mover::MoveBackward)
      .Operation("MoveNull", &Mover::MoveNull)
      .Operation("MyMove", &Mover::MyMove)
      .Operation("UpdateCurrentNode", &Mover::UpdateCurrentNode)
      .Operation("FaceDestination", &Mover::FaceDestination)
      .Operation("FaceDestination120", &Mover::FaceDestination120)
      .Operation("FaceDestination90", &Mover::FaceDestination90);
}

// SetFlag spells out one exact signature: a non-const member function that takes a bool and
// returns void. The address of an overloaded name has no single type, so the casts below use
// SetFlag to say which function is meant. If such a setter changed its parameter or return type,
// the cast would stop compiling rather than settle on another function.
void BoardTypeFields::Add(engine::TypeBuilder<GameManager>& gameManager) {
  using SetFlag = void (GameManager::*)(bool);
  // The field "m_hasLevelStarted" and the operation "HasLevelStarted" are two entries, one for the
  // stored flag and one for the function that takes the new value; the same holds for the finished
  // flag. The five events are fields, like the flags. PlayLevel and LoseLevel are passed without a
  // cast.
  gameManager.Field("m_board", &GameManager::m_board)
      .Field("m_player", &GameManager::m_player)
      .Field("m_enemies", &GameManager::m_enemies)
      .Field("m_currentTurn", &GameManager::m_currentTurn)
      .Field("m_hasLevelStarted", &GameManager::m_hasLevelStarted)
      .Field("m_isGamePlaying", &GameManager::m_isGamePlaying)
      .Field("m_isGameOver", &GameManager::m_isGameOver)
      .Field("m_hasLevelFinished", &GameManager::m_hasLevelFinished)
      .Field("m_myLevelFailed", &GameManager::m_myLevelFailed)
      .Field("delay", &GameManager::delay)
      .Field("setupEvent", &GameManager::setupEvent)
      .Field("startLevelEvent", &GameManager::startLevelEvent)
      .Field("playLevelEvent", &GameManager::playLevelEvent)
      .Field("endLevelEvent", &GameManager::endLevelEvent)
      .Field("loseLevelEvent", &GameManager::loseLevelEvent)
      .Operation("PlayLevel", &GameManager::PlayLevel)
      .Operation("LoseLevel", &GameManager::LoseLevel)
      .Operation("HasLevelStarted", static_cast<SetFlag>(&GameManager::HasLevelStarted))
      .Operation("HasLevelFinished", static_cast<SetFlag>(&GameManager::HasLevelFinished));
}

// Run state such as m_isInitialized and the neighbour and linked lists is registered beside the
// tuning values such as scaleTime and delay. m_coordinate matters beyond the node: Board finds
// nodes through an index made from these coordinates, and Board::ForgetNodeIndex is what drops
// that index once a coordinate has been recorded.
void BoardTypeFields::Add(engine::TypeBuilder<Node>& node) {
  node.Field("m_coordinate", &Node::m_coordinate)
      .Field("m_neighborNodes", &Node::m_neighborNodes)
      .Field("m_linkedNodes", &Node::m_linkedNodes)
      .Field("m_board", &Node::m_board)
      .Field("geometry", &Node::geometry)
      .Field("linkPrefab", &Node::linkPrefab)
      .Field("scaleTime", &Node::scaleTime)
      .Field("easeType", &Node::easeType)
      .Field("delay", &Node::delay)
      .Field("m_isInitialized", &Node::m_isInitialized)
      .Field("obstacleLayer", &Node::obstacleLayer)
      .Field("isLevelGoal", &Node::isLevelGoal)
      .Field("my_allNodes", &Node::my_allNodes)
      .Operation("InitNode", &Node::InitNode)
      .Operation("ShowGeometry", &Node::ShowGeometry);
}

// Five fields and no operation. scaleTime, delay and easeType also appear in Node's table, but
// they are Link's own members, so changing a node's values leaves its links' values alone.
void BoardTypeFields::Add(engine::TypeBuilder<Link>& link) {
  link.Field("borderWidth", &Link::borderWidth)
      .Field("lineThickness", &Link::lineThickness)
      .Field("scaleTime", &Link::scaleTime)
      .Field("delay", &Link::delay)
      .Field("easeType", &Link::easeType);
}

// The collider reference is the one member described for this type.
void BoardTypeFields::Add(engine::TypeBuilder<Obstacle>& obstacle) {
  obstacle.Field("m_boxCollider", &Obstacle::m_boxCollider);
}

// restrictedNodes belongs to a single door, while Board::m_restrictedNodes is the combined list
// for the closed doors. For example, if doors A and B both name node N and A opens, N must stay on
// the board's list because B is still shut; Board::UpdateDoors lists the nodes of the closed doors
// again for that case.
void BoardTypeFields::Add(engine::TypeBuilder<DoorAnimation>& door) {
  door.Field("myBoard", &DoorAnimation::myBoard)
      .Field("doorOne", &DoorAnimation::doorOne)
      .Field("restrictedNodes", &DoorAnimation::restrictedNodes)
      .Field("isDoorClosed", &DoorAnimation::isDoorClosed)
      .Field("isDoorSciFi", &DoorAnimation::isDoorSciFi)
      .Operation("OpenDoorOne", &DoorAnimation::OpenDoorOne)
      .Operation("CloseDoorOne", &DoorAnimation::CloseDoorOne)
      .Operation("AddNodes", &DoorAnimation::AddNodes);
}

// &TrigGreen::DoorTrigger names a data member of TrigGreen, not the class DoorTrigger registered
// further down. The qualification makes the two distinct, so keep it when editing this entry. The
// string "DoorTrigger" is likewise used twice, here as a field name and in the constructor as a
// type name.
void BoardTypeFields::Add(engine::TypeBuilder<TrigGreen>& lock) {
  lock.Field("cAnim", &TrigGreen::cAnim)
      .Field("bAnim", &TrigGreen::bAnim)
      .Field("lockSounds", &TrigGreen::lockSounds)
      .Field("lockAudioSource", &TrigGreen::lockAudioSource)
      .Field("camPos", &TrigGreen::camPos)
      .Field("gPointer", &TrigGreen::gPointer)
      .Field("gLock", &TrigGreen::gLock)
      .Field("gLockpick", &TrigGreen::gLockpick)
      .Field("gCam", &TrigGreen::gCam)
      .Field("mPlayer", &TrigGreen::mPlayer)
      .Field("lockPick", &TrigGreen::lockPick)
      .Field("DoorTrigger", &TrigGreen::DoorTrigger)
      .Field("uiTextureLockpickBroke", &TrigGreen::uiTextureLockpickBroke)
      .Field("uiTextureLockPin", &TrigGreen::uiTextureLockPin)
      .Field("blockTime", &TrigGreen::blockTime)
      .Field("cameraShakeTime", &TrigGreen::cameraShakeTime)
      .Field("textureStartTime", &TrigGreen::textureStartTime)
      .Field("textureEndTime", &TrigGreen::textureEndTime)
      .Field("shakeMlt", &TrigGreen::shakeMlt)
      .Field("PointerSpeed", &TrigGreen::PointerSpeed)
      .Field("T", &TrigGreen::T)
      .Field("T2", &TrigGreen::T2)
      .Field("T3", &TrigGreen::T3)
      .Field("T4", &TrigGreen::T4)
      .Field("hasEntered", &TrigGreen::hasEntered)
      .Field("blockPress", &TrigGreen::blockPress)
      .Field("stopBall", &TrigGreen::stopBall)
      .Field("cameraShake", &TrigGreen::cameraShake)
      .Field("showTexture", &TrigGreen::showTexture)
      .Field("animState", &TrigGreen::animState)
      .Field("lockPickers", &TrigGreen::lockPickers)
      .Field("updBool", &TrigGreen::updBool)
      .Field("testBool", &TrigGreen::testBool)
      .Field("cameraScene", &TrigGreen::cameraScene)
      .Field("cameraLock", &TrigGreen::cameraLock)
      .Field("myBoard", &TrigGreen::myBoard)
      .Field("UIMain", &TrigGreen::UIMain)
      .Field("UILock", &TrigGreen::UILock)
      .Field("isSecondDoor", &TrigGreen::isSecondDoor)
      .Operation("updmyBool", &TrigGreen::updmyBool)
      .Operation("SwapMode", &TrigGreen::SwapMode);
}

// This is the table for DoorTrigger, kept in Builders as walkInDoor. The doors that Board lists
// and opens are DoorAnimation objects with their own table above. No operation is registered here.
void BoardTypeFields::Add(engine::TypeBuilder<DoorTrigger>& door) {
  door.Field("dAnim", &DoorTrigger::dAnim)
      .Field("aSource", &DoorTrigger::aSource)
      .Field("bSource", &DoorTrigger::bSource)
      .Field("LockPrefab", &DoorTrigger::LockPrefab)
      .Field("Adoor", &DoorTrigger::Adoor)
      .Field("Adoorframe", &DoorTrigger::Adoorframe)
      .Field("mPlayer", &DoorTrigger::mPlayer)
      .Field("statusPicture", &DoorTrigger::statusPicture)
      .Field("uiTextureLockPin", &DoorTrigger::uiTextureLockPin)
      .Field("uiTextureUnlocked", &DoorTrigger::uiTextureUnlocked)
      .Field("isCracked", &DoorTrigger::isCracked)
      .Field("hasEntered", &DoorTrigger::hasEntered)
      .Field("dStatus", &DoorTrigger::dStatus);
}

// lpAmount here, lpCount in Inventar and lockPicksCount in Board are three separate members of
// three types. Writing one through its member pointer does not change the others.
void BoardTypeFields::Add(engine::TypeBuilder<LockPickTrigger>& pickup) {
  pickup.Field("aSource", &LockPickTrigger::aSource)
      .Field("Lockpick", &LockPickTrigger::Lockpick)
      .Field("lpAmount", &LockPickTrigger::lpAmount)
      .Field("destroyAfterTaking", &LockPickTrigger::destroyAfterTaking);
}

// Fields only; the count and the text that goes with it are separate entries, so setting lpCount
// through its pointer does not by itself touch lpCountText.
void BoardTypeFields::Add(engine::TypeBuilder<Inventar>& inventar) {
  inventar.Field("uiTexture", &Inventar::uiTexture)
      .Field("lpCountText", &Inventar::lpCountText)
      .Field("lpCount", &Inventar::lpCount);
}

// Lists just the member described on top of Mover. Inherited ones such as moveSpeed and m_board
// are in Mover's table, and the constructor ties the two types together by registering PlayerMover
// with Mover as its base.
void BoardTypeFields::Add(engine::TypeBuilder<PlayerMover>& playerMover) {
  playerMover.Field("m_playerCompass", &PlayerMover::m_playerCompass);
}

// Plays the same part as SetFlag in GameManager's table: it selects the InputEnabled that takes a
// bool and returns void, because the bare name would not say which overload is meant.
void BoardTypeFields::Add(engine::TypeBuilder<PlayerInput>& playerInput) {
  using SetInputEnabled = void (PlayerInput::*)(bool);
  // "m_inputEnabled" is the stored flag and "InputEnabled" the function that takes a new value.
  // Going through the operation runs the setter's code, while the field pointer reaches the flag
  // directly.
  playerInput.Field("m_h", &PlayerInput::m_h)
      .Field("m_v", &PlayerInput::m_v)
      .Field("m_inputEnabled", &PlayerInput::m_inputEnabled)
      .Field("tempVector", &PlayerInput::tempVector)
      .Field("swipeDestination", &PlayerInput::swipeDestination)
      .Field("timer", &PlayerInput::timer)
      .Field("secsToNext", &PlayerInput::secsToNext)
      .Field("invertControls", &PlayerInput::invertControls)
      .Operation("MyTestFromCodeTwo", &PlayerInput::MyTestFromCodeTwo)
      .Operation("GetKeyInput", &PlayerInput::GetKeyInput)
      .Operation("InputEnabled", static_cast<SetInputEnabled>(&PlayerInput::InputEnabled));
}

// "Die" is registered for PlayerDeath, PlayerManager and EnemyManager. Each goes to the builder of
// its own type, so the three entries stand for three different functions.
void BoardTypeFields::Add(engine::TypeBuilder<PlayerDeath>& playerDeath) {
  playerDeath.Field("playerAnimController", &PlayerDeath::playerAnimController)
      .Field("playerDeathTrigger", &PlayerDeath::playerDeathTrigger)
      .Operation("Die", &PlayerDeath::Die);
}

// Base table for the two sides of a turn. PlayerManager and EnemyManager are registered with
// TurnManager as base, so FinishTurn and the completion flag are described once, here, and not
// repeated in their tables.
void BoardTypeFields::Add(engine::TypeBuilder<TurnManager>& turnManager) {
  turnManager.Field("m_gameManager", &TurnManager::m_gameManager)
      .Field("m_isTurnComplete", &TurnManager::m_isTurnComplete)
      .Operation("FinishTurn", &TurnManager::FinishTurn);
}

// m_board, deathEvent and Die are listed here and again for EnemyManager because TurnManager's
// table has none of them: each subclass describes its own.
void BoardTypeFields::Add(engine::TypeBuilder<PlayerManager>& playerManager) {
  playerManager.Field("playerMover", &PlayerManager::playerMover)
      .Field("playerInput", &PlayerManager::playerInput)
      .Field("m_board", &PlayerManager::m_board)
      .Field("deathEvent", &PlayerManager::deathEvent)
      .Operation("Die", &PlayerManager::Die);
}

// PlayTurn is registered for enemies and has no counterpart in PlayerManager's table. The mover,
// sensor and attack references are fields, so an enemy's parts are described as data it holds.
void BoardTypeFields::Add(engine::TypeBuilder<EnemyManager>& enemyManager) {
  enemyManager.Field("alarmDirectional", &EnemyManager::alarmDirectional)
      .Field("m_enemyMover", &EnemyManager::m_enemyMover)
      .Field("m_enemySensor", &EnemyManager::m_enemySensor)
      .Field("m_enemyAttack", &EnemyManager::m_enemyAttack)
      .Field("m_board", &EnemyManager::m_board)
      .Field("m_isDead", &EnemyManager::m_isDead)
      .Field("deathEvent", &EnemyManager::deathEvent)
      .Operation("PlayTurn", &EnemyManager::PlayTurn)
      .Operation("Die", &EnemyManager::Die);
}

// Keeps the builders alive between the constructor, which registers the types, and AddFields,
// which describes their members. The constructor fills this struct with a braced list, so the
// members must stay in the same order as that list. A new type with fields needs a member here,
// its Register call at the matching place, an Add overload, and a call in AddFields; leaving out
// that last call still compiles, but the type then has no fields.
struct BoardTypes::Builders {
  engine::TypeBuilder<Board> board;
  engine::TypeBuilder<Node> node;
  engine::TypeBuilder<Link> link;
  engine::TypeBuilder<Obstacle> obstacle;
  engine::TypeBuilder<DoorAnimation> door;
  engine::TypeBuilder<TrigGreen> lock;
  engine::TypeBuilder<DoorTrigger> walkInDoor;
  engine::TypeBuilder<LockPickTrigger> pickup;
  engine::TypeBuilder<Inventar> inventar;
  // Stands before playerMover because members are initialised in this order, and PlayerMover's
  // registration names Mover as its base.
  engine::TypeBuilder<Mover> mover;
  engine::TypeBuilder<PlayerMover> playerMover;
  engine::TypeBuilder<PlayerInput> playerInput;
  engine::TypeBuilder<PlayerDeath> playerDeath;
  // Must precede playerManager and enemyManager, whose registrations both name TurnManager as
  // their base.
  engine::TypeBuilder<TurnManager> turnManager;
  engine::TypeBuilder<PlayerManager> playerManager;
  engine::TypeBuilder<EnemyManager> enemyManager;
  engine::TypeBuilder<GameManager> gameManager;
};

// First of two phases: it registers every type by name and describes no member. Types here refer
// to each other in circles, as Board holds DoorAnimation references and DoorAnimation has a
// myBoard field, so no single order could put each type ahead of its uses. With the members left
// to AddFields, all the names are in place before the first field is described.
BoardTypes::BoardTypes(engine::TypeRegistry& registry) {
  // Gives each enum value its text name. The pairs are written by hand, so a value added to Turn
  // has no name in the registry until it is listed here too.
  registry.RegisterEnum<Turn>("Turn", {{"Player", Turn::Player}, {"Enemy", Turn::Enemy}});
  // What the board's rules need of the other subsystems' pieces; each of those derives from one.
  registry.Register<WatchingCamera>("WatchingCamera");
  // The type behind Board::myHints. As with its neighbours in this group, the returned builder is
  // not kept, since no fields are added for it here.
  registry.Register<HintGuide>("HintGuide");
  // BoardAreas has a pure virtual function, so no object of exactly this type can exist.
  // Registering it gives a name to the type that Board::m_AreasManager refers to; the object
  // behind that reference is of a derived class.
  registry.Register<BoardAreas>("BoardAreas");
  registry.Register<LevelViews>("LevelViews");
  registry.Register<AgentCompass>("AgentCompass");
  // The type behind Board::myTasks.
  registry.Register<LevelTasks>("LevelTasks");
  registry.Register<EnemyLook>("EnemyLook");
  registry.Register<EnemyStrike>("EnemyStrike");
  // Braces run left to right: each base is named before its subclasses.
  m_builders.reset(new Builders{
      registry.Register<Board>("Board"), registry.Register<Node>("Node"), registry.Register<Link>("Link"),
      registry.Register<Obstacle>("Obstacle"), registry.Register<DoorAnimation>("DoorAnimation"),
      registry.Register<TrigGreen>("TrigGreen"), registry.Register<DoorTrigger>("DoorTrigger"),
      registry.Register<LockPickTrigger>("LockPickTrigger"), registry.Register<Inventar>("Inventar"),
      registry.Register<Mover>("Mover"), registry.Register<PlayerMover, Mover>("PlayerMover"),
      registry.Register<PlayerInput>("PlayerInput"), registry.Register<PlayerDeath>("PlayerDeath"),
      registry.Register<TurnManager>("TurnManager"),
      registry.Register<PlayerManager, TurnManager>("PlayerManager"),
      registry.Register<EnemyManager, TurnManager>("EnemyManager"),
      registry.Register<GameManager>("GameManager")});
  // Comes after the Builders list because its base, Mover, is registered there. It has no slot in
  // Builders and no Add overload: nothing is described for it beyond what Mover's table holds.
  registry.Register<EnemyTurnMover, Mover>("EnemyTurnMover");
}

// Defined here rather than in the class because destroying m_builders deletes a Builders, and that
// needs the complete struct, which is defined above in this source file.
BoardTypes::~BoardTypes() = default;

// Second phase, working on the builders the constructor stored. Call it once: a second call would
// repeat every Field and Operation call on the same builders. The types registered without a kept
// builder, such as HintGuide and EnemyTurnMover, do not appear here.
void BoardTypes::AddFields() {
  // A reference, so the calls below work on the stored builders themselves and not on a copy.
  Builders& b = *m_builders;
  BoardTypeFields::Add(b.node);
  BoardTypeFields::Add(b.link);
  BoardTypeFields::Add(b.obstacle);
  BoardTypeFields::Add(b.board);
  BoardTypeFields::Add(b.door);
  BoardTypeFields::Add(b.lock);
  // walkInDoor is a TypeBuilder<DoorTrigger>, so this reaches DoorTrigger's table, while b.door
  // above reaches DoorAnimation's.
  BoardTypeFields::Add(b.walkInDoor);
  BoardTypeFields::Add(b.pickup);
  BoardTypeFields::Add(b.inventar);
  // Base before subclass, the same order as in the registration; turnManager likewise precedes the
  // player and enemy managers below.
  BoardTypeFields::Add(b.mover);
  BoardTypeFields::Add(b.playerMover);
  BoardTypeFields::Add(b.playerInput);
  BoardTypeFields::Add(b.playerDeath);
  BoardTypeFields::Add(b.turnManager);
  BoardTypeFields::Add(b.playerManager);
  BoardTypeFields::Add(b.enemyManager);
  BoardTypeFields::Add(b.gameManager);
}

}  // namespace game

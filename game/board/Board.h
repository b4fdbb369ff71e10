// The level's board: every node, the goal and the agent's node, the doors, and every per-level
// feature field and counter; answers the node lookups the rest of the game needs.
#pragma once

#include <array>
#include <vector>

#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"

namespace engine {
class Animator;
class AudioSource;
class CanvasGroup;
class LocalizedText;
class Object;
}  // namespace engine

namespace game {

class AreasManager;
class DoorAnimation;
class EnemyCamera;
class EnemyManager;
class Hints;
class Node;
class PlayerMover;
class Tasks;

class Board : public engine::Component {
 public:
  // World units between neighbouring nodes.
  static constexpr int spacing = 2;
  // The four steps to a neighbour, in the order neighbour searches take them.
  static constexpr std::array<engine::Vector2, 4> directions = {
      engine::Vector2{spacing, 0}, engine::Vector2{-spacing, 0}, engine::Vector2{0, spacing},
      engine::Vector2{0, -spacing}};

  const std::vector<engine::Ref<Node>>& AllNodes() const { return m_allNodes; }
  Node* PlayerNode() const;
  Node* GoalNode() const;
  const std::vector<engine::Ref<Node>>& RestrictedNodes() const { return m_restrictedNodes; }
  Node* AddLockPick() const;
  // Every door the board controls: the key door groups, then the two lock doors.
  const std::vector<engine::Ref<DoorAnimation>>& AllDoors() const { return m_allDoors; }

  // Fills m_allNodes with every node of the scene.
  void GetNodeList();
  // The first node, in list order, whose board coordinate is that of (pos.x, pos.z); or none.
  Node* FindNodeAt(engine::Vector3 pos) const;
  // The first node marked as the level's goal, or none.
  Node* FindGoalNode() const;
  // The node under the agent; none while the agent is moving or when there is no agent.
  Node* FindPlayerNode() const;
  // Every enemy whose mover stands on the node, dead ones included.
  std::vector<EnemyManager*> FindEnemiesAt(const Node* node) const;
  // Whether the agent's node is one of the lockpick nodes.
  bool FindAddPickLocksNode() const;
  // Whether the agent's node is a sniper node not yet used; using it plays the pickup sound and
  // removes it, so each sniper node answers true once.
  bool FindSniperNods();
  // Starts the reveal of the board at the agent's node.
  void InitBoard();
  // Places the goal marker on the goal node and grows it.
  void DrawGoal();
  // Resolves the agent's node after a step or a wait in place, and once when the agent starts.
  void UpdatePlayerNode();

 protected:
  void OnCreate() override;

 private:
  friend struct BoardTypeFields;

  static constexpr int kPickupClip = 0;

  void CollectDoors();
  // Plays one of myAudioClips once on the board's sound source.
  void PlayClipOnce(int clipIndex);

  // Fields, in declared order.
 public:
  engine::Ref<engine::CanvasGroup> myBackground;  // faded around a camera switch
  engine::Ref<engine::AudioSource> myAudioSource;
  // 0 pickup, 1 doors opening, 2 doors closing, 3 the interceptor's alert.
  std::vector<engine::AssetRef<engine::AudioClipAsset>> myAudioClips;
  int timerValue = 0;  // 1 while the agent's next direction input is spent as a wait in place

 private:
  std::vector<engine::Ref<Node>> m_allNodes;
  engine::Ref<Node> m_playerNode;
  engine::Ref<Node> m_goalNode;

 public:
  engine::Ref<engine::Object> myLockPrefab;
  engine::Ref<engine::Object> myLockPrefabTwo;
  engine::Ref<engine::Object> myMainCamera;
  engine::Ref<engine::Object> myQTECamera;
  engine::Ref<engine::Object> myQTECameraTwo;

 private:
  engine::Ref<Node> m_addLockPicksNode;

 public:
  engine::Ref<EnemyCamera> myEnemyCamera;
  engine::Ref<EnemyCamera> myEnemyCameraTwo;
  engine::Ref<Node> myQTENodeOne;
  engine::Ref<Node> myQTENodeTwo;
  engine::Ref<DoorAnimation> myDoorQTEOne;
  engine::Ref<DoorAnimation> myDoorQTETwo;
  bool isQTEEnabled = true;
  bool isQTETwoEnabled = true;
  int lockPicksCount = 0;
  engine::Ref<engine::Object> lockPicksUI;
  engine::Ref<Node> nodeKeyDoorOne;
  engine::Ref<Node> nodeKeyDoorTwo;
  std::vector<engine::Ref<DoorAnimation>> doorsKeyOne;
  std::vector<engine::Ref<DoorAnimation>> doorsKeyTwo;
  engine::Ref<engine::Animator> keyOne;
  engine::Ref<engine::Animator> keyTwo;
  engine::Ref<Node> caseNodeOne;
  engine::Ref<Node> caseNodeTwo;
  engine::Ref<Node> caseNodeThree;
  engine::Ref<engine::Object> casesCountUI;
  engine::Ref<engine::Object> myCaseOne;
  engine::Ref<engine::Object> myCaseTwo;
  engine::Ref<engine::Object> myCaseThree;
  engine::Ref<engine::Object> myTimerObj;
  engine::Ref<Node> myTimerNodeOne;
  bool myTimerEnabled = false;
  engine::Ref<engine::Object> myTimerObjTwo;
  engine::Ref<Node> myTimerNodeTwo;
  bool myTimerTwoEnabled = false;
  engine::Ref<Node> myTerminalNode;
  engine::Ref<engine::Object> myTerminalPrefab;
  bool terminalEnabled = false;

 private:
  std::vector<engine::Ref<Node>> m_restrictedNodes;  // nodes next to a closed door, each once

 public:
  engine::TemplateRef goalPrefab;
  float drawGoalTime = 2.0f;
  float drawGoalDelay = 2.0f;  // kept for the level data; the goal marker grows at once
  engine::EaseType drawGoalEaseType = engine::EaseType::OutExpo;

 private:
  engine::Ref<PlayerMover> m_player;

 public:
  std::vector<engine::Ref<Node>> isSniperNodes;
  engine::Ref<engine::Object> sniperUI;
  engine::Ref<Node> sniperRifleOneNode;
  engine::Ref<engine::Object> sniperRifleOne;
  engine::Ref<Node> sniperRifleTwoNode;
  engine::Ref<engine::Object> sniperRifleTwo;
  engine::Ref<Node> sniperRifleThreeNode;
  engine::Ref<engine::Object> sniperRifleThree;
  engine::Ref<engine::LocalizedText> myLocalizePicks;  // parameter "picksTotal"
  engine::Ref<engine::LocalizedText> myLocalizeCases;  // parameter "casesCount"
  std::vector<engine::Ref<Node>> addLockpicksNodes;
  int statsAttemptsQTE = 0;
  int statsIsCase = 0;
  int statsEnemiesKill = 0;
  int statsCameraAttempts = 0;
  int statsIsLvlCompete = 0;
  int statsMoveCounts = 0;  // level data; copied into finalMoveCounts when the level is won
  int finalMoveCounts = 0;
  engine::Ref<Node> mainEnemyNode;
  engine::Ref<engine::Object> mainEnemyUI;
  int moveCounts = 0;  // the agent's move requests in this level, refused ones included
  bool haltOut = false;
  bool haltIn = false;

 private:
  std::vector<engine::Ref<DoorAnimation>> m_allDoors;
  std::vector<engine::Ref<DoorAnimation>> m_allClosedDoors;

 public:
  engine::Ref<Hints> myHints;
  bool myTestEditorHints = false;
  bool boardHintEnabled = false;
  bool caseOne = true;
  bool caseTwo = true;
  bool caseThree = true;
  engine::Ref<Tasks> myTasks;

 private:
  engine::Ref<AreasManager> m_AreasManager;
};

}  // namespace game

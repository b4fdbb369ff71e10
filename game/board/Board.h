// The level's board: every node, the goal and the agent's node, the doors, and every per-level
// feature field and counter; answers the node lookups the rest of the game needs.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TemplateRef.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "game/board/NodeIndex.h"

namespace engine {
class Animator;
class AudioSource;
class CanvasGroup;
class LocalizedText;
class Object;
}  // namespace engine

namespace game {

class BoardAreas;
class DoorAnimation;
class EnemyManager;
class HintGuide;
class LevelTasks;
class Node;
class PlayerInput;
class PlayerMover;
class WatchingCamera;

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
  // Constant time: the coordinates are indexed at the first lookup after the node list changes.
  Node* FindNodeAt(engine::Vector3 pos) const;
  // A node has recorded its coordinate: the index is made again at the next lookup.
  void ForgetNodeIndex() { m_nodeIndex.Clear(); }
  // The first node marked as the level's goal, or none.
  Node* FindGoalNode() const;
  // The node under the agent; none while the agent is moving or when there is no agent.
  Node* FindPlayerNode() const;
  // Every enemy whose mover stands on the node, dead ones included.
  std::vector<EnemyManager*> FindEnemiesAt(const Node* node) const;
  // The node where ending a move now sets off the catch of security camera 1 or 2 (myEnemyCamera,
  // myEnemyCameraTwo); none without that camera or a node for it.
  Node* CameraCatchNode(int camera) const;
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

  // Adds this run's moves and take-downs to the lifetime totals; for a level left before its goal.
  void AddTotalStepsRestart();
  // Adds value to the stored integer under parOne (0 when absent).
  void PreferenceAdd(std::string_view parOne, int value);

  // The first lock panel was solved: its door opens and the panel will not open again.
  void openQTEDoor();
  // The second lock panel was solved.
  void openQTEDoorTwo();
  // Shuts the first lock door again; for the level data.
  void closeQTEDoor();
  // The terminal was solved: the panel closes and both security cameras break.
  void cameraDeactivate();
  // The terminal was lost: the panel closes and the cameras go on watching.
  void cameraDeactivateLose();
  // Gives the agent its input back when a minigame panel closes.
  void inputEnabled();
  // Lists again the nodes of every closed door, so a node shared with an opened door stays listed.
  void UpdateDoors();
  // Adds the node to the restricted nodes unless it is listed already.
  void AddRestrictedNode(Node* node);
  // Takes the node off the restricted nodes.
  void RemoveRestrictedNode(Node* node);

  // Fades the background in, switches to the minigame camera, and fades it out again.
  void ChangeBackground();
  // Fades the background panel to opaque over 0.3 seconds, stopping a fade-out.
  void FadeIn();
  // Fades the background panel to clear over 0.3 seconds, stopping a fade-in.
  void FadeOut();

 protected:
  void OnCreate() override;

 private:
  friend struct BoardTypeFields;

  static constexpr int kPickupClip = 0;
  static constexpr int kDoorsOpenClip = 1;
  static constexpr int kDoorsCloseClip = 2;
  // Index 3 is the interceptor's alert, which its mover plays on this source.
  static constexpr int kCameraAlarmClip = 4;
  static constexpr float kNoticeSeconds = 3.0f;
  static constexpr float kCameraSwitchSeconds = 0.5f;
  static constexpr float kFadeSeconds = 0.3f;
  static constexpr float kOpaqueAlpha = 0.999f;

  void CollectDoors();
  // The steps of the resolution, in the order UpdatePlayerNode takes them.
  void ShowMovesDisplay();
  void StepHints();
  void ResolveKeyNode(const engine::Ref<Node>& keyNode, const engine::Ref<engine::Animator>& key,
                      const std::vector<engine::Ref<DoorAnimation>>& doors);
  void ResolveCase(const engine::Ref<Node>& caseNode, bool& lying, const engine::Ref<engine::Object>& model);
  void ResolveMainEnemyNotice();
  void ResolveCameras();
  // A security camera saw the agent: the keys come back and every key door shuts.
  void CameraCatch(const char* label);
  void ResolveLockpick();
  void ResolveLockPanel(const engine::Ref<Node>& lockNode, bool enabled,
                        const engine::Ref<engine::Object>& panel);
  void ResolveTimer(const engine::Ref<Node>& timerNode, bool& enabled,
                    const engine::Ref<engine::Object>& model);
  void ResolveTerminal();
  void ResolveSniper();
  void ResolveRifle(const engine::Ref<Node>& rifleNode, const engine::Ref<engine::Object>& rifle, bool lower);

  // Raises each used key (below the floor) back above it.
  void KeysUp();
  // Shuts every door of the group; returns whether its first door stood open before.
  static bool CloseDoorGroup(const std::vector<engine::Ref<DoorAnimation>>& doors);
  // Opens a minigame panel over the level: camera switch, input off, panel shown.
  void OpenPanel(const engine::Ref<engine::Object>& panel);
  void SetAgentInput(bool enabled);
  PlayerInput* AgentInput() const;
  // Shows the notice and hides it three seconds later.
  void ShowNotice(const engine::Ref<engine::Object>& notice);
  // Ends the terminal: input back, the level camera on, the terminal panel hidden.
  void CloseTerminal();
  static void BreakCamera(engine::Ref<WatchingCamera>& camera);

  engine::Routine DisableUICoroutine(engine::Ref<engine::Object> deactUI);
  engine::Routine DoChangeBG();
  engine::Routine DoFadeIn();
  engine::Routine DoFadeOut();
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
  mutable NodeIndex m_nodeIndex;  // not a field: made from m_allNodes when first needed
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
  engine::Ref<WatchingCamera> myEnemyCamera;
  engine::Ref<WatchingCamera> myEnemyCameraTwo;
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
  int statsMoveCounts = 0;  // level data; read by nothing in play
  int finalMoveCounts = 0;  // the moves made (moveCounts), set when the level is won
  engine::Ref<Node> mainEnemyNode;
  engine::Ref<engine::Object> mainEnemyUI;
  int moveCounts = 0;  // the agent's move requests in this level, refused ones included
  bool haltOut = false;
  bool haltIn = false;

 private:
  std::vector<engine::Ref<DoorAnimation>> m_allDoors;
  std::vector<engine::Ref<DoorAnimation>> m_allClosedDoors;

 public:
  engine::Ref<HintGuide> myHints;
  bool myTestEditorHints = false;
  bool boardHintEnabled = false;
  bool caseOne = true;
  bool caseTwo = true;
  bool caseThree = true;
  engine::Ref<LevelTasks> myTasks;

 private:
  engine::Ref<BoardAreas> m_AreasManager;
};

}  // namespace game

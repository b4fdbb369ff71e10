// The board: node lookups, the start of the reveal, the goal marker, the resolution of the
// agent's node, the doors' side, and the notices, fades and camera switch around minigame panels.
#include "game/board/Board.h"

#include <algorithm>
#include <optional>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/l10n/LocalizedText.h"
#include "engine/math/Quaternion.h"
#include "engine/prefs/Preferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/board/BoardAreas.h"
#include "game/board/DoorAnimation.h"
#include "game/board/EnemyManager.h"
#include "game/board/EnemyTurnMover.h"
#include "game/board/HintGuide.h"
#include "game/board/LevelTasks.h"
#include "game/board/Node.h"
#include "game/board/PlayerInput.h"
#include "game/board/PlayerMover.h"
#include "game/board/Utility.h"
#include "game/board/WatchingCamera.h"
#include "game/keys/PreferenceKeys.h"

namespace game {

namespace {

// The animation controller of a scene model: on the object itself, else the first below it.
engine::Animator* AnimatorOf(engine::Object* model) {
  // Null is passed on to SetAnimatorTrigger, which ignores it, so callers may hand over an unset
  // model.
  if (model == nullptr) return nullptr;
  if (auto* animator = model->GetComponent<engine::Animator>()) return animator;
  return model->GetComponentInChildren<engine::Animator>();
}

void SetAnimatorTrigger(engine::Animator* animator, std::string_view trigger) {
  if (animator != nullptr) animator->SetTrigger(trigger);
}

void SetAnimatorTrigger(engine::Object* model, std::string_view trigger) {
  SetAnimatorTrigger(AnimatorOf(model), trigger);
}

}  // namespace

Node* Board::PlayerNode() const { return m_playerNode.Get(); }
Node* Board::GoalNode() const { return m_goalNode.Get(); }
Node* Board::AddLockPick() const { return m_addLockPicksNode.Get(); }

// The node list has to be filled before FindGoalNode, which searches it.
void Board::OnCreate() {
  myTasks = GetWorld().FindComponent<LevelTasks>();
  m_player = GetWorld().FindComponent<PlayerMover>();
  GetNodeList();
  m_goalNode = FindGoalNode();
  CollectDoors();
}

// Joins the two key groups and the two lock doors into the one list that UpdateDoors walks.
void Board::CollectDoors() {
  m_allDoors.clear();
  for (const auto& door : doorsKeyOne) m_allDoors.push_back(door);
  for (const auto& door : doorsKeyTwo) m_allDoors.push_back(door);
  if (myDoorQTEOne) m_allDoors.push_back(myDoorQTEOne);
  if (myDoorQTETwo) m_allDoors.push_back(myDoorQTETwo);
}

void Board::GetNodeList() {
  m_allNodes.clear();
  for (Node* node : GetWorld().FindComponents<Node>()) m_allNodes.emplace_back(node);
  // The index stores positions in m_allNodes, so it is void once the list is refilled; FindNodeAt
  // builds it again at the next lookup.
  m_nodeIndex.Clear();
}

Node* Board::FindNodeAt(engine::Vector3 pos) const {
  // Only x and z count, z becoming the coordinate's second part; height plays no role.
  const engine::Vector2 coordinate = Utility::Vector2Round({pos.x, pos.z});
  if (!m_nodeIndex.IsBuilt()) m_nodeIndex.Build(m_allNodes);
  const std::optional<size_t> at = m_nodeIndex.Find(coordinate);
  if (!at) return nullptr;
  const engine::Ref<Node>& indexed = m_allNodes[*at];
  // The index is not rebuilt when a node goes, so its answer is checked against the node itself
  // before use.
  if (indexed && indexed->Coordinate() == coordinate) return indexed.Get();
  // The indexed node is gone since: another node of the list may stand on the same place.
  for (const engine::Ref<Node>& node : m_allNodes) {
    if (node && node->Coordinate() == coordinate) return node.Get();
  }
  return nullptr;
}

Node* Board::FindGoalNode() const {
  for (const engine::Ref<Node>& node : m_allNodes) {
    if (node && node->isLevelGoal) return node.Get();
  }
  return nullptr;
}

Node* Board::FindPlayerNode() const {
  // There is no agent node during a move, so UpdatePlayerNode has to run after isMoving is
  // cleared.
  if (!m_player || m_player->isMoving) return nullptr;
  return FindNodeAt(m_player->GetTransform().Position());
}

// Asks each enemy's mover afresh and does not filter out the dead: a caller that wants the living,
// as SniperSights::TargetName does, tests IsDead itself.
std::vector<EnemyManager*> Board::FindEnemiesAt(const Node* node) const {
  std::vector<EnemyManager*> found;
  for (EnemyManager* enemy : GetWorld().FindComponents<EnemyManager>()) {
    const EnemyTurnMover* mover = enemy->GetEnemyMover();
    if (mover != nullptr && mover->CurrentNode() == node) found.push_back(enemy);
  }
  return found;
}

bool Board::FindAddPickLocksNode() const {
  return std::any_of(addLockpicksNodes.begin(), addLockpicksNodes.end(),
                     [this](const engine::Ref<Node>& node) { return node == m_playerNode; });
}

// More than a query: a match plays the pickup sound and uses up the entry, so the next arrival on
// that node finds nothing.
bool Board::FindSniperNods() {
  for (auto it = isSniperNodes.begin(); it != isSniperNodes.end(); ++it) {
    if (*it == m_playerNode) {
      PlayClipOnce(kPickupClip);
      // Erasing invalidates the iterator, so the loop has to end here.
      isSniperNodes.erase(it);
      return true;
    }
  }
  return false;
}

// Does nothing until UpdatePlayerNode has found the agent's node, which OnCreate does not do.
void Board::InitBoard() {
  if (m_playerNode) m_playerNode->InitNode();
}

void Board::DrawGoal() {
  if (!goalPrefab || !m_goalNode) return;
  engine::Object* marker = GetWorld().Instantiate(*goalPrefab.Get(), m_goalNode->GetTransform().Position(),
                                                  engine::Quaternion::Identity());
  if (marker == nullptr) return;
  engine::ScaleFrom(*marker, engine::Vector3::Zero(), drawGoalTime, {.ease = drawGoalEaseType});
}

// Resolves an arrival: finds the agent's node once, then tests each feature of the level against
// it. The order carries meaning. Keys come before cameras, so a catch on a key node shuts the
// doors that the key has just opened. Lockpicks come before the lock panels, so a pick gained on
// this node already counts there.
void Board::UpdatePlayerNode() {
  // The areas manager is told the node being left here and the node reached after the lookup, so
  // this call must stay ahead of it.
  if (m_AreasManager) m_AreasManager->CheckAreasManagerPlayerNode(m_playerNode.Get());
  ShowMovesDisplay();
  m_playerNode = FindPlayerNode();
  if (m_AreasManager) m_AreasManager->CheckAreasManagerPlayerNode(m_playerNode.Get());
  StepHints();
  ResolveKeyNode(nodeKeyDoorOne, keyOne, doorsKeyOne);
  ResolveKeyNode(nodeKeyDoorTwo, keyTwo, doorsKeyTwo);
  ResolveCase(caseNodeOne, caseOne, myCaseOne);
  ResolveCase(caseNodeTwo, caseTwo, myCaseTwo);
  ResolveCase(caseNodeThree, caseThree, myCaseThree);
  ResolveMainEnemyNotice();
  ResolveCameras();
  ResolveLockpick();
  ResolveLockPanel(myQTENodeOne, isQTEEnabled, myLockPrefab);
  ResolveLockPanel(myQTENodeTwo, isQTETwoEnabled, myLockPrefabTwo);
  ResolveTimer(myTimerNodeOne, myTimerEnabled, myTimerObj);
  ResolveTimer(myTimerNodeTwo, myTimerTwoEnabled, myTimerObjTwo);
  ResolveTerminal();
  ResolveSniper();
}

void Board::ShowMovesDisplay() {
  engine::LocalizedText* label = myTasks ? myTasks->MovesLabel() : nullptr;
  if (label == nullptr) return;
  // With 3 moves made and a goal of 12, the label's parameter reads "3/12".
  label->SetStringParameter("MaxMovesPar", std::to_string(moveCounts) + "/" + std::to_string(myTasks->GoalMoves()));
}

void Board::StepHints() {
  if (!myHints) return;
  if (myHints->IsShowing()) myHints->HintStep();
  // The editor's recording of a solution path starts with the first move, not the start node.
  if (myTestEditorHints && moveCounts >= 1) myHints->RecordStep(m_playerNode.Get());
}

void Board::ResolveKeyNode(const engine::Ref<Node>& keyNode, const engine::Ref<engine::Animator>& key,
                           const std::vector<engine::Ref<DoorAnimation>>& doors) {
  if (!keyNode || keyNode != m_playerNode) return;
  // Height tells whether the key is still up: above 0 it may sink, and KeysUp raises it only from
  // below 0, so neither trigger is sent twice to a key already at its end.
  if (key && key->GetTransform().Position().y > 0) key->SetTrigger("Down");
  // Counted per arrival, not per door: a group of three doors adds 1.
  PreferenceAdd(kTotalDoors, 1);
  for (std::size_t i = 0; i < doors.size(); ++i) {
    DoorAnimation* door = doors[i].Get();
    if (door == nullptr) continue;
    // One opening sound for the whole group, and only when its first door was shut.
    if (i == 0 && door->isDoorClosed) PlayClipOnce(kDoorsOpenClip);
    door->OpenDoorOne();
    UpdateDoors();
  }
  PreferenceAdd(kTotalKeysFound, 1);
}

// The flag is the level's own, passed by reference and cleared at once, so each case counts a
// single time however often the agent returns.
void Board::ResolveCase(const engine::Ref<Node>& caseNode, bool& lying,
                        const engine::Ref<engine::Object>& model) {
  if (!caseNode || caseNode != m_playerNode || !lying) return;
  lying = false;
  PlayClipOnce(kPickupClip);
  ++statsIsCase;
  if (myLocalizeCases) myLocalizeCases->SetStringParameter("casesCount", std::to_string(statsIsCase));
  ShowNotice(casesCountUI);
  if (model) {
    // The model is hidden by the same delay as a notice, which leaves the sinking animation
    // kNoticeSeconds to be seen.
    StartRoutine(DisableUICoroutine(model));
    SetAnimatorTrigger(model.Get(), "Down");
  }
  PreferenceAdd(kTotalCases, 1);
}

void Board::ResolveMainEnemyNotice() {
  // No flag is cleared here, so the notice shows again on every arrival.
  if (mainEnemyNode && mainEnemyNode == m_playerNode) ShowNotice(mainEnemyUI);
}

// Null means nothing to test: the number is neither 1 nor 2, or the camera is unset, as it is
// after BreakCamera.
Node* Board::CameraCatchNode(int camera) const {
  // The first camera is tested on the node it watches next, the second on the node it watches now.
  if (camera == 1) return myEnemyCamera ? myEnemyCamera->NextWatchedNode() : nullptr;
  if (camera == 2) return myEnemyCameraTwo ? myEnemyCameraTwo->WatchedNode() : nullptr;
  return nullptr;
}

void Board::ResolveCameras() {
  // The null test matters: without it, a missing camera and an unset agent node would compare
  // equal and count as a catch.
  if (Node* watched = CameraCatchNode(1); watched != nullptr && watched == m_playerNode) {
    CameraCatch("КАМЕРА ОДИН");
  }
  // Tested independently of the first camera, so a node watched by both counts two catches.
  if (Node* watched = CameraCatchNode(2); watched != nullptr && watched == m_playerNode) {
    CameraCatch("КАМЕРА Два");
  }
}

void Board::CameraCatch(const char* label) {
  // Sunken keys rise again because the doors they opened are shut below.
  KeysUp();
  engine::Log::Info(label);
  engine::Log::Info("В скрипте Board нода m_PlayerNode - ",
                    static_cast<const engine::Component*>(m_playerNode.Get()));
  if (myEnemyCamera) {
    engine::Log::Info("В скрипте Board нода myEnemyCamera.catchNode - ",
                      static_cast<const engine::Component*>(myEnemyCamera->WatchedNode()));
  }
  // One counter is the board's own, the other a stored total. The total is written at once, so
  // AddTotalStepsRestart leaves catches out.
  ++statsCameraAttempts;
  PreferenceAdd(kTotalCameraCatches, 1);
  // A level whose list stops at the alert (as the oldest scenes do) has no alarm, and says nothing.
  if (kCameraAlarmClip < static_cast<int>(myAudioClips.size())) PlayClipOnce(kCameraAlarmClip);
  // One closing sound per catch, however many doors shut.
  const bool closingPlayed = CloseDoorGroup(doorsKeyOne);
  if (closingPlayed) PlayClipOnce(kDoorsCloseClip);
  // CloseDoorGroup must stay on the left of the &&: on the right it would be skipped whenever the
  // first group had played the sound, and the second group's doors would stay open.
  if (CloseDoorGroup(doorsKeyTwo) && !closingPlayed) PlayClipOnce(kDoorsCloseClip);
  UpdateDoors();
}

bool Board::CloseDoorGroup(const std::vector<engine::Ref<DoorAnimation>>& doors) {
  // Read before the loop shuts the doors. Only the first door decides: if it is shut and the
  // second is open, the result is false and the group closes without a sound.
  const bool firstWasOpen = !doors.empty() && doors.front() && !doors.front()->isDoorClosed;
  for (const engine::Ref<DoorAnimation>& door : doors) {
    if (door) door->CloseDoorOne();
  }
  return firstWasOpen;
}

void Board::KeysUp() {
  // The list holds pointers to the references so that none is copied; the inner test skips a key
  // the level does not have.
  for (const engine::Ref<engine::Animator>* key : {&keyOne, &keyTwo}) {
    if (*key && (*key)->GetTransform().Position().y < 0) (*key)->SetTrigger("Up");
  }
}

void Board::ResolveLockpick() {
  // A lockpick node never runs out: every move that ends on it gives another lockpick.
  if (!FindAddPickLocksNode()) return;
  PlayClipOnce(kPickupClip);
  ++lockPicksCount;
  if (myLocalizePicks) myLocalizePicks->SetStringParameter("picksTotal", std::to_string(lockPicksCount));
  ShowNotice(lockPicksUI);
  PreferenceAdd(kTotalLockpicks, 1);
}

void Board::ResolveLockPanel(const engine::Ref<Node>& lockNode, bool enabled,
                             const engine::Ref<engine::Object>& panel) {
  // Without a lockpick the lock node does nothing; the agent may come back with one.
  if (!lockNode || lockNode != m_playerNode || !enabled || lockPicksCount <= 0) return;
  // Opening the panel neither spends a lockpick nor clears the flag. The flag falls in openQTEDoor
  // or openQTEDoorTwo, so until then each arrival with a lockpick opens the panel again.
  OpenPanel(panel);
}

void Board::ResolveTimer(const engine::Ref<Node>& timerNode, bool& enabled,
                         const engine::Ref<engine::Object>& model) {
  if (!timerNode || timerNode != m_playerNode || !enabled) return;
  SetAnimatorTrigger(model.Get(), "Down");
  enabled = false;
  // Set and not added: a second timer taken while the value is 1 leaves it at 1.
  timerValue = 1;
}

void Board::ResolveTerminal() {
  if (!myTerminalNode || myTerminalNode != m_playerNode || !terminalEnabled) return;
  OpenPanel(myTerminalPrefab);
  // Cleared on opening, whatever the outcome, so the terminal can be tried once, unlike the locks.
  terminalEnabled = false;
}

// The panel is active at once, while the camera changes only kCameraSwitchSeconds later, under the
// fade. The agent's input stays off until inputEnabled or CloseTerminal turns it on.
void Board::OpenPanel(const engine::Ref<engine::Object>& panel) {
  ChangeBackground();
  SetAgentInput(false);
  if (panel) panel->SetActive(true);
  PreferenceAdd(kTotalQteAttempts, 1);
}

void Board::ResolveSniper() {
  // A rifle counts only on the first arrival on a node that is also a sniper node.
  if (!FindSniperNods()) return;
  SetAgentInput(false);
  if (sniperUI) sniperUI->SetActive(true);
  // Each call checks its own node, so a sniper node without a rifle still opens the panel but adds
  // no shot to the total.
  ResolveRifle(sniperRifleOneNode, sniperRifleOne, true);
  ResolveRifle(sniperRifleTwoNode, sniperRifleTwo, false);
  ResolveRifle(sniperRifleThreeNode, sniperRifleThree, false);
}

void Board::ResolveRifle(const engine::Ref<Node>& rifleNode, const engine::Ref<engine::Object>& rifle,
                         bool lower) {
  if (!rifleNode || rifleNode != m_playerNode) return;
  // Counted when the rifle is reached, before any target is chosen and even if the level has no
  // model for it.
  PreferenceAdd(kTotalSniperShots, 1);
  if (!rifle) return;
  // The first rifle sinks by its animation; the other two simply disappear.
  if (lower)
    SetAnimatorTrigger(rifle.Get(), "Down");
  else
    rifle->SetActive(false);
}

void Board::ShowNotice(const engine::Ref<engine::Object>& notice) {
  if (!notice) return;
  notice->SetActive(true);
  StartRoutine(DisableUICoroutine(notice));
}

// The reference is taken by value so that the routine keeps its own copy; the caller's may be gone
// by the time the wait ends.
engine::Routine Board::DisableUICoroutine(engine::Ref<engine::Object> deactUI) {
  co_await engine::WaitSeconds(kNoticeSeconds);
  // An earlier notice's routine also hides the object a later pickup showed again.
  if (deactUI) deactUI->SetActive(false);
}

// Adds the current counts to the stored totals without resetting them, so calling it twice for one
// try counts that try twice.
void Board::AddTotalStepsRestart() {
  PreferenceAdd(kTotalMoves, moveCounts);
  PreferenceAdd(kTotalEnemiesKilled, statsEnemiesKill);
}

void Board::PreferenceAdd(std::string_view parOne, int value) {
  // The qualifier is needed: inside the class the bare name finds this member, which hides the
  // free function.
  game::PreferenceAdd(engine::Preferences::Store(), parOne, value);
}

PlayerInput* Board::AgentInput() const {
  return m_player ? m_player->GetObject().GetComponent<PlayerInput>() : nullptr;
}

void Board::SetAgentInput(bool enabled) {
  if (PlayerInput* input = AgentInput()) input->InputEnabled(enabled);
}

void Board::inputEnabled() { SetAgentInput(true); }

// The sound and the total do not depend on a door being set. Clearing the flag is what stops
// ResolveLockPanel from opening this lock again.
void Board::openQTEDoor() {
  PlayClipOnce(kDoorsOpenClip);
  PreferenceAdd(kTotalDoors, 1);
  if (myDoorQTEOne) myDoorQTEOne->OpenDoorOne();
  isQTEEnabled = false;
}

void Board::openQTEDoorTwo() {
  PlayClipOnce(kDoorsOpenClip);
  PreferenceAdd(kTotalDoors, 1);
  if (myDoorQTETwo) myDoorQTETwo->OpenDoorOne();
  isQTETwoEnabled = false;
}

// Leaves isQTEEnabled alone, so shutting the door does not bring its lock panel back.
void Board::closeQTEDoor() {
  if (myDoorQTEOne) myDoorQTEOne->CloseDoorOne();
}

void Board::CloseTerminal() {
  terminalEnabled = false;
  SetAgentInput(true);
  // The main camera returns at once here, without the fade used on the way in.
  if (myMainCamera) myMainCamera->SetActive(true);
  if (myTerminalPrefab) myTerminalPrefab->SetActive(false);
}

// Taken by reference so that the reset below clears the board's own field, the one CameraCatchNode
// reads.
void Board::BreakCamera(engine::Ref<WatchingCamera>& camera) {
  if (!camera) return;
  camera->Break();
  // A broken camera is no longer tested: it neither closes doors nor counts catches.
  camera = nullptr;
}

// Both terminal outcomes go through CloseTerminal; this one also breaks the cameras, and
// cameraDeactivateLose leaves them watching.
void Board::cameraDeactivate() {
  CloseTerminal();
  BreakCamera(myEnemyCamera);
  BreakCamera(myEnemyCameraTwo);
}

void Board::cameraDeactivateLose() { CloseTerminal(); }

// Goes over the whole list after any change, so AddNodes is also called again on doors that were
// already shut.
void Board::UpdateDoors() {
  for (const engine::Ref<DoorAnimation>& door : m_allDoors) {
    if (door && door->isDoorClosed) door->AddNodes();
  }
}

// Keeps the list free of nulls and duplicates, so a node can be reported again without harm to the
// list.
void Board::AddRestrictedNode(Node* node) {
  if (node == nullptr) return;
  const bool listed =
      std::any_of(m_restrictedNodes.begin(), m_restrictedNodes.end(),
                  [node](const engine::Ref<Node>& listedNode) { return listedNode.Get() == node; });
  if (!listed) m_restrictedNodes.emplace_back(node);
}

void Board::RemoveRestrictedNode(Node* node) {
  std::erase_if(m_restrictedNodes,
                [node](const engine::Ref<Node>& listedNode) { return listedNode.Get() == node; });
}

void Board::ChangeBackground() { StartRoutine(DoChangeBG()); }

void Board::FadeIn() {
  // The flags are set before the routine starts, since DoFadeIn gives up at once if haltIn is
  // still true. One flag is always the opposite of the other after a call, so a fade out still
  // running stops at its next step and the two do not pull the alpha both ways.
  haltOut = true;
  haltIn = false;
  StartRoutine(DoFadeIn());
}

void Board::FadeOut() {
  haltOut = false;
  haltIn = true;
  StartRoutine(DoFadeOut());
}

engine::Routine Board::DoChangeBG() {
  FadeIn();
  // The switch waits for time, not for the alpha, so this delay has to cover the fade in if the
  // change of cameras is to stay hidden.
  co_await engine::WaitSeconds(kCameraSwitchSeconds);
  // The panel's camera goes on before the main one goes off, so the switch itself leaves no gap
  // between them.
  if (myQTECamera) myQTECamera->SetActive(true);
  if (myMainCamera) myMainCamera->SetActive(false);
  FadeOut();
}

engine::Routine Board::DoFadeIn() {
  // Each fade ends as soon as the other one's halt flag is set.
  if (haltIn) co_return;
  // The background is tested again on each pass, as it may go while the routine waits; without one
  // the fade simply ends.
  while (myBackground && myBackground->Alpha() < kOpaqueAlpha) {
    if (haltIn) co_return;
    // The step follows the frame's length, so the fade lasts the same at any frame rate: if
    // kFadeSeconds were 0.5, a frame of 0.02 s would add 0.04, and 25 frames would go from 0 to 1.
    myBackground->SetAlpha(myBackground->Alpha() + GetTime().DeltaTime() / kFadeSeconds);
    co_await engine::NextFrame();
  }
  co_await engine::NextFrame();
}

engine::Routine Board::DoFadeOut() {
  if (haltOut) co_return;
  // Tested with > and not for equality, because a step seldom lands on exactly 0.
  while (myBackground && myBackground->Alpha() > 0) {
    if (haltOut) co_return;
    myBackground->SetAlpha(myBackground->Alpha() - GetTime().DeltaTime() / kFadeSeconds);
    co_await engine::NextFrame();
  }
}

void Board::PlayClipOnce(int clipIndex) {
  if (!myAudioSource) return;
  // A clip the level data left out plays nothing; the source says so in the log.
  const bool present = clipIndex >= 0 && clipIndex < static_cast<int>(myAudioClips.size());
  myAudioSource->PlayOneShot(present ? myAudioClips[clipIndex] : engine::AssetRef<engine::AudioClipAsset>{});
}

}  // namespace game

// The board areas' manager: the node sets of the five areas and the viewpoint and inversion each
// selects.
#include "game/aids/AreasManager.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/aids/Areas.h"
#include "game/board/Board.h"
#include "game/board/LevelViews.h"
#include "game/board/Node.h"
#include "game/board/PlayerInput.h"

namespace game {

namespace {

// Two phases fill the node sets that later lookups read. The first enable collects each tag's
// volumes and starts a routine; after its delay that routine merges the volumes' nodes into five
// sets without duplicates. Until then AreaOf answers 0 for a node, so area nodes select nothing,
// while sniper nodes already work because they are looked up on the board. Area order is shared by
// the tags, volume lists, node sets and inversion flags, so these must stay aligned.
bool Holds(const std::vector<engine::Ref<Node>>& list, const Node* node) {
  return std::any_of(list.begin(), list.end(), [node](const engine::Ref<Node>& listed) { return listed.Get() == node; });
}

std::vector<engine::Ref<engine::Object>> Tagged(engine::World& world, const char* tag) {
  std::vector<engine::Ref<engine::Object>> found;
  for (engine::Object* object : world.FindAllWithTag(tag)) found.emplace_back(object);
  return found;
}

}  // namespace

void AreasManager::OnFirstEnable() {
  engine::World& world = GetWorld();
  if (!m_playerInput) m_playerInput = world.FindComponent<PlayerInput>();
  if (!m_board) m_board = world.FindComponent<Board>();
  // The level camera rig named by the level, or else the scene's one: a rig that carries its
  // views on a child of the named object is found there too.
  if (Views() == nullptr) {
    // Reached only when the object already set yields no views; the object found here then
    // replaces it.
    if (auto* views = world.FindComponent<LevelViews>()) m_cameraOrbit = &views->GetObject();
  }
  // Paired by index with kAreaTags, whose size bounds the loop below: a sixth tag needs a sixth
  // list here, or the loop reads past the end.
  std::vector<engine::Ref<engine::Object>>* const lists[] = {&allAreasOne, &allAreasTwo, &allAreasThree,
                                                             &allAreasFour, &allAreasFive};
  for (size_t i = 0; i < std::size(kAreaTags); ++i) *lists[i] = Tagged(world, kAreaTags[i]);
  StartRoutine(FillAreas());
}

// Each volume's nodes are read once, when the wait ends; nodes a volume gains afterwards do not
// reach the sets.
engine::Routine AreasManager::FillAreas() {
  co_await engine::WaitSeconds(kFillSeconds);
  GOtoAreas(allAreasOne, nodesOne);
  GOtoAreas(allAreasTwo, nodesTwo);
  GOtoAreas(allAreasThree, nodesThree);
  GOtoAreas(allAreasFour, nodesFour);
  GOtoAreas(allAreasFive, nodesFive);
}

// Merges by node identity, so overlapping volumes are harmless: volumes holding A, B and B, C
// leave A, B, C in the list. Empty references and objects without an Areas component are skipped.
void AreasManager::GOtoAreas(const std::vector<engine::Ref<engine::Object>>& areasArray,
                             std::vector<engine::Ref<Node>>& myList) {
  for (const engine::Ref<engine::Object>& volume : areasArray) {
    const Areas* area = volume ? volume->GetComponent<Areas>() : nullptr;
    if (area == nullptr) continue;
    for (const engine::Ref<Node>& node : area->allNodes) {
      if (node && !Holds(myList, node.Get())) myList.push_back(node);
    }
  }
}

void AreasManager::CheckInversion(bool checker) {
  if (m_playerInput) m_playerInput->invertControls = checker;
}

// Searches the sets in area order and stops at the first hit, turning index 0 to 4 into area 1 to
// 5.
int AreasManager::AreaOf(const Node* node) const {
  const std::vector<engine::Ref<Node>>* const sets[] = {&nodesOne, &nodesTwo, &nodesThree, &nodesFour, &nodesFive};
  for (size_t i = 0; i < std::size(sets); ++i) {
    if (node != nullptr && Holds(*sets[i], node)) return static_cast<int>(i) + 1;
  }
  return 0;
}

void AreasManager::CheckAreasManagerPlayerNode(Node* playerNode) {
  // Sniper nodes are tested first and return early, so one that also lies in an area gets normal
  // controls and the top view, not that area's settings.
  if (m_board && !m_board->isSniperNodes.empty() && Holds(m_board->isSniperNodes, playerNode)) {
    CheckInversion(false);
    if (LevelViews* views = Views()) views->SetTopPosition();
    return;
  }
  const bool inverts[] = {controlsInvertOne, controlsInvertTwo, controlsInvertThree, controlsInvertFour,
                          controlsInvertFive};
  // A node in several areas counts for the lowest-numbered one.
  const int area = AreaOf(playerNode);
  // Must come before the lookup below, where area 0 would index -1. Area 3, for example, uses
  // inverts[2] and viewpoint 2.
  if (area == 0) return;
  SelectArea(inverts[area - 1], area - 1);
}

void AreasManager::SelectArea(bool invert, int viewpoint) {
  CheckInversion(invert);
  if (LevelViews* views = Views()) views->SetCameraPosition(viewpoint);
}

// Looks on the rig object itself before its children; null means no rig is set or none carries
// views, and callers then skip the camera change.
LevelViews* AreasManager::Views() const {
  if (!m_cameraOrbit) return nullptr;
  if (auto* views = m_cameraOrbit->GetComponent<LevelViews>()) return views;
  return m_cameraOrbit->GetComponentInChildren<LevelViews>();
}

}  // namespace game

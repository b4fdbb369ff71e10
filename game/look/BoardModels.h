// The game's models, built from primitives: the board's nodes, links and goal ring, the agent,
// each enemy kind with its own silhouette and a facing wedge, doors, items, the sniper's ray, the
// compass arrows, security cameras and the terminal.
//
// Every model faces +z, stands on y = 0 (the board's surface; a node's disc is kNodeTop high, and
// pieces stand on it) and is about one unit across, for a board whose nodes are 2 units apart.
// Parts drawn in the renderer's colour carry the piece's role; accents keep their own colour.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/MeshData.h"

namespace engine {
class MeshLibrary;
}  // namespace engine

namespace game {

// Height of a node disc's top face, where pieces stand.
constexpr float kNodeTop = 0.14f;

engine::MeshData BuildNodeModel();
// A bar from z = 0 to z = 1: scaled along z to the distance it spans.
engine::MeshData BuildLinkModel();
engine::MeshData BuildGoalModel();
engine::MeshData BuildAgentModel();
engine::MeshData BuildGuardModel();
engine::MeshData BuildWalkerModel();
engine::MeshData BuildSpinnerModel();
engine::MeshData BuildInterceptorModel();
engine::MeshData BuildMarksmanModel();
// A crate one unit on each side, about its centre: the presenter scales it to the obstacle.
engine::MeshData BuildCrateModel();
// A plain slab across the link, standing on the board; the key and lock doors add their emblem.
engine::MeshData BuildDoorModel();
engine::MeshData BuildKeyDoorModel();
engine::MeshData BuildLockDoorModel();
// The two posts a door slides between; they stay when the door is open.
engine::MeshData BuildDoorFrameModel();
// What an open door leaves on the floor between its posts: its footprint outlined.
engine::MeshData BuildDoorSillModel();
engine::MeshData BuildKeyModel();
engine::MeshData BuildBriefcaseModel();
engine::MeshData BuildLockpickModel();
engine::MeshData BuildTimerModel();
engine::MeshData BuildRifleModel();
// A beam one node spacing long, from z = 0 to z = 2: scaled along z to the nodes it reaches.
engine::MeshData BuildSniperRayModel();
engine::MeshData BuildCompassArrowModel();
engine::MeshData BuildSecurityCameraModel();
// A cone from its apex at the origin to a disc of radius 0.5 at z = 1: a camera's field of view.
engine::MeshData BuildViewConeModel();
engine::MeshData BuildTerminalModel();
engine::MeshData BuildHintMarkerModel();
// The dialogue's ghost, who walks in front of the board and tells the hero a tip: a hooded shape
// floating over the floor on a scalloped hem, with two eyes on its front.
engine::MeshData BuildGhostModel();
// Danger on the board, lying round a node on the board's surface: a node an enemy watches, and a
// node a security camera watches; and the marksman's line, dashes from z = 0 to z = 1.
engine::MeshData BuildDangerMarkModel();
engine::MeshData BuildCameraEyeMarkModel();
engine::MeshData BuildDangerLineModel();
// The rifle's target of button `number` (1 to 3), lying round its node outside the danger marks:
// a triangle, a square and a diamond, so the three tell apart by shape as well as by number.
engine::MeshData BuildSniperMarkModel(int number);

// Puts every model above into the renderer's library under its name ("Agent", "Node", ...), so a
// mesh renderer naming it draws it; done once at start by whoever shows the game.
void AddBoardModels(engine::MeshLibrary& library);
// The names AddBoardModels adds, in the order it adds them.
const std::vector<std::string_view>& ModelNames();
// The model of the name, as the library builds it; none for a name that is not a board model.
std::optional<engine::MeshData> BuildBoardModel(std::string_view name);

}  // namespace game

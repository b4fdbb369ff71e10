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

// Height of a node disc's top face, where pieces stand.
constexpr float kNodeTop = 0.14f;

MeshData BuildNodeModel();
// A bar from z = 0 to z = 1: scaled along z to the distance it spans.
MeshData BuildLinkModel();
MeshData BuildGoalModel();
MeshData BuildAgentModel();
MeshData BuildGuardModel();
MeshData BuildWalkerModel();
MeshData BuildSpinnerModel();
MeshData BuildInterceptorModel();
MeshData BuildMarksmanModel();
// A plain slab across the link, standing on the board; the key and lock doors add their emblem.
MeshData BuildDoorModel();
MeshData BuildKeyDoorModel();
MeshData BuildLockDoorModel();
// The two posts a door slides between; they stay when the door is open.
MeshData BuildDoorFrameModel();
MeshData BuildKeyModel();
MeshData BuildBriefcaseModel();
MeshData BuildLockpickModel();
MeshData BuildTimerModel();
MeshData BuildRifleModel();
// A beam one node spacing long, from z = 0 to z = 2: scaled along z to the nodes it reaches.
MeshData BuildSniperRayModel();
MeshData BuildCompassArrowModel();
MeshData BuildSecurityCameraModel();
// A cone from its apex at the origin to a disc of radius 0.5 at z = 1: a camera's field of view.
MeshData BuildViewConeModel();
MeshData BuildTerminalModel();
MeshData BuildHintMarkerModel();

// A unit primitive by name: "Box", "Plane", "Disc", "Cylinder", "Cone", "Sphere", "Capsule",
// "Torus" (a 1 x 1 box, a 1 x 1 plane, shapes 1 unit across; the capsule 2 units tall).
std::optional<MeshData> BuildPrimitive(std::string_view name);
// A model or primitive by name ("Agent", "Node", "Box", ...); none for an unknown name.
std::optional<MeshData> BuildModel(std::string_view name);
// Every name BuildModel knows, models first.
const std::vector<std::string_view>& ModelNames();

}  // namespace engine

// The camera rig's objects: each viewpoint carries its level entry's tilt, turn and frame (or a
// view of the whole board at the level's tilt when the level names none); the game places them for
// the screen it runs on.
#include "tools/levelc/CameraRigScene.h"

#include <algorithm>
#include <string>

#include "game/board/Board.h"

namespace levelc {
namespace {

using Json = nlohmann::ordered_json;

// Also the offset of the top view's id: the area views take firstView to firstView + 4 and the top
// view firstView + 5.
constexpr int kAreaViews = 5;
// Fixed for the top view, whatever the level's tilt or its entry says; the entry can still set the
// turn and the frame.
constexpr float kTopTilt = 90;

float ColumnX(GridPoint point) { return static_cast<float>(point.column * game::Board::spacing); }
float RowZ(GridPoint point) { return static_cast<float>(point.row * game::Board::spacing); }

// The path and the component are left out when empty, so a plain object reference carries the id
// alone.
Json Ref(int id, const std::string& component, const std::string& path = "") {
  Json ref{{"object", id}};
  if (!path.empty()) ref["path"] = path;
  if (!component.empty()) ref["component"] = component;
  return ref;
}

// The first entry with this number wins, and null means the level names none. The pointer leads
// into level.viewpoints, so it holds only while that list is unchanged.
const ViewpointEntry* EntryFor(const LevelSource& level, int area) {
  for (const ViewpointEntry& entry : level.viewpoints) {
    if (entry.area == area) return &entry;
  }
  return nullptr;
}

// The Viewpoint's fields for area 1 to 5, or 0 for the top view.
Json ViewpointFields(const LevelSource& level, int area) {
  const ViewpointEntry* entry = EntryFor(level, area);
  // An area's own tilt comes first and the level's tilt is the fallback, both for a missing entry
  // and for an entry without a tilt. With a level tilt of 60, an entry for area 2 that sets only a
  // frame gives 60.
  const float tilt = area == 0 ? kTopTilt : (entry != nullptr && entry->tilt ? *entry->tilt : level.viewTilt);
  Json fields{{"tilt", tilt}, {"turn", entry != nullptr ? entry->turn : 0.0f}, {"zoom", level.viewZoom}};
  if (entry == nullptr || entry->wholeBoard) return fields;
  fields["wholeBoard"] = false;
  // The frame's corners may be given in any order, so each axis is sorted by itself: (3,1) and
  // (1,4) become columns 1 to 3 and rows 1 to 4.
  fields["frameMin"] = Json::array({std::min(ColumnX(entry->frameFrom), ColumnX(entry->frameTo)),
                                    std::min(RowZ(entry->frameFrom), RowZ(entry->frameTo))});
  fields["frameMax"] = Json::array({std::max(ColumnX(entry->frameFrom), ColumnX(entry->frameTo)),
                                    std::max(RowZ(entry->frameFrom), RowZ(entry->frameTo))});
  return fields;
}

// The pieces of the HUD that stand on the screen for the whole level.
Json HudRects(const CameraRigIds& ids) {
  return Json::array({Ref(ids.hud, "RectTransform", "HudCanvas/TopBar"),
                      Ref(ids.hud, "RectTransform", "HudCanvas/PauseButton"),
                      Ref(ids.hud, "RectTransform", "HudCanvas/PageButtonRoom"),
                      Ref(ids.taskPanel, "RectTransform", "Panel"), Ref(ids.hintButton, "RectTransform", "Hint"),
                      Ref(ids.joystick, "RectTransform", "Joystick")});
}

}  // namespace

// Finds the middle of the nodes, hangs the camera under a pivot there and starts every viewpoint
// from the camera's own place. The level needs at least one node, and the camera must carry a
// position of three numbers and a rotation.
Json CameraRigScene::Objects(const LevelSource& level, const CameraRigIds& ids, Json camera) {
  // The bounds start at a real node instead of zero, so a board whose nodes begin at column 2 is
  // not stretched to the origin.
  float minX = ColumnX(level.nodes.front().at), maxX = minX;
  float minZ = RowZ(level.nodes.front().at), maxZ = minZ;
  for (const GridNode& node : level.nodes) {
    minX = std::min(minX, ColumnX(node.at));
    maxX = std::max(maxX, ColumnX(node.at));
    minZ = std::min(minZ, RowZ(node.at));
    maxZ = std::max(maxZ, RowZ(node.at));
  }
  const float centreX = (minX + maxX) / 2;
  const float centreZ = (minZ + maxZ) / 2;
  Json objects = Json::array();
  Json views = Json::array();
  for (int i = 0; i < kAreaViews; ++i) views.push_back(Ref(ids.firstView + i, ""));
  // The framing comes first: the controller glides towards viewpoints placed for this frame.
  objects.push_back(
      Json{{"id", ids.rig},
           {"name", "CameraRig"},
           {"components",
            Json::array({Json{{"type", "BoardFraming"},
                              {"fields", {{"rig", Ref(ids.rig, "MyCameraController")}, {"hudRects", HudRects(ids)}}}},
                         Json{{"type", "MyCameraController"},
                              {"fields",
                               {{"target", Ref(ids.pivot, "")},
                                {"mainObjectCamera", Ref(ids.camera, "")},
                                {"newViews", views},
                                {"topView", Ref(ids.firstView + kAreaViews, "")}}}}})}});
  objects.push_back(Json{{"id", ids.pivot}, {"name", "CameraPivot"}, {"parent", ids.rig}, {"position", Json::array({centreX, 0, centreZ})}});
  // A reference into the camera, so the local position must be worked out before the lines below
  // change it: adding a key to an ordered_json object may move its members, and the position
  // itself is replaced.
  const Json& world = camera["position"];
  // The pivot stands at height 0, so only x and z shift. A camera at world x 5 over a board
  // centred at x 3 gets a local x of 2.
  const Json local = Json::array({world[0].get<float>() - centreX, world[1].get<float>(), world[2].get<float>() - centreZ});
  camera["parent"] = ids.pivot;
  camera["position"] = local;
  // Copied before the camera is moved into the list, because the viewpoints below need the same
  // rotation.
  const Json rotation = camera["rotation"];
  objects.push_back(std::move(camera));
  // The loop runs one past the area views: 6 stands for the top view, whose id becomes firstView +
  // 5, the one the controller's topView names. ViewpointFields knows the top view as 0, hence the
  // change of number in the call.
  for (int area = 1; area <= kAreaViews + 1; ++area) {
    const bool top = area > kAreaViews;
    objects.push_back(Json{{"id", ids.firstView + area - 1},
                           {"name", top ? std::string("TopView") : "AreaView" + std::to_string(area)},
                           {"parent", ids.pivot},
                           {"position", local},
                           {"rotation", rotation},
                           {"components", Json::array({Json{{"type", "Viewpoint"},
                                                            {"fields", ViewpointFields(level, top ? 0 : area)}}})}});
  }
  Json relay = Json::array({Json{{"object", ""},
                                 {"component", "JoystickRelay"},
                                 {"field", "levelCamera"},
                                 {"value", Ref(ids.rig, "MyCameraController")}}});
  // The turntable belongs to the rifle, so the relay names it only in a level with one.
  if (!level.rifles.empty()) {
    relay.push_back(Json{{"object", ""},
                         {"component", "JoystickRelay"},
                         {"field", "turntable"},
                         {"value", Ref(ids.sniperView, "CameraOrbit")}});
  }
  objects.push_back(
      Json{{"id", ids.joystick}, {"instance", "CameraJoystick"}, {"name", "CameraJoystick"}, {"overrides", relay}});
  return objects;
}

}  // namespace levelc

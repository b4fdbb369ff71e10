// The terminal's and the areas' objects and fields in a level's scene.
#include "tools/levelc/AidsScene.h"

#include <cstdlib>
#include <string>

#include "game/aids/AreasManager.h"
#include "game/board/Board.h"

namespace levelc {
// Named rather than anonymous: the compiler's sources are built as one unit, where anonymous
// helpers of different files would meet.
namespace aidsscene {

using Json = nlohmann::ordered_json;

// The panel is a screen overlay; its root stands off the board with the minigames' other panels.
constexpr float kTerminalPanelX = 100;
// The area boxes are one unit tall, standing on the floor, so their lower corners lie on it.
constexpr float kAreaHeight = 1;

Json ObjectRef(int id) { return Json{{"object", id}}; }
Json ComponentRef(int id, const std::string& type) { return Json{{"object", id}, {"component", type}}; }
// The minigame's settings go to the panel's QuestButtonPC component one field at a time. The value
// is any JSON, since AddTerminalObjects passes a number, a component reference and arrays.
Json PanelField(const std::string& field, Json value) {
  return Json{{"object", ""}, {"component", "QuestButtonPC"}, {"field", field}, {"value", std::move(value)}};
}
// Switches a button of the panel's template off instead of removing it: the template has a fixed
// set of buttons, and a level may use fewer.
Json Hidden(const std::string& path) { return Json{{"object", path}, {"property", "active"}, {"value", false}}; }

// Node 0 lies at world 0 and node n at n spacings. Columns become x and rows become z throughout
// this scene.
float GridToWorld(int gridIndex) { return static_cast<float>(gridIndex * game::Board::spacing); }

}  // namespace aidsscene

using namespace aidsscene;

void AidsScene::AddTerminalFields(const LevelSource& level, const AidsSceneRefs& refs, Json& fields) {
  if (!level.terminal) return;
  // Calling an empty std::function throws, so the caller must set refs.nodeRef for a level with a
  // terminal.
  fields["myTerminalNode"] = refs.nodeRef(level.terminal->at);
  // The same fixed id that AddTerminalObjects gives the panel; both methods must run for one
  // level, or this reference names no object.
  fields["myTerminalPrefab"] = ObjectRef(kTerminalPanelId);
  fields["terminalEnabled"] = true;
}

void AidsScene::AddTerminalObjects(const LevelSource& level, const AidsSceneRefs& refs, Json& objects) {
  if (!level.terminal) return;
  const TerminalEntry& terminal = *level.terminal;
  objects.push_back(Json{{"id", kTerminalModelId},
                         {"instance", "Terminal"},
                         {"name", "Terminal"},
                         {"position", Json::array({GridToWorld(terminal.at.column), 0, GridToWorld(terminal.at.row)})}});
  Json targets = Json::array();
  Json keys = Json::array();
  Json overrides = Json::array();
  // The first buttons up to the level's count are listed for the minigame and the rest are hidden.
  // With 4 targets, Target1 to Target4 are listed while Target5 and Target6 get an override that
  // turns them off. A count above kPanelTargets would make mainNumbers below longer than the
  // button list.
  for (int i = 0; i < kPanelTargets; ++i) {
    const std::string path = "Border/Panel/Targets/Target" + std::to_string(i + 1);
    if (i < terminal.targets)
      targets.push_back(Json{{"object", kTerminalPanelId}, {"path", path}, {"component", "Button"}});
    else
      overrides.push_back(Hidden(path));
  }
  for (int i = 0; i < kPanelKeys; ++i) {
    const std::string path = "Border/Panel/Key" + std::to_string(i + 1);
    if (i < terminal.keys)
      keys.push_back(Json{{"object", kTerminalPanelId}, {"path", path}, {"component", "Button"}});
    else
      overrides.push_back(Hidden(path));
  }
  overrides.push_back(PanelField("myBoard", ComponentRef(refs.board, "Board")));
  overrides.push_back(PanelField("randomButtons", targets));
  overrides.push_back(PanelField("selectableButtons", keys));
  // One zero per listed button, so the numbers and the buttons have equal lengths. The parentheses
  // matter: braces would build a list of two elements instead of a size and a fill value.
  overrides.push_back(PanelField("mainNumbers", Json(std::vector<int>(static_cast<size_t>(terminal.targets), 0))));
  overrides.push_back(PanelField("selectableNumbers", Json(std::vector<int>(static_cast<size_t>(terminal.keys), 0))));
  overrides.push_back(PanelField("timer", terminal.seconds));
  objects.push_back(Json{{"id", kTerminalPanelId},
                         {"instance", "TerminalPanel"},
                         {"name", "TerminalPanel"},
                         {"position", Json::array({kTerminalPanelX, 0, 0})},
                         {"overrides", overrides}});
}

Json AidsScene::AreasManagerFields(const LevelSource& level, const AidsSceneRefs& refs) {
  // Indexed by the area's view, 0 to 4: an area written as 2 in the source has view 1 and sets
  // controlsInvertTwo. Several boxes of one view write the same key, which leaves one field.
  static const char* const kInvertFields[] = {"controlsInvertOne", "controlsInvertTwo", "controlsInvertThree",
                                              "controlsInvertFour", "controlsInvertFive"};
  Json fields = Json::object();
  // Without areas the manager gets an empty object, so not even its partners are named.
  if (level.areas.empty()) return fields;
  for (const AreaEntry& area : level.areas) {
    if (area.invert) fields[kInvertFields[area.view]] = true;
  }
  fields["m_board"] = ComponentRef(refs.board, "Board");
  fields["m_cameraOrbit"] = ObjectRef(refs.levelCamera);
  fields["m_playerInput"] = ComponentRef(refs.agent, "PlayerInput");
  return fields;
}

void AidsScene::AddAreaObjects(const LevelSource& level, const AidsSceneRefs& refs, Json& objects) {
  for (size_t i = 0; i < level.areas.size(); ++i) {
    const AreaEntry& area = level.areas[i];
    // Centred between the corners, so that its lower corners fall exactly on the node grid.
    const float centreX = (GridToWorld(area.from.column) + GridToWorld(area.to.column)) / 2;
    const float centreZ = (GridToWorld(area.from.row) + GridToWorld(area.to.row)) / 2;
    // The corners may be given in either order, hence the absolute value. Columns 1 and 3 give a
    // width of two spacings, centred on column 2.
    const float sizeX = static_cast<float>(std::abs(area.to.column - area.from.column) * game::Board::spacing);
    const float sizeZ = static_cast<float>(std::abs(area.to.row - area.from.row) * game::Board::spacing);
    const Json box{{"type", "BoxCollider"},
                   {"fields", {{"isTrigger", true}, {"size", Json::array({sizeX, kAreaHeight, sizeZ})}}}};
    // Ids and names follow the order of the entries, while the tag follows the viewpoint, so two
    // boxes of one area differ in name but share a tag. The caller must keep one id free per area
    // from refs.firstArea on. The height is halved because a box is centred on its position.
    objects.push_back(Json{{"id", refs.firstArea + static_cast<int>(i)},
                           {"name", "Area" + std::to_string(i + 1)},
                           {"tag", game::AreasManager::kAreaTags[area.view]},
                           {"position", Json::array({centreX, kAreaHeight / 2, centreZ})},
                           {"components", Json::array({box, Json{{"type", "Areas"}}})}});
  }
}

}  // namespace levelc

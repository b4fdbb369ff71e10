// Writes a level's scene: the board and its managers, then one template instance per node, piece,
// door and item, in the order the game needs its partners ready.
#include "tools/levelc/LevelScene.h"

#include "tools/levelc/AidsScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/math/MathUtil.h"
#include "game/board/Board.h"
#include "game/keys/PreferenceKeys.h"
#include "tools/levelc/CameraRigScene.h"
#include "tools/levelc/DialogueObjects.h"

namespace levelc {
namespace {

using Json = nlohmann::ordered_json;

// Ids of the objects every level has.
constexpr int kBoardId = 1;
constexpr int kAreasId = 2;
constexpr int kHintsId = 3;
constexpr int kTasksId = 4;
constexpr int kCameraId = 5;
constexpr int kAgentId = 6;
constexpr int kGameManagerId = 7;
constexpr int kLockCameraId = 8;
constexpr int kSniperPanelId = 9;
constexpr int kHudId = 10;
constexpr int kLoadingScreenId = 11;
constexpr int kMusicPlayerId = 12;
constexpr int kTaskPanelId = 20;
constexpr int kHintMarkerId = 21;
constexpr int kHintButtonId = 22;
constexpr int kLevelUnlockId = 23;
constexpr int kTutorialId = 24;
// 30 and 31 are the terminal's model and panel (AidsScene).
// The level camera's rig: the rig, its pivot, the camera, five area viewpoints and the top view,
// and the joystick; the framing keeps the HUD's standing pieces clear.
constexpr CameraRigIds kCameraRigIds{.rig = 40,
                                     .pivot = 41,
                                     .camera = kCameraId,
                                     .firstView = 42,
                                     .joystick = 48,
                                     .sniperView = 49,
                                     .hud = kHudId,
                                     .taskPanel = kTaskPanelId,
                                     .hintButton = kHintButtonId};
// Each kind of piece takes a block of ids of its own, starting at its usual hundred (a node at
// 100, a crate at 1000, ...) or, when the kinds before it fill that, at the next free hundred:
// small levels keep the ids they always had, and no board is too big for unique ids.
struct IdBlocks {
  int nodes = 0;
  int obstacles = 0;
  int enemies = 0;
  int doors = 0;
  int keys = 0;
  int cases = 0;
  int timers = 0;
  int lockpicks = 0;
  int cameras = 0;
  int lockDoors = 0;
  int lockPanels = 0;
  int snipers = 0;
  int rifles = 0;
  int areas = 0;

  explicit IdBlocks(const LevelSource& level) {
    int next = 0;
    const auto take = [&next](int usualStart, size_t count) {
      const int start = next <= usualStart ? usualStart : (next + 99) / 100 * 100;
      next = start + static_cast<int>(count);
      return start;
    };
    nodes = take(100, level.nodes.size());
    obstacles = take(1000, level.obstacles.size());
    enemies = take(1100, level.enemies.size());
    doors = take(1200, level.doors.size());
    keys = take(1300, level.keys.size());
    cases = take(1400, level.briefcases.size());
    timers = take(1500, level.timers.size());
    lockpicks = take(1600, level.lockpicks.size());
    cameras = take(1700, level.cameras.size());
    lockDoors = take(1800, level.locks.size());
    lockPanels = take(1850, level.locks.size());
    snipers = take(1900, level.snipers.size());
    rifles = take(2000, level.rifles.size());
    areas = take(2100, level.areas.size());
  }
};

// The minigame panels stand far off the board, with the lock camera looking at them from the near
// side; only one lock panel is ever open, so both share the place and the camera.
constexpr float kPanelX = 100;
constexpr float kLockCameraZ = -10;
constexpr size_t kSniperButtons = 3;  // the buttons of the SniperPanel template

// The level camera frames the board for a portrait screen (360 x 640) with this field of view.
constexpr float kFieldOfView = 45;
constexpr float kPortraitAspect = 9.0f / 16.0f;
constexpr float kFrameMargin = 1.4f;  // world units kept clear round the outermost nodes
using engine::kPi;

// The task panel's width and its lines, in the panel's reference pixels (data/templates/TaskPanel).
constexpr float kTaskPanelWidth = 216;
constexpr float kTaskLineStep = 40;
constexpr float kTaskLineMargin = 6;
// The hint marker floats this high over the nodes it shows.
constexpr float kHintMarkerHeight = 0.6f;
// The level whose win is the first chapter's, which earns a bonus hint.
constexpr std::string_view kFirstChapterLastLevel = game::kLevelKeys[game::kLevelsPerChapter[0] - 1];

// Enemies turn toward a spinner's heading within one frame at any frame rate up to 60.
constexpr float kSpinnerRotationSpeed = 60;
// A turn in the local frame: +x is the piece's right, as its sensor offsets are.

float WorldX(GridPoint point) { return static_cast<float>(point.column * game::Board::spacing); }
// Columns run along x and rows along z, so the board lies flat and Position leaves the height at
// 0.
float WorldZ(GridPoint point) { return static_cast<float>(point.row * game::Board::spacing); }
Json Position(GridPoint point) { return Json::array({WorldX(point), 0, WorldZ(point)}); }

// Degrees about the vertical, growing clockwise. CameraPostObject works out its headings on the
// same scale, so a quarter turn means the same for cameras and pieces.
float Yaw(Facing facing) {
  switch (facing) {
    case Facing::Up:
      return 0;
    case Facing::Right:
      return 90;
    case Facing::Down:
      return 180;
    // Left leaves the switch for the final return, which gives the function a value on every path.
    case Facing::Left:
      break;
  }
  return 270;
}

// Nodes are named by grid place, so column 2, row 3 gives "Node_2_3". The other pieces are named
// by their place in the level's lists, counted from 1.
std::string NodeName(GridPoint point) {
  return "Node_" + std::to_string(point.column) + "_" + std::to_string(point.row);
}

class Writer {
 public:
  explicit Writer(const LevelSource& level) : m_level(level), m_ids(level) {}

  Json Build() {
    Json objects = Json::array();
    objects.push_back(BoardObject());
    for (size_t i = 0; i < m_level.nodes.size(); ++i) objects.push_back(NodeObject(i));
    for (size_t i = 0; i < m_level.obstacles.size(); ++i) objects.push_back(ObstacleObject(i));
    // The hints and areas managers come before the agent, which tells them its node at once.
    objects.push_back(Plain(kAreasId, "AreasManager", "AreasManager", AidsScene::AreasManagerFields(m_level, AidsRefs())));
    AidsScene::AddAreaObjects(m_level, AidsRefs(), objects);
    objects.push_back(Plain(kHintsId, "Hints", "Hints", HintsFields()));
    objects.push_back(Plain(kTasksId, "Tasks", "Tasks", TasksFields()));
    AddTaskAndHintObjects(objects);
    for (Json& rigObject : CameraRigScene::Objects(m_level, kCameraRigIds, CameraObject())) objects.push_back(std::move(rigObject));
    objects.push_back(AgentObject());
    for (size_t i = 0; i < m_level.enemies.size(); ++i) objects.push_back(EnemyObject(i));
    for (size_t i = 0; i < m_level.doors.size(); ++i) objects.push_back(DoorObject(i));
    for (size_t i = 0; i < m_level.keys.size(); ++i) {
      objects.push_back(ItemObject(m_ids.keys + static_cast<int>(i), "Key", m_level.keys[i].at, i));
    }
    for (size_t i = 0; i < m_level.briefcases.size(); ++i) {
      objects.push_back(ItemObject(m_ids.cases + static_cast<int>(i), "Briefcase", m_level.briefcases[i], i));
    }
    for (size_t i = 0; i < m_level.timers.size(); ++i) {
      objects.push_back(ItemObject(m_ids.timers + static_cast<int>(i), "Timer", m_level.timers[i], i));
    }
    for (size_t i = 0; i < m_level.lockpicks.size(); ++i) {
      objects.push_back(
          ItemObject(m_ids.lockpicks + static_cast<int>(i), "Lockpick", m_level.lockpicks[i], i));
    }
    for (size_t i = 0; i < m_level.cameras.size(); ++i) objects.push_back(CameraPostObject(i));
    AddLockObjects(objects);
    AddSniperObjects(objects);
    AidsScene::AddTerminalObjects(m_level, AidsRefs(), objects);
    objects.push_back(GameManagerObject());
    objects.push_back(HudObject());
    // After the HUD, so its panel takes the keyboard's selection from the HUD's first button.
    if (m_level.tutorial) objects.push_back(TutorialObject());
    objects.push_back(
        Json{{"id", kLoadingScreenId}, {"instance", "LoadingScreen"}, {"name", "LoadingScreen"}});
    objects.push_back(Json{{"id", kMusicPlayerId}, {"instance", "MusicPlayer"}, {"name", "MusicPlayer"}});
    AddDialogueObjects(m_level, objects);
    return Json{{"format", 1}, {"objects", objects}};
  }

 private:
  // Points at a whole object, for fields that take a model, panel or camera. ComponentRef points
  // at one component on the object instead.
  static Json ObjectRef(int id) { return Json{{"object", id}}; }
  static Json ComponentRef(int id, const std::string& type) {
    return Json{{"object", id}, {"component", type}};
  }
  // One call in an event list: the component to call and the name of the operation on it. The
  // lists built from these keep the order in which the calls are pushed.
  static Json Binding(Json target, const std::string& operation) {
    return Json{{"target", std::move(target)}, {"operation", operation}};
  }
  // Sets one field of a component on a template instance. Overrides aimed at a named child, such
  // as "Green" or "Slab", are spelled out where they are used, because this helper takes no child
  // name.
  static Json Override(const std::string& component, const std::string& field, Json value) {
    return Json{{"object", ""}, {"component", component}, {"field", field}, {"value", std::move(value)}};
  }
  static Json Plain(int id, const std::string& name, const std::string& type, Json fields) {
    Json component{{"type", type}};
    // The hints and areas managers pass an empty object, so their component is written with its
    // type alone.
    if (!fields.empty()) component["fields"] = std::move(fields);
    // Json::array makes a list of one. Plain braces round a single Json value may copy that value
    // instead of wrapping it, depending on the compiler.
    return Json{{"id", id}, {"name", name}, {"components", Json::array({component})}};
  }

  AidsSceneRefs AidsRefs() const {
    return {kBoardId, kCameraRigIds.rig, kAgentId, m_ids.areas, [this](GridPoint point) { return NodeRef(point); }};
  }

  int NodeId(GridPoint point) const {
    const int index = m_level.NodeIndexAt(point);
    return index < 0 ? 0 : m_ids.nodes + index;  // the parser lets no reference to a missing node through
  }
  Json NodeRef(GridPoint point) const { return ComponentRef(NodeId(point), "Node"); }
  Json NodeRefOrNull(const std::optional<GridPoint>& point) const {
    if (!point || m_level.NodeAt(*point) == nullptr) return nullptr;
    return NodeRef(*point);
  }

  Json BoardObject() const {
    // The board's clips in the order it plays them by: pickup, doors opening, doors closing, alert.
    Json fields{{"myAudioSource", ComponentRef(kBoardId, "AudioSource")},
                {"myAudioClips",
                 Json::array({"sounds/pickup", "sounds/door-open", "sounds/door-close", "sounds/alert", "sounds/camera-alarm"})},
                {"myMainCamera", ObjectRef(kCameraId)},
                {"goalPrefab", Json{{"template", "Goal"}}},
                {"myHints", ComponentRef(kHintsId, "Hints")},
                {"m_AreasManager", ComponentRef(kAreasId, "AreasManager")}};
    AddKeyFields(fields);
    AddHudNoticeFields(fields);
    static const char* const kCaseNodes[] = {"caseNodeOne", "caseNodeTwo", "caseNodeThree"};
    static const char* const kCaseModels[] = {"myCaseOne", "myCaseTwo", "myCaseThree"};
    for (size_t i = 0; i < m_level.briefcases.size(); ++i) {
      fields[kCaseNodes[i]] = NodeRef(m_level.briefcases[i]);
      fields[kCaseModels[i]] = ObjectRef(m_ids.cases + static_cast<int>(i));
    }
    static const char* const kTimerNodes[] = {"myTimerNodeOne", "myTimerNodeTwo"};
    static const char* const kTimerModels[] = {"myTimerObj", "myTimerObjTwo"};
    static const char* const kTimerFlags[] = {"myTimerEnabled", "myTimerTwoEnabled"};
    for (size_t i = 0; i < m_level.timers.size(); ++i) {
      fields[kTimerNodes[i]] = NodeRef(m_level.timers[i]);
      fields[kTimerModels[i]] = ObjectRef(m_ids.timers + static_cast<int>(i));
      fields[kTimerFlags[i]] = true;
    }
    static const char* const kCameras[] = {"myEnemyCamera", "myEnemyCameraTwo"};
    for (size_t i = 0; i < m_level.cameras.size(); ++i) {
      fields[kCameras[i]] = ComponentRef(m_ids.cameras + static_cast<int>(i), "EnemyCamera");
    }
    if (!m_level.lockpicks.empty()) {
      Json nodes = Json::array();
      for (GridPoint point : m_level.lockpicks) nodes.push_back(NodeRef(point));
      fields["addLockpicksNodes"] = nodes;
    }
    AddLockFields(fields);
    AddRifleFields(fields);
    AidsScene::AddTerminalFields(m_level, AidsRefs(), fields);
    Json board{{"id", kBoardId}, {"name", "Board"}, {"tag", "Level"}};
    board["components"] =
        Json::array({Json{{"type", "Board"}, {"fields", fields}}, Json{{"type", "AudioSource"}}});
    return board;
  }

  void AddKeyFields(Json& fields) const {
    for (const KeyEntry& key : m_level.keys) {
      const bool first = key.group == 1;
      const int keyId = m_ids.keys + static_cast<int>(&key - m_level.keys.data());
      fields[first ? "nodeKeyDoorOne" : "nodeKeyDoorTwo"] = NodeRef(key.at);
      fields[first ? "keyOne" : "keyTwo"] = ComponentRef(keyId, "Animator");
      Json doors = Json::array();
      for (size_t i = 0; i < m_level.doors.size(); ++i) {
        if (m_level.doors[i].group == key.group)
          doors.push_back(ComponentRef(m_ids.doors + static_cast<int>(i), "DoorAnimation"));
      }
      fields[first ? "doorsKeyOne" : "doorsKeyTwo"] = doors;
    }
  }

  void AddLockFields(Json& fields) const {
    static const char* const kLockNodes[] = {"myQTENodeOne", "myQTENodeTwo"};
    static const char* const kLockDoors[] = {"myDoorQTEOne", "myDoorQTETwo"};
    static const char* const kLockPanels[] = {"myLockPrefab", "myLockPrefabTwo"};
    for (size_t i = 0; i < m_level.locks.size(); ++i) {
      fields[kLockNodes[i]] = NodeRef(m_level.locks[i].at);
      fields[kLockDoors[i]] = ComponentRef(m_ids.lockDoors + static_cast<int>(i), "DoorAnimation");
      fields[kLockPanels[i]] = ObjectRef(m_ids.lockPanels + static_cast<int>(i));
    }
    // The lock panels and the terminal's panel show through the one minigame camera.
    if (!m_level.locks.empty() || m_level.terminal) fields["myQTECamera"] = ObjectRef(kLockCameraId);
  }

  // Every rifle node is a sniper node: the first arrival there opens the sniper panel.
  void AddRifleFields(Json& fields) const {
    static const char* const kRifleNodes[] = {"sniperRifleOneNode", "sniperRifleTwoNode",
                                              "sniperRifleThreeNode"};
    static const char* const kRifleModels[] = {"sniperRifleOne", "sniperRifleTwo", "sniperRifleThree"};
    if (m_level.rifles.empty()) return;
    Json nodes = Json::array();
    for (size_t i = 0; i < m_level.rifles.size(); ++i) {
      nodes.push_back(NodeRef(m_level.rifles[i]));
      fields[kRifleNodes[i]] = NodeRef(m_level.rifles[i]);
      fields[kRifleModels[i]] = ObjectRef(m_ids.rifles + static_cast<int>(i));
    }
    fields["isSniperNodes"] = nodes;
    fields["sniperUI"] = ObjectRef(kSniperPanelId);
  }

  // Each lock: its door on the link, its panel with the minigame; one lock camera for both panels.
  void AddLockObjects(Json& objects) const {
    for (size_t i = 0; i < m_level.locks.size(); ++i) {
      const LockEntry& lock = m_level.locks[i];
      objects.push_back(DoorBetween(m_ids.lockDoors + static_cast<int>(i), "LockDoor" + std::to_string(i + 1),
                                    lock.at, lock.across, Json::array()));
      // The panel hands the view back to the level camera when it closes.
      const Json overrides = Json::array({Json{{"object", "Green"},
                                               {"component", "TrigGreen"},
                                               {"field", "myBoard"},
                                               {"value", ComponentRef(kBoardId, "Board")}},
                                          Json{{"object", "Green"},
                                               {"component", "TrigGreen"},
                                               {"field", "cameraScene"},
                                               {"value", ObjectRef(kCameraId)}},
                                          Json{{"object", "Green"},
                                               {"component", "TrigGreen"},
                                               {"field", "isSecondDoor"},
                                               {"value", i == 1}}});
      objects.push_back(Json{{"id", m_ids.lockPanels + static_cast<int>(i)},
                             {"instance", "LockPanel"},
                             {"name", "LockPanel" + std::to_string(i + 1)},
                             {"position", Json::array({kPanelX, 0, 0})},
                             {"overrides", overrides}});
    }
    if (m_level.locks.empty() && !m_level.terminal) return;
    objects.push_back(Json{{"id", kLockCameraId},
                           {"instance", "LockCamera"},
                           {"name", "LockCamera"},
                           {"position", Json::array({kPanelX, 0, kLockCameraZ})}});
  }

  // Each marksman on its post facing its line; the rifles on their nodes and the one sniper panel
  // whose buttons shoot at the targets, a button with no target hidden.
  void AddSniperObjects(Json& objects) const {
    for (size_t i = 0; i < m_level.snipers.size(); ++i) {
      const SniperEntry& sniper = m_level.snipers[i];
      Json line = Json::array();
      for (GridPoint point : sniper.line) line.push_back(NodeRef(point));
      const Json overrides =
          Json::array({Override("EnemySniper", "myBoard", ComponentRef(kBoardId, "Board")),
                       Override("EnemySniper", "myGM", ComponentRef(kGameManagerId, "GameManager")),
                       Override("EnemySniper", "myPM", ComponentRef(kAgentId, "PlayerManager")),
                       Override("EnemySniper", "allNodes", line)});
      objects.push_back(Json{{"id", m_ids.snipers + static_cast<int>(i)},
                             {"instance", "Sniper"},
                             {"name", "Sniper" + std::to_string(i + 1)},
                             {"position", Position(sniper.at)},
                             {"rotation", Json::array({0, Yaw(sniper.facing), 0})},
                             {"overrides", overrides}});
    }
    for (size_t i = 0; i < m_level.rifles.size(); ++i) {
      objects.push_back(ItemObject(m_ids.rifles + static_cast<int>(i), "Rifle", m_level.rifles[i], i));
    }
    if (m_level.rifles.empty()) return;
    Json targets = Json::array();
    for (GridPoint point : m_level.targets) targets.push_back(NodeRef(point));
    Json overrides =
        Json::array({Override("SniperAttack", "shootNodes", targets),
                     Override("SniperAttack", "myBoard", ComponentRef(kBoardId, "Board")),
                     Override("SniperAttack", "myPlayerInput", ComponentRef(kAgentId, "PlayerInput"))});
    for (size_t button = m_level.targets.size(); button < kSniperButtons; ++button) {
      overrides.push_back(
          Json{{"object", "Shoot" + std::to_string(button + 1)}, {"property", "active"}, {"value", false}});
    }
    objects.push_back(Json{{"id", kSniperPanelId},
                           {"instance", "SniperPanel"},
                           {"name", "SniperPanel"},
                           {"position", Json::array({kPanelX, 0, 0})},
                           {"overrides", overrides}});
    // The rifle's turntable with its viewpoints; the HUD's joystick turns it too. It stands
    // outside the panel so it starts with the level, before the level camera sets the frame rate.
    objects.push_back(Json{{"id", kCameraRigIds.sniperView},
                           {"instance", "SniperView"},
                           {"name", "SniperView"},
                           {"position", Json::array({kPanelX, 0, 0})},
                           {"overrides", Json::array({Override("CameraOrbit", "target",
                                                               Json{{"object", kSniperPanelId}, {"path", "Turntable"}})})}});
  }

  Json NodeObject(size_t index) const {
    const GridNode& node = m_level.nodes[index];
    Json object{{"id", m_ids.nodes + static_cast<int>(index)},
                {"instance", "BoardNode"},
                {"name", NodeName(node.at)},
                {"position", Position(node.at)}};
    if (m_level.goal && node.at == *m_level.goal) {
      object["overrides"] = Json::array({Override("Node", "isLevelGoal", true)});
    }
    return object;
  }

  // A crate on the gap; its collider is thin along the link it blocks.
  Json ObstacleObject(size_t index) const {
    const GridObstacle& obstacle = m_level.obstacles[index];
    const float x = (WorldX(obstacle.first) + WorldX(obstacle.second)) / 2;
    const float z = (WorldZ(obstacle.first) + WorldZ(obstacle.second)) / 2;
    const bool alongX = obstacle.first.row == obstacle.second.row;
    return Json{{"id", m_ids.obstacles + static_cast<int>(index)},
                {"instance", "Crate"},
                {"name", "Crate" + std::to_string(index + 1)},
                {"position", Json::array({x, 0, z})},
                {"rotation", Json::array({0, alongX ? 0 : 90, 0})}};
  }

  // The task panel's label of a task's kind on its line.
  static std::string TaskLabel(const TaskEntry& task) {
    if (task.kind == "cases") return task.task == 1 ? "CasesOne" : "CasesTwo";
    if (task.kind == "kills") return "Kills";
    if (task.kind == "camera") return "Camera";
    if (task.kind == "lock") return "Lock";
    return "Moves";
  }

  // A label or tick of the task panel: the panel's lines are Task1 to Task3, each with its Tick
  // and one label per kind of task.
  static Json PanelRef(const std::string& path, const std::string& component = "") {
    Json ref{{"object", kTaskPanelId}, {"path", "Panel/" + path}};
    if (!component.empty()) ref["component"] = component;
    return ref;
  }

  Json TasksFields() const {
    Json fields{{"isLevelComplete", true},
                {"myBoard", ComponentRef(kBoardId, "Board")},
                {"prefix", m_level.key},
                {"takeCaseAdditText", PanelRef("Task1/CasesOne")},
                {"allDeathsText", PanelRef("Task1/Kills")},
                {"catchCameraText", PanelRef("Task1/Camera")},
                {"casesText", PanelRef("Task2/CasesTwo")},
                {"firstQTEText", PanelRef("Task2/Lock")},
                {"movesText", PanelRef("Task2/Moves")},
                {"levelText", PanelRef("Task3/Level")},
                {"toggleOne", PanelRef("Task1/Tick", "Toggle")},
                {"toggleTwo", PanelRef("Task2/Tick", "Toggle")},
                {"toggleThree", PanelRef("Task3/Tick", "Toggle")},
                {"myCasesLocalOne", PanelRef("Task1/CasesOne", "LocalizedText")},
                {"myCasesLocalTwo", PanelRef("Task2/CasesTwo", "LocalizedText")},
                {"myMovesLocal", HudRef("HudCanvas/TopBar/MovesText", "LocalizedText")}};
    for (const TaskEntry& task : m_level.tasks) {
      if (task.kind == "cases" && task.task == 1) {
        fields["takeCaseAddit"] = true;
        fields["goalCasesAddit"] = task.goal;
      } else if (task.kind == "cases") {
        fields["takeCase"] = true;
        fields["goalCases"] = task.goal;
      } else if (task.kind == "kills") {
        fields["allDeaths"] = true;
        fields["goalDeaths"] = task.goal;
      } else if (task.kind == "camera") {
        fields["catchCamera"] = true;
      } else if (task.kind == "lock") {
        fields["firstQTE"] = true;
      } else {
        fields["movesCount"] = true;
        fields["goalMovesCount"] = task.goal;
      }
    }
    return fields;
  }

  // The hint's marker, path and button; the marker starts on the agent's node.
  Json HintsFields() const {
    Json path = Json::array();
    for (GridPoint point : m_level.hint) path.push_back(NodeRef(point));
    return Json{{"sphere", ObjectRef(kHintMarkerId)},
                {"hintNodes", path},
                {"buttonHint", Json{{"object", kHintButtonId}, {"path", "Hint"}, {"component", "Button"}}},
                {"buttonHintText",
                 Json{{"object", kHintButtonId}, {"path", "Hint/Label"}, {"component", "LocalizedText"}}}};
  }

  // The panel's line of an optional task the level does not ask for is hidden, tick box and all,
  // and the lines it shows close up from the panel's top, which fits their number; the panel
  // stands in the screen's lower left corner, clear of the board and of the hint button beside it.
  //
  // A task asked in two kinds (a lock and a move budget, say) gets a line twice as tall, its two
  // labels one above the other, so neither is written over the other.
  Json TaskPanelObject() const {
    Json overrides = Json::array();
    float top = -kTaskLineMargin;
    for (int task = 1; task <= 3; ++task) {
      const std::string line = "Panel/Task" + std::to_string(task);
      std::vector<std::string> kinds;
      for (const TaskEntry& entry : m_level.tasks) {
        if (entry.task == task) kinds.push_back(TaskLabel(entry));
      }
      if (task != 3 && kinds.empty()) {
        overrides.push_back(Json{{"object", line}, {"property", "active"}, {"value", false}});
        continue;
      }
      overrides.push_back(Json{{"object", line},
                               {"component", "RectTransform"},
                               {"field", "anchoredPosition"},
                               {"value", Json::array({0, top})}});
      const bool twoKinds = kinds.size() > 1;
      top -= kTaskLineStep * (twoKinds ? 2.0f : 1.0f);
      if (!twoKinds) continue;
      overrides.push_back(Json{{"object", line},
                               {"component", "RectTransform"},
                               {"field", "sizeDelta"},
                               {"value", Json::array({-12, kTaskLineStep * 2 - 2})}});
      for (size_t i = 0; i < 2; ++i) {
        const std::string label = line + "/" + kinds[i];
        const float low = i == 0 ? 0.5f : 0.0f;
        overrides.push_back(Json{{"object", label},
                                 {"component", "RectTransform"},
                                 {"field", "anchorMin"},
                                 {"value", Json::array({0, low})}});
        overrides.push_back(Json{{"object", label},
                                 {"component", "RectTransform"},
                                 {"field", "anchorMax"},
                                 {"value", Json::array({1, low + 0.5f})}});
      }
    }
    overrides.push_back(Json{{"object", "Panel"},
                             {"component", "RectTransform"},
                             {"field", "sizeDelta"},
                             {"value", Json::array({kTaskPanelWidth, kTaskLineMargin - top})}});
    return Json{
        {"id", kTaskPanelId}, {"instance", "TaskPanel"}, {"name", "TaskPanel"}, {"overrides", overrides}};
  }

  // The task panel, the hint's marker and button, and the opening of the following level.
  void AddTaskAndHintObjects(Json& objects) const {
    objects.push_back(TaskPanelObject());
    Json marker = Position(*m_level.agent);
    marker[1] = kHintMarkerHeight;
    objects.push_back(Json{
        {"id", kHintMarkerId}, {"instance", "HintMarker"}, {"name", "HintMarker"}, {"position", marker}});
    const Json press = Json::array({Binding(ComponentRef(kHintsId, "Hints"), "HintStart")});
    objects.push_back(Json{
        {"id", kHintButtonId},
        {"instance", "HintButton"},
        {"name", "HintButton"},
        {"overrides",
         Json::array(
             {Json{{"object", "Hint"}, {"component", "Button"}, {"field", "onClick"}, {"value", press}}})}});
    objects.push_back(Plain(kLevelUnlockId, "LevelUnlock", "LevelUnlock", Json::object()));
    // The HUD brings the level's one event system, which delivers taps, clicks and keys to every
    // button of the interface, the hint button's too.
  }

  // A won level judges and stores its tasks and opens the level after it; winning the first
  // chapter's last level also grants the bonus hint for the chapter.
  Json EndLevelBindings() const {
    Json end = Json::array({Binding(ComponentRef(kTasksId, "Tasks"), "CheckAllTasks"),
                            Binding(ComponentRef(kLevelUnlockId, "LevelUnlock"), "OpenFollowingLevel")});
    if (m_level.key == kFirstChapterLastLevel) {
      Json grant = Binding(ComponentRef(kHintsId, "Hints"), "PlusHintOnce");
      grant["argument"] = static_cast<int>(game::BonusHint::FirstChapterWon);
      end.push_back(grant);
    }
    return end;
  }

  // Looks down at the board's centre from the near side at the level's tilt, far enough back that
  // the nodes and a margin fit a portrait screen both across and in depth.
  Json CameraObject() const {
    // The bounds start from the first node, so the level must have at least one.
    float minX = WorldX(m_level.nodes.front().at), maxX = minX;
    float minZ = WorldZ(m_level.nodes.front().at), maxZ = minZ;
    for (const GridNode& node : m_level.nodes) {
      minX = std::min(minX, WorldX(node.at));
      maxX = std::max(maxX, WorldX(node.at));
      minZ = std::min(minZ, WorldZ(node.at));
      maxZ = std::max(maxZ, WorldZ(node.at));
    }
    const float tilt = m_level.viewTilt * kPi / 180;
    const float halfVertical = kFieldOfView / 2 * kPi / 180;
    // The field of view is vertical, and the aspect applies to tangents, not angles: tan 22.5° is
    // about 0.414, times 0.5625 gives 0.233, or a half angle of about 13.1°.
    const float halfHorizontal = std::atan(std::tan(halfVertical) * kPortraitAspect);
    // These are half extents, so adding the margin once keeps it clear on both sides.
    const float halfWidth = (maxX - minX) / 2 + kFrameMargin;
    const float halfDepth = (maxZ - minZ) / 2 + kFrameMargin;
    // Across, the nearest edge decides; in depth, the board's extent seen at the tilt.
    const float acrossDistance = halfWidth / std::tan(halfHorizontal) + halfDepth * std::cos(tilt);
    // Seen at the tilt, the half depth shrinks by sin(tilt). The near edge is again the tighter
    // one, hence the same added term as across.
    const float depthDistance =
        halfDepth * std::sin(tilt) / std::tan(halfVertical) + halfDepth * std::cos(tilt);
    // The larger distance satisfies both directions. The zoom then divides it, so 2 halves the
    // distance and values above 1 give up some of the fit; it must not be 0.
    const float distance = std::max(acrossDistance, depthDistance) / m_level.viewZoom;
    const float centreX = (minX + maxX) / 2;
    const float centreZ = (minZ + maxZ) / 2;
    // The eye is moved back from the centre along the same tilt that is written as its rotation,
    // which keeps the centre in the middle of the view. At a tilt of 60 and a distance of 10 it
    // stands 8.66 up and 5 towards the near side.
    const float eyeY = distance * std::sin(tilt);
    const float eyeZ = centreZ - distance * std::cos(tilt);
    return Json{
        {"id", kCameraId},
        {"name", "LevelCamera"},
        {"tag", "MainCamera"},
        {"position", Json::array({centreX, std::round(eyeY * 100) / 100, std::round(eyeZ * 100) / 100})},
        {"rotation", Json::array({m_level.viewTilt, 0, 0})}};
  }

  // Each of the agent's moves ends its turn and steps every security camera on to its next node.
  Json AgentObject() const {
    Json agent{{"id", kAgentId},
               {"instance", "Agent"},
               {"name", "Agent"},
               {"position", Position(*m_level.agent)},
               {"rotation", Json::array({0, Yaw(m_level.agentFacing), 0})}};
    // The loss switches the agent's input off and the HUD's pause button with it, so no pause
    // window opens over the caught panel; then the agent falls.
    Json input = Binding(ComponentRef(kAgentId, "PlayerInput"), "InputEnabled");
    input["argument"] = false;
    Json pause = Binding(HudRef("HudCanvas/PauseButton", "Button"), "SetInteractable");
    pause["argument"] = false;
    agent["overrides"] = Json::array(
        {Override("PlayerManager", "deathEvent",
                  Json::array({input, pause, Binding(ComponentRef(kAgentId, "PlayerDeath"), "Die"),
                               Binding(ComponentRef(kAgentId, "FootSteps"), "Death")}))});
    if (m_level.cameras.empty() && m_level.snipers.empty()) return agent;
    // A marksman takes its aim once the board knows the agent's new node, before the enemies' turn.
    Json finished = Json::array();
    for (size_t i = 0; i < m_level.snipers.size(); ++i) {
      finished.push_back(
          Binding(ComponentRef(m_ids.snipers + static_cast<int>(i), "EnemySniper"), "SniperStep"));
    }
    finished.push_back(Binding(ComponentRef(kAgentId, "PlayerManager"), "FinishTurn"));
    for (size_t i = 0; i < m_level.cameras.size(); ++i) {
      finished.push_back(
          Binding(ComponentRef(m_ids.cameras + static_cast<int>(i), "EnemyCamera"), "cameraStep"));
    }
    agent["overrides"].push_back(Override("PlayerMover", "finishMovementEvent", finished));
    return agent;
  }

  // A camera's post with one heading per watched node: the turn about the vertical that faces it.
  Json CameraPostObject(size_t index) const {
    const CameraEntry& camera = m_level.cameras[index];
    Json headings = Json::array();
    Json nodes = Json::array();
    for (GridPoint watched : camera.watched) {
      const float dx = WorldX(watched) - WorldX(camera.at);
      const float dz = WorldZ(watched) - WorldZ(camera.at);
      const float yaw = std::round(std::atan2(dx, dz) * 180 / kPi * 100) / 100;
      headings.push_back(Json::array({0, yaw < 0 ? yaw + 360 : yaw, 0}));
      nodes.push_back(NodeRef(watched));
    }
    const Json overrides = Json::array({Override("EnemyCamera", "m_board", ComponentRef(kBoardId, "Board")),
                                        Override("EnemyCamera", "targets", headings),
                                        Override("EnemyCamera", "targetsNodes", nodes)});
    return Json{{"id", m_ids.cameras + static_cast<int>(index)},
                {"instance", "SecurityCamera"},
                {"name", "SecurityCamera" + std::to_string(index + 1)},
                {"position", Position(camera.at)},
                {"rotation", headings[0]},
                {"overrides", overrides}};
  }

  // The linked neighbour `quarterTurns` quarter turns clockwise from the enemy's facing.
  std::optional<GridPoint> Neighbour(const EnemyEntry& enemy, int quarterTurns) const {
    const GridPoint step = kClockwiseSteps[(ClockwiseIndex(enemy.facing) + quarterTurns) % 4];
    const GridPoint point{enemy.at.column + step.column, enemy.at.row + step.row};
    if (m_level.NodeAt(point) == nullptr || m_level.IsBlocked(enemy.at, point)) return std::nullopt;
    return point;
  }

  Json EnemyObject(size_t index) const {
    const EnemyEntry& enemy = m_level.enemies[index];
    Json overrides = Json::array({Override("EnemyMover", "movementType", enemy.movementType)});
    // The sensor's "left" offset is the piece's +x side, its right hand, and the other way round.
    if (enemy.seesBack) overrides.push_back(Override("EnemySensor", "isTwoNodes", true));
    if (enemy.seesRight) overrides.push_back(Override("EnemySensor", "isLeftStatic", true));
    if (enemy.seesLeft) overrides.push_back(Override("EnemySensor", "isRightStatic", true));
    if (enemy.movementType == "NewSpinner" || enemy.movementType == "NewSpinner360")
      AddSpinnerOverrides(enemy, overrides);
    if (!enemy.skipped.empty()) {
      Json nodes = Json::array();
      for (GridPoint point : enemy.skipped) nodes.push_back(NodeRef(point));
      overrides.push_back(Override("EnemyMover", "localRestrictedNodes", nodes));
    }
    return Json{{"id", m_ids.enemies + static_cast<int>(index)},      {"instance", "Enemy"},
                {"name", "Enemy" + std::to_string(index + 1)},        {"position", Position(enemy.at)},
                {"rotation", Json::array({0, Yaw(enemy.facing), 0})}, {"overrides", overrides}};
  }

  // A new spinner's heading nodes default to its linked neighbours on each side.
  void AddSpinnerOverrides(const EnemyEntry& enemy, Json& overrides) const {
    // A node named in the level wins over the neighbour. The numbers count quarter turns
    // clockwise, so 1 is the right and 3 the left whichever way the enemy faces.
    const std::optional<GridPoint> front = enemy.front ? enemy.front : Neighbour(enemy, 0);
    const std::optional<GridPoint> right = enemy.right ? enemy.right : Neighbour(enemy, 1);
    const std::optional<GridPoint> back = enemy.back ? enemy.back : Neighbour(enemy, 2);
    const std::optional<GridPoint> left = enemy.left ? enemy.left : Neighbour(enemy, 3);
    overrides.push_back(Override("EnemySensor", "isNewSpinner", true));
    overrides.push_back(Override("EnemyMover", "RotationSpeed", kSpinnerRotationSpeed));
    // All four nodes are written even when there is none on that side; the missing ones become
    // null.
    overrides.push_back(Override("EnemyMover", "nodeFront", NodeRefOrNull(front)));
    overrides.push_back(Override("EnemyMover", "nodeLeft", NodeRefOrNull(left)));
    overrides.push_back(Override("EnemyMover", "nodeRight", NodeRefOrNull(right)));
    overrides.push_back(Override("EnemyMover", "nodeBack", NodeRefOrNull(back)));
    // A plain NewSpinner with nothing behind it gets three headings, one with a back node gets
    // four, and NewSpinner360 gets four either way. A count given in the level replaces this
    // default.
    const int defaultHeadings = enemy.movementType == "NewSpinner360" || back ? 4 : 3;
    overrides.push_back(Override("EnemyMover", "maxCondtion", enemy.headings.value_or(defaultHeadings)));
    if (!enemy.turnsClockwise) overrides.push_back(Override("EnemyMover", "spinIncrease", false));
  }

  // A door's slab stands across the link, half way between its two nodes.
  Json DoorObject(size_t index) const {
    const DoorEntry& door = m_level.doors[index];
    Json overrides = Json::array();
    // A door that starts open shows its slab lowered from the first frame.
    if (door.open) {
      overrides.push_back(Override("DoorAnimation", "isDoorClosed", false));
      overrides.push_back(Json{{"object", "Slab"},
                               {"component", "Animator"},
                               {"field", "controller"},
                               {"value", "animators/OpenDoor.json"}});
    }
    return DoorBetween(m_ids.doors + static_cast<int>(index), "Door" + std::to_string(index + 1), door.first,
                       door.second, overrides);
  }

  // Shared by keyed doors and lock doors, which differ only in id, name and the overrides passed
  // in `more`.
  Json DoorBetween(int id, const std::string& name, GridPoint first, GridPoint second,
                   const Json& more) const {
    const float x = (WorldX(first) + WorldX(second)) / 2;
    const float z = (WorldZ(first) + WorldZ(second)) / 2;
    // A link within one row runs along x, so the slab is turned by 90 degrees to stand across it.
    // A link between rows needs no turn.
    const bool alongX = first.row == second.row;
    // Both ends of the link are listed, so the door does not depend on which node the level names
    // first.
    Json overrides = Json::array(
        {Override("DoorAnimation", "myBoard", ComponentRef(kBoardId, "Board")),
         Override("DoorAnimation", "restrictedNodes", Json::array({NodeRef(first), NodeRef(second)}))});
    for (const Json& override : more) overrides.push_back(override);
    return Json{{"id", id},
                {"instance", "Door"},
                {"name", name},
                {"position", Json::array({x, 0, z})},
                {"rotation", Json::array({0, alongX ? 90 : 0, 0})},
                {"overrides", overrides}};
  }

  // The template's name also serves as the start of the object's name: the first briefcase is
  // "Briefcase1". The index is used only for that number, as the caller has already worked out the
  // id.
  static Json ItemObject(int id, const std::string& instance, GridPoint at, size_t index) {
    return Json{{"id", id},
                {"instance", instance},
                {"name", instance + std::to_string(index + 1)},
                {"position", Position(at)}};
  }

  // The start of the level reveals the board from the agent's node and draws the goal; its end
  // judges the tasks and shows the complete panel, a catch the caught panel.
  Json GameManagerObject() const {
    const Json start = Json::array({Binding(ComponentRef(kBoardId, "Board"), "InitBoard"),
                                    Binding(ComponentRef(kBoardId, "Board"), "DrawGoal")});
    Json end = EndLevelBindings();
    end.push_back(Binding(HudRef("EndCanvas/CompletePanel", "ShowPanel"), "Show"));
    const Json lose = Json::array({Binding(HudRef("EndCanvas/CaughtPanel", "ShowPanel"), "Show")});
    return Json{{"id", kGameManagerId},
                {"instance", "GameManager"},
                {"name", "GameManager"},
                {"overrides", Json::array({Override("GameManager", "startLevelEvent", start),
                                           Override("GameManager", "endLevelEvent", end),
                                           Override("GameManager", "loseLevelEvent", lose)})}};
  }

  // The HUD template's objects, by their path inside it (its root is the Hud canvas).
  static Json HudRef(const std::string& path, const std::string& type) {
    Json ref{{"object", kHudId}, {"component", type}};
    if (!path.empty()) ref["path"] = path;
    return ref;
  }

  // The HUD: the level's own controller on its canvas, the pause window, the level-end panels.
  Json HudObject() const {
    Json overrides =
         Json::array({Override("StartGame", "myGameManager", ComponentRef(kGameManagerId, "GameManager")),
                      Override("StartGame", "myPlayerInput", ComponentRef(kAgentId, "PlayerInput")),
                      Override("StartGame", "nextLevel", NextLevelKey()),
                      Json{{"object", "HudCanvas"},
                           {"component", "CanvasStart"},
                           {"field", "myGameManager"},
                           {"value", ComponentRef(kGameManagerId, "GameManager")}},
                      Json{{"object", "EndCanvas/CompletePanel"},
                           {"component", "MovesReport"},
                           {"field", "myBoard"},
                           {"value", ComponentRef(kBoardId, "Board")}}});
    // The title stands under the top bar with the level's number.
    if (!m_level.title.empty())
      overrides.push_back(Json{{"object", "HudCanvas/LevelTitle"},
                               {"component", "LocalizedText"},
                               {"field", "key"},
                               {"value", m_level.title}});
    return Json{{"id", kHudId}, {"instance", "Hud"}, {"name", "Hud"}, {"overrides", overrides}};
  }

  // The how-to-play panel, answering the keyboard and gamepad through the HUD's event system.
  static Json TutorialObject() {
    const Json overrides = Json::array({Override("CanvasStart", "myEventSystem", HudRef("EventSystem", "EventSystem"))});
    return Json{{"id", kTutorialId}, {"instance", "Tutorial"}, {"name", "Tutorial"}, {"overrides", overrides}};
  }

  // The key after this level's in its chapter; the game finds out whether that level exists.
  std::string NextLevelKey() const {
    const size_t underscore = m_level.key.find('_');
    if (underscore == std::string::npos) return "";
    const int index = std::atoi(m_level.key.c_str() + underscore + 1);
    return m_level.key.substr(0, underscore + 1) + std::to_string(index + 1);
  }

  // The board shows its pickup and take-down notices on the HUD for a moment.
  static void AddHudNoticeFields(Json& fields) {
    fields["casesCountUI"] = Json{{"object", kHudId}, {"path", "HudCanvas/CasesNotice"}};
    fields["myLocalizeCases"] = HudRef("HudCanvas/CasesNotice/Label", "LocalizedText");
    fields["lockPicksUI"] = Json{{"object", kHudId}, {"path", "HudCanvas/PicksNotice"}};
    fields["myLocalizePicks"] = HudRef("HudCanvas/PicksNotice/Label", "LocalizedText");
    fields["mainEnemyUI"] = Json{{"object", kHudId}, {"path", "HudCanvas/EnemyNotice"}};
  }

  const LevelSource& m_level;
  const IdBlocks m_ids;
};

}  // namespace

// The writer lives only for this call, and the returned JSON owns its data, so the level may go
// away afterwards. The level must already hold an agent and at least one node, because neither is
// tested on the way.
nlohmann::ordered_json LevelScene::Build(const LevelSource& level) { return Writer(level).Build(); }

}  // namespace levelc

// The dialogue's scene objects.
#include "tools/levelc/DialogueObjects.h"

#include "game/board/Board.h"

namespace levelc {
namespace {

using Json = nlohmann::ordered_json;

// The ghost walks to and fro between x = -6 and 6 on a line just in front of the board's near
// edge, and hears its line at the middle of its walk, about a second after the level starts.
constexpr float kGhostStartX = -6;
constexpr float kAreaX = 0;
constexpr float kWalkZ = -1.5f;
// The 2D trigger meets bodies in the world's x and y: the area spans the ghost's height.
constexpr float kAreaWidth = 1;
constexpr float kAreaHeight = 4;

Json PanelPath(const char* path, const char* component) {
  return Json{{"object", kSpeechPanelId}, {"path", path}, {"component", component}};
}

Json SpeechPanel(const DialogueEntry& dialogue) {
  return Json{{"id", kSpeechPanelId},
              {"instance", "SpeechPanel"},
              {"name", "SpeechPanel"},
              {"overrides", Json::array({Json{{"object", "Panel/Line"},
                                              {"component", "ChangeHeroName"},
                                              {"field", "heroName"},
                                              {"value", dialogue.hero}}})}};
}

Json Ghost(const DialogueEntry& dialogue) {
  return Json{
      {"id", kGhostId},
      {"name", "Ghost"},
      {"position", Json::array({kGhostStartX, 0, kWalkZ})},
      {"components", Json::array({Json{{"type", "Ghost"}, {"fields", {{"ghostName", dialogue.ghost}}}},
                                  Json{{"type", "BoxCollider2D"}, {"fields", {{"size", {1, 1}}}}}})}};
}

Json Area(const DialogueEntry& dialogue) {
  const Json trigger{{"type", "BoxCollider2D"},
                     {"fields", {{"size", {kAreaWidth, kAreaHeight}}, {"isTrigger", true}}}};
  const Json npc{{"type", "DialogNpc"},
                 {"fields",
                  {{"npcId", dialogue.npc},
                   {"dialogId", dialogue.line},
                   {"dialog", Json{{"object", kSpeechPanelId}, {"path", "Panel"}}},
                   {"dialogText", PanelPath("Panel/Line", "Text")}}}};
  return Json{{"id", kDialogueAreaId},
              {"name", "DialogueArea"},
              {"position", Json::array({kAreaX, 0, kWalkZ})},
              {"components", Json::array({trigger, npc})}};
}

}  // namespace

void AddDialogueObjects(const LevelSource& level, Json& objects) {
  if (!level.dialogue) return;
  objects.push_back(SpeechPanel(*level.dialogue));
  objects.push_back(Ghost(*level.dialogue));
  objects.push_back(Area(*level.dialogue));
}

}  // namespace levelc

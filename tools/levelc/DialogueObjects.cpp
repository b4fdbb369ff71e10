// The dialogue's scene objects.
#include "tools/levelc/DialogueObjects.h"

#include <algorithm>

#include "game/board/Board.h"

namespace levelc {
namespace {

using Json = nlohmann::ordered_json;

// The ghost walks to and fro between x = -6 and 6 of its walk, a line just in front of the board's
// near edge centred under the board, and hears its line at the middle of its walk, about a second
// after the level starts.
constexpr float kGhostStartX = -6;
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

// The middle of the board's columns, where the walk is centred.
float BoardMiddleX(const LevelSource& level) {
  return static_cast<float>(std::max(level.columns - 1, 0) * game::Board::spacing) / 2;
}

Json Walk(const LevelSource& level) {
  return Json{{"id", kGhostWalkId}, {"name", "GhostWalk"}, {"position", Json::array({BoardMiddleX(level), 0, kWalkZ})}};
}

Json Ghost(const DialogueEntry& dialogue) {
  return Json{
      {"id", kGhostId},
      {"name", "Ghost"},
      {"parent", kGhostWalkId},
      {"position", Json::array({kGhostStartX, 0, 0})},
      {"components", Json::array({Json{{"type", "Ghost"}, {"fields", {{"ghostName", dialogue.ghost}}}},
                                  Json{{"type", "BoxCollider2D"}, {"fields", {{"size", {1, 1}}}}}})}};
}

Json Area(const LevelSource& level, const DialogueEntry& dialogue) {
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
              {"position", Json::array({BoardMiddleX(level), 0, kWalkZ})},
              {"components", Json::array({trigger, npc})}};
}

}  // namespace

void AddDialogueObjects(const LevelSource& level, Json& objects) {
  if (!level.dialogue) return;
  objects.push_back(SpeechPanel(*level.dialogue));
  objects.push_back(Walk(level));
  objects.push_back(Ghost(*level.dialogue));
  objects.push_back(Area(level, *level.dialogue));
}

}  // namespace levelc

// The danger on the board, as a player needs to see it before each move: a reticle on every node
// where an enemy catches the agent when the enemies' turn begins, the marksman's line along the
// nodes it fires on, and an eye on the node a security camera watches. The marks differ in shape
// as well as colour, so none rests on red alone, and they follow the enemies as they turn.
#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class World;
}  // namespace engine

namespace game {

class DangerMarks {
 public:
  // The object that holds the marks.
  static constexpr const char* kRootName = "Danger Marks";

  enum class Kind { Watched, Line, Eye };
  struct Mark {
    Kind kind = Kind::Watched;
    engine::Vector3 position;  // a watched node's, or where a line starts
    engine::Vector3 reach;     // a line's end; the position again for a node's mark
  };

  // The marks the board calls for now: the watched nodes as the runner lists them (each living
  // enemy's, each marksman's firing line, each camera's catch node), each node once per kind.
  static std::vector<Mark> Find(engine::World& world);
  // Places the marks on the board, reusing the objects of the last frame; nothing before a level
  // is loaded.
  static void Show(engine::World& world);
  // The model a kind of mark is drawn with.
  static std::string_view ModelOf(Kind kind);
};

}  // namespace game

// The move count of a run on the level-complete panel: filled in each time the panel shows.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class LocalizedText;
}

namespace game {

class Board;

class MovesReport : public engine::Component {
 public:
  // The label parameter that receives the count.
  static constexpr const char* kMovesParameter = "movesCount";

 protected:
  void OnEnable() override;

 public:
  // Fields, in declared order.
  engine::Ref<Board> myBoard;
  engine::Ref<engine::LocalizedText> myMovesText;
};

}  // namespace game

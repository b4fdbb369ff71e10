// The base of the agent's and the enemies' turn managers: a piece declares its turn finished
// when its move has ended, and the game manager hands the turn over.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class GameManager;

class TurnManager : public engine::Component {
 public:
  bool IsTurnComplete() const { return m_isTurnComplete; }
  void IsTurnComplete(bool complete) { m_isTurnComplete = complete; }

  // Marks this piece's turn finished and lets the game manager hand the turn over. Bound by the
  // level data to the piece's end-of-move event.
  virtual void FinishTurn();

 protected:
  // Subclasses call the base first.
  void OnCreate() override;

  // Fields, in declared order.
  engine::Ref<GameManager> m_gameManager;
  bool m_isTurnComplete = false;

 private:
  friend struct BoardTypeFields;
};

}  // namespace game

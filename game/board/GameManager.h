// Runs the level through its phases (set-up, start, play, end) and alternates the turns of the
// agent and the enemies; wins the level on the goal node and loses it when the agent is caught.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/board/Turn.h"

namespace game {

class Board;
class EnemyManager;
class PlayerManager;

class GameManager : public engine::Component {
 public:
  Turn CurrentTurn() const { return m_currentTurn; }
  bool HasLevelStarted() const { return m_hasLevelStarted; }
  void HasLevelStarted(bool started) { m_hasLevelStarted = started; }
  bool IsGamePlaying() const { return m_isGamePlaying; }
  void IsGamePlaying(bool playing) { m_isGamePlaying = playing; }
  bool IsGameOver() const { return m_isGameOver; }
  void IsGameOver(bool over) { m_isGameOver = over; }
  bool HasLevelFinished() const { return m_hasLevelFinished; }
  // Ends the end phase; set by the level data, never by the game itself.
  void HasLevelFinished(bool finished) { m_hasLevelFinished = finished; }
  // The agent was caught: unlike m_isGameOver, this stays set until the scene is reloaded.
  bool HasLost() const { return m_hasLost; }

  // Lets the start phase go on; called one second after the level's scene starts.
  void PlayLevel();
  // Starts the lose routine beside the game loop; nothing once the agent stands on the goal, whose
  // win the next frame of the play phase announces.
  void LoseLevel();
  // The agent stands on the goal node.
  bool IsWinner() const;
  // Hands the turn to the other side once the current side has finished.
  void UpdateTurn();

 protected:
  void OnCreate() override;
  void OnFirstEnable() override;

 private:
  friend struct BoardTypeFields;

  static constexpr float kLoseEventDelay = 1.5f;
  static constexpr float kLoseLogDelay = 2.0f;

  engine::Routine RunGameLoop();
  engine::Routine StartLevelRoutine();
  engine::Routine PlayLevelRoutine();
  engine::Routine EndLevelRoutine();
  engine::Routine LoseLevelRoutine();

  void PlayPlayerTurn();
  void PlayEnemyTurn();
  // Every enemy is dead or has finished its turn.
  bool IsEnemyTurnComplete() const;
  // Every enemy is dead (or gone); also true with no enemies at all.
  bool AreEnemiesAllDead() const;
  void SetPlayerInput(bool enabled);

  // Fields, in declared order.
  engine::Ref<Board> m_board;
  engine::Ref<PlayerManager> m_player;
  std::vector<engine::Ref<EnemyManager>> m_enemies;
  Turn m_currentTurn = Turn::Player;
  bool m_hasLevelStarted = false;
  bool m_isGamePlaying = false;
  bool m_isGameOver = false;  // in the play phase: whether the agent is on the goal, every frame
  bool m_hasLevelFinished = false;
  bool m_myLevelFailed = false;  // kept for the level data
  bool m_hasLost = false;

 public:
  float delay = 0.0f;  // seconds from the start of the play phase to the agent's input coming on
  engine::Event setupEvent;
  engine::Event startLevelEvent;
  engine::Event playLevelEvent;
  engine::Event endLevelEvent;
  engine::Event loseLevelEvent;
};

}  // namespace game

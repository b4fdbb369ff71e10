// The soak's game: the windowed front-ends' session with a renderer that draws nothing.
#include "tests/soak/SoakGame.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/screen/ScreenHost.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldRenderer.h"
#include "game/board/Board.h"
#include "game/board/GameManager.h"
#include "game/board/PlayerMover.h"
#include "game/session/LevelCatalog.h"
#include "game/session/screen/ScreenSession.h"
#include "tests/support/LevelSample.h"

namespace soak {
namespace {

// Runs a real game session whose renderer draws into a null backend. The constructor installs the
// preference store, then builds Parts; Open loads a level into the session, Press queues a key,
// and Frame queues its release, steps the session and draws. State derives one LevelState from the
// components found in the session's world, which is what the caller steers by.
constexpr int kWidth = 540;
constexpr int kHeight = 960;

}  // namespace

// The order of the members matters: worldRenderer is built from the session's world and the
// renderer, so both must be constructed before it and destroyed after it.
struct SoakGame::Parts {
  explicit Parts(const std::string& dataFolder)
      : session({dataFolder, game::LevelCatalog::SceneFolders(dataFolder).sceneFolders}),
        renderer(std::make_unique<engine::NullRenderBackend>()),
        worldRenderer(session.GetWorld(), renderer) {}

  game::ScreenSession session;
  engine::Renderer renderer;
  engine::WorldRenderer worldRenderer;
};

SoakGame::SoakGame(const std::string& dataFolder) {
  // A fresh player's store, in memory: the soak keeps nothing between runs.
  engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>(
      engine::MemoryPreferenceStoreDesc{[](std::string_view line) { engine::Log::Warning(line); }}));
  // Built only after Preferences::Use, so the in-memory store is in place before the session
  // exists.
  m_parts = std::make_unique<Parts>(dataFolder);
  m_parts->session.SetPictureSize(kWidth, kHeight);
}

// Defaulted here rather than in the header because unique_ptr needs the complete Parts to delete
// it.
SoakGame::~SoakGame() = default;

std::vector<std::string> SoakGame::LevelKeys(const std::string& dataFolder) {
  std::vector<std::string> keys;
  // With the error code, a folder that cannot be opened yields an empty list instead of an
  // exception.
  std::error_code failed;
  for (const auto& entry : std::filesystem::directory_iterator(dataFolder + "/levels", failed)) {
    if (entry.path().extension() == ".level") keys.push_back(entry.path().stem().string());
  }
  // Directory order is unspecified. Sorting gives a seed the same sequence of levels each time and
  // lets LevelSample pick the same ones: a step of 3 keeps indices 0, 3, 6 and so on.
  std::sort(keys.begin(), keys.end());
  return testsupport::LevelSample(keys);
}

bool SoakGame::Open(const std::string& key) { return m_parts->session.LoadLevel(key); }

void SoakGame::Frame() {
  engine::Input& input = m_parts->session.GetWorld().Module<engine::Input>();
  if (m_held != engine::Key::None) {
    // The release is queued behind the press and ahead of the step; clearing m_held then keeps it
    // from being sent twice.
    input.QueueKey(m_held, false);
    m_held = engine::Key::None;
  }
  // As a host runs a frame: the step, then the drawing.
  m_parts->session.Step(kFrame);
  engine::ScreenHost::DrawWorld(m_parts->worldRenderer, kWidth, kHeight);
}

void SoakGame::Press(engine::Key key) {
  m_parts->session.GetWorld().Module<engine::Input>().QueueKey(key, true);
  m_held = key;
}

LevelState SoakGame::State() {
  engine::World& world = m_parts->session.GetWorld();
  // Looked up on each call rather than kept, so no pointer is carried over from one level to the
  // next.
  const game::GameManager* manager = world.FindComponent<game::GameManager>();
  const game::Board* board = world.FindComponent<game::Board>();
  const game::PlayerMover* agent = world.FindComponent<game::PlayerMover>();
  if (manager == nullptr || board == nullptr || agent == nullptr) return LevelState::Waiting;
  // The ends are tested before the turn, so a finished level never reads as AgentToMove, and a
  // loss takes precedence over a win.
  if (manager->HasLost()) return LevelState::Lost;
  // The end phase marks the level complete as it begins, and it begins only with a win.
  if (board->statsIsLvlCompete == 1 || manager->HasLevelFinished()) return LevelState::Won;
  // An agent still walking reads as Waiting even in the player's turn; RandomPlay counts that
  // change from AgentToMove as a turn.
  const bool toMove =
      manager->IsGamePlaying() && manager->CurrentTurn() == game::Turn::Player && !agent->isMoving;
  return toMove ? LevelState::AgentToMove : LevelState::Waiting;
}

}  // namespace soak

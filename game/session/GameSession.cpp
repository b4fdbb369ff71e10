// The platform-free part of every front-end's frame loop.
#include "game/session/GameSession.h"

#include "engine/anim/AnimatorControllerCache.h"
#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/DataPaths.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiSystem.h"
#include "game/board/GameSounds.h"
#include "game/session/GameTypes.h"

namespace game {
namespace {

constexpr const char* kDefaultDataFolder = "data";

}  // namespace

GameSession::GameSession(GameSessionDesc desc) : m_dataFolder(std::move(desc.dataFolder)) {
  if (m_dataFolder.empty()) m_dataFolder = kDefaultDataFolder;
  RegisterGameTypes();
  // The scene manager lists the shipped scenes when it is made, so the folder is set first.
  engine::DataPaths::SetDataFolder(m_dataFolder);
  engine::AnimatorControllerCache::Instance().SetDataFolder(m_dataFolder);
  m_world = std::make_unique<engine::World>();
  m_scenes = &m_world->InstallModule<engine::SceneManager>(
      engine::SceneManagerSettings{std::move(desc.sceneFolders)});
  m_world->Module<engine::Input>();
  engine::InstallUi(*m_world);
  engine::AudioClips& clips = m_world->Module<engine::Audio>().Clips();
  clips.SetFolder(m_dataFolder);
  GameSounds::Install(clips);
}

GameSession::~GameSession() = default;

bool GameSession::LoadLevel(const std::string& key) { return m_scenes->LoadScene(key); }

void GameSession::Step(float seconds) { m_world->Step(seconds); }

}  // namespace game

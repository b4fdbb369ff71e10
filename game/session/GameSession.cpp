// The platform-free part of every front-end's frame loop.
#include "game/session/GameSession.h"

#include <filesystem>

#include "engine/anim/AnimatorControllerCache.h"
#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/l10n/Localization.h"
#include "engine/scene/DataPaths.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiSystem.h"
#include "engine/video/Video.h"
#include "game/achievements/ServicesScreens.h"
#include "game/audio/MusicTracks.h"
#include "game/board/GameSounds.h"
#include "game/console/DeveloperConsole.h"
#include "game/session/GameTypes.h"

namespace game {
namespace {

constexpr const char* kDefaultDataFolder = "data";
constexpr const char* kTranslationsFile = "translations.csv";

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
  MusicTracks::Install(clips, SIDESTEP_MUSIC_FOLDER);
#ifdef SIDESTEP_VIDEOS_FOLDER
  // The cut-scenes' videos are made by the build, beside the compiled levels; on the web page a
  // video's path is its address beside the page, fetched when it first plays.
  m_world->Module<engine::Video>().SetFolders({m_dataFolder, SIDESTEP_VIDEOS_FOLDER});
#endif
  DeveloperConsole::Install(*m_world);
  m_world->Module<ServicesScreens>();
  // Every label of the game reads its text from the one translation table; a data folder of
  // logic alone (a test's) has none, and its labels show their keys.
  if (std::filesystem::exists(std::filesystem::path(m_dataFolder) / kTranslationsFile)) {
    engine::Localization::Instance().LoadTableFile(kTranslationsFile);
  }
}

GameSession::~GameSession() = default;

bool GameSession::LoadLevel(const std::string& key) { return m_scenes->LoadScene(key); }

void GameSession::Step(float seconds) { m_world->Step(seconds); }

}  // namespace game

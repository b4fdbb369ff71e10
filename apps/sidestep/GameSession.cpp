// The platform-free part of the game's frame loop.
#include "apps/sidestep/GameSession.h"

#include "apps/sidestep/BoardPresenter.h"
#include "apps/sim/TypeSetup.h"
#include "engine/anim/AnimatorControllerCache.h"
#include "engine/audio/Audio.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/QualitySettings.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/WorldRenderer.h"
#include "engine/scene/DataPaths.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiSystem.h"
#include "game/board/GameSounds.h"

namespace sidestep {
namespace {

constexpr const char* kDefaultDataFolder = "data";
constexpr int kDefaultWidth = 540;
constexpr int kDefaultHeight = 960;

float AspectOf(int width, int height) {
  return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
}

}  // namespace

GameSession::GameSession(GameSessionDesc desc) : m_aspect(AspectOf(kDefaultWidth, kDefaultHeight)) {
  if (desc.dataFolder.empty()) desc.dataFolder = kDefaultDataFolder;
  sim::RegisterAllTypes();
  engine::RegisterRenderTypes(engine::TypeRegistry::Instance());
  // The scene manager lists the shipped scenes when it is made, so the folder is set first.
  engine::DataPaths::SetDataFolder(desc.dataFolder);
  engine::AnimatorControllerCache::Instance().SetDataFolder(desc.dataFolder);
  m_world = std::make_unique<engine::World>();
  m_scenes = &m_world->InstallModule<engine::SceneManager>(engine::SceneManagerSettings{desc.sceneFolders});
  m_world->Module<engine::Input>();
  engine::InstallUi(*m_world);
  m_world->Module<engine::Audio>().Clips().SetFolder(desc.dataFolder);
  game::GameSounds::Install(m_world->Module<engine::Audio>().Clips());
  // After the scene manager's activation at the end of the frame, so a new level is dressed before
  // it is first drawn.
  m_world->AddSystem(engine::FrameSlot::EndOfFrame, [this] { BoardPresenter::Present(*m_world, m_aspect); });
}

GameSession::~GameSession() = default;

bool GameSession::LoadLevel(const std::string& name) { return m_scenes->LoadScene(name); }

void GameSession::SetPictureSize(int width, int height) { m_aspect = AspectOf(width, height); }

void GameSession::Step(float seconds) { m_world->Step(seconds); }

void GameSession::Render(engine::WorldRenderer& renderer, int width, int height) {
  SetPictureSize(width, height);
  renderer.GetRenderer().SetQualityLevel(engine::QualitySettings::GetQualityLevel());
  renderer.Render(width, height);
}

void GameSession::Frame(float seconds, engine::WorldRenderer& renderer, int width, int height) {
  Step(seconds);
  Render(renderer, width, height);
}

}  // namespace sidestep

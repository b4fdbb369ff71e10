// sidestep on the web: the game in a page's canvas, played by touch, mouse or keyboard, every level
// in order as on the desktop. The page (index.html) loads this program with its packed data, which
// it reads from /data.
//
// For the page's own tests the program also answers window.sidestep.state() (the frame count, the
// level playing, the canvas, the agent's board node and whether it is moving or has had its turn,
// the achievements unlocked, how many later scenes have not come yet)
// and window.sidestep.setOption(key, value), which stores an int preference as a menu of the game
// would. After the first frame its startup field tells where the start-up's time went: "step:ms"
// pairs, the page's clock when each step ended (the program's last byte, its instantiation, then
// main's steps).
//
// A developer build records the play since the last scene load; F9 saves it as "replay.json" in
// the browser's storage (localStorage "replay.json"), for the headless runner.
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/web/WebAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Value.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/platform/web/WebFetch.h"
#include "engine/platform/web/WebHost.h"
#include "engine/platform/web/WebPage.h"
#include "engine/prefs/BrowserDataFiles.h"
#include "engine/prefs/LocalStorage.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/WebPreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/GameServices.h"
#include "engine/services/LocalGameServices.h"
#include "engine/services/PrefixedBrowserStorage.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/web/WebVideoBackend.h"
#include "game/achievements/AchievementCatalog.h"
#include "game/audio/MusicTracks.h"
#include "game/board/Mover.h"
#include "game/board/Node.h"
#include "game/board/PlayerManager.h"
#include "game/board/PlayerMover.h"
#include "game/session/LevelFlow.h"
#include "game/session/screen/ScreenSession.h"
#include "LaterScenes.h"
#include "apps/common/StateHash.h"
#include "game/console/PlayRecorder.h"

namespace {

constexpr const char* kDataFolder = "/data";
// The page opens on the main menu, from which the player chooses a level.
constexpr const char* kFirstLevel = "MainMenuGameFull";

// The start-up's steps as "step:ms" pairs, the page's clock when each ended.
class StartupMarks {
 public:
  // Notes that the start-up's step named ends now.
  void Mark(const char* step) {
    if (!m_text.empty()) m_text += ' ';
    m_text += step;
    m_text += ':';
    m_text += std::to_string(static_cast<int>(engine::WebPage::NowMs()));
  }
  const std::string& Text() const { return m_text; }

 private:
  std::string m_text;
};

void Configure() {
  engine::Log::SetCapture(false);
  engine::Log::SetSink([](const engine::LogLine& line) {
    engine::WebPage::WriteConsole(line.level == engine::LogLevel::Warning, line.text);
  });
  engine::Preferences::Use(engine::WebPreferenceStore::Open(
      {std::make_unique<engine::LocalStorage>(), [](std::string_view line) { engine::Log::Warning(line); }}));
  engine::DataFiles::Use(std::make_unique<engine::BrowserDataFiles>(std::make_unique<engine::LocalStorage>()));
  // Unlocks and best scores under their own prefix: erasing the saved game leaves them.
  engine::GameServices::Use(std::make_unique<engine::LocalGameServices>(engine::LocalGameServicesDesc{
      engine::WebPreferenceStore::Open(
          {std::make_unique<engine::PrefixedBrowserStorage>(std::make_unique<engine::LocalStorage>(), "services:"),
           [](std::string_view line) { engine::Log::Warning("GameServices: ", line); }})}));
}

engine::Value AgentState(const engine::World& world) {
  engine::Value agent = engine::Value::object();
  const auto* mover = world.FindComponent<game::PlayerMover>();
  const game::Node* node = mover != nullptr ? mover->CurrentNode() : nullptr;
  if (node == nullptr) return nullptr;
  const engine::Vector3 position = node->GetTransform().Position();
  agent["node"] = node->GetObject().Name();
  agent["x"] = engine::RoundHalfEvenToInt(position.x);
  agent["z"] = engine::RoundHalfEvenToInt(position.z);
  agent["moving"] = mover->isMoving;
  const auto* turns = mover->GetObject().GetComponent<game::PlayerManager>();
  agent["turnDone"] = turns == nullptr || turns->IsTurnComplete();
  return agent;
}

// Where each HUD button a tap would press stands, in CSS pixels from the page's top left, so the
// page's tests tap it as a finger would.
engine::Value ButtonsState(engine::WebHost& host) {
  engine::Value buttons = engine::Value::object();
  const double ratio = host.DevicePixelRatio() > 0 ? host.DevicePixelRatio() : 1;
  for (const engine::Button* button : host.GetWorld().FindComponents<engine::Button>()) {
    const auto* rect = button->GetObject().GetComponent<engine::RectTransform>();
    if (rect == nullptr || !button->IsInteractable()) continue;
    const engine::Vector3 centre = rect->WorldCenter();
    buttons[button->GetObject().Name()] = {{"x", centre.x / ratio},
                                           {"y", (host.DrawableHeight() - centre.y) / ratio}};
  }
  return buttons;
}

// The achievements the local services store holds unlocked, so the page's tests see them kept.
engine::Value UnlockedAchievements() {
  engine::Value names = engine::Value::array();
  const engine::LocalGameServices* services = engine::GameServices::Local();
  if (services == nullptr) return names;
  for (const game::AchievementEntry& entry : game::AchievementCatalog::Achievements()) {
    if (services->IsUnlocked(entry.name)) names.push_back(std::string(entry.name));
  }
  return names;
}

// The page's view of the game, as JSON text.
std::string PageState(engine::WebHost& host, const game::LevelFlow& flow) {
  engine::Value state = engine::Value::object();
  state["frames"] = host.FrameCount();
  state["level"] = flow.Level();
  state["width"] = host.DrawableWidth();
  state["height"] = host.DrawableHeight();
  state["pixelRatio"] = host.DevicePixelRatio();
  state["contextLost"] = host.IsContextLost();
  state["agent"] = AgentState(host.GetWorld());
  state["buttons"] = ButtonsState(host);
  state["SUPERSPEED"] = engine::Preferences::Store().GetInt("SUPERSPEED", -1);
  state["CONTROLS"] = engine::Preferences::Store().GetString("CONTROLS");
  state["achievements"] = UnlockedAchievements();
  const auto* scenes = host.GetWorld().FindModule<engine::SceneManager>();
  state["scenesToCome"] = scenes != nullptr ? scenes->ExpectedCount() : 0;
  return state.dump();
}

// The chapter tracks are made from their scores, a few kilobytes fetched after the first frame,
// so none of the music is in the first download; the first chapter's, which the music player
// starts with, comes first.
void FetchMusic(engine::World& world) {
  for (int i = 0; i < game::MusicTracks::kTrackCount; ++i) {
    engine::WebFetch::Get("music/chapter" + std::to_string(i + 1) + ".score",
                          [&world, i](std::optional<std::string> text) {
                            if (text) game::MusicTracks::ProvideScore(world, i, *text);
                          });
  }
}

}  // namespace

int main() {
  StartupMarks startup;
  startup.Mark("main");
  Configure();
  startup.Mark("configure");
  game::GameSessionDesc sessionDesc;
  sessionDesc.dataFolder = kDataFolder;
  game::ScreenSession session(sessionDesc);
  // A play saved with F9 (once the developer options are on) carries the runner's hash of its end.
  if (auto* recorder = session.GetWorld().FindModule<game::PlayRecorder>())
    recorder->SetStateHash(sim::StateHash);
  // Every level in order, as on the desktop: a win opens the next one after a moment.
  game::LevelFlow flow(session, kFirstLevel);
  // Every chapter's levels and the cut-scenes are listed now and fetched after the first frame.
  LaterScenes later(session.GetScenes(), kDataFolder);
  startup.Mark("session");
  std::unique_ptr<engine::WebHost> host = engine::WebHost::Create(session.GetWorld());
  startup.Mark("webgl");
  if (host == nullptr) {
    engine::WebPage::ShowNoContext();
    return 1;
  }
  // Sound through the browser's Web Audio, opened after the host so the host can start it on the
  // first touch or key; without it the game plays on in silence after one log line.
  engine::WebAudioBackend::Install(session.GetWorld());
  game::MusicTracks::AwaitScores(session.GetWorld().Module<engine::Audio>().Clips());
  startup.Mark("audio");
  // The cut-scenes' videos play in the browser's own video element.
  engine::WebVideoBackend::Install(session.GetWorld());
  engine::WebHost& page = *host;
  host->SetFrameBody([&session, &page](float seconds) { session.StepFor(page, seconds); });
  session.SetPictureSize(host->DrawableWidth(), host->DrawableHeight());
  if (!flow.Start()) return 1;
  startup.Mark("level");
  engine::Log::Info("Sidestep: level ", kFirstLevel, ", canvas ", host->DrawableWidth(), " x ",
                    host->DrawableHeight());
  engine::WebPage::ExposeHooks(
      [&page, &flow] { return PageState(page, flow); },
      [](const std::string& key, int value) { engine::Preferences::Store().SetInt(key, value); });
  engine::WebPage::ExposeSceneHook([&session](const std::string& name) { session.GetScenes().LoadScene(name); });
  host->SetAfterFrame([&startup, &later](engine::WebHost& drawn) {
    if (drawn.FrameCount() != 1) return;
    startup.Mark("frame");
    later.FetchAll();
    FetchMusic(drawn.GetWorld());
    engine::Log::Info("Sidestep: start-up ", startup.Text());
    engine::WebPage::ReportFirstFrame(startup.Text());
  });
  host->Run();
}

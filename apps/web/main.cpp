// sidestep on the web: the game in a page's canvas, played by touch, mouse or keyboard. The page
// (index.html) loads this program with its packed data, which it reads from /data.
//
// For the page's own tests the program also answers window.sidestep.state() (the frame count,
// the canvas, the agent's board node and whether it is moving or has had its turn) and
// window.sidestep.setOption(key, value), which stores an int preference as a menu of the game would.
// After the first frame its startup field tells where the start-up's time went: "step:ms" pairs, the
// page's clock when each step ended (the program's last byte, its instantiation, then main's steps).
#include <emscripten/emscripten.h>

#include <memory>
#include <string>

#include "apps/sidestep/GameSession.h"
#include "engine/audio/Audio.h"
#include "engine/audio/openal/OpenAlAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Value.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/platform/web/WebHost.h"
#include "engine/prefs/LocalStorage.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/WebPreferenceStore.h"
#include "game/board/Mover.h"
#include "game/board/Node.h"
#include "game/board/PlayerManager.h"
#include "game/board/PlayerMover.h"

// The JavaScript below keeps its own layout.
// clang-format off
EM_JS(void, sidestep_expose_state, (), {
  window.sidestep = {
    state: function() { return JSON.parse(UTF8ToString(_sidestep_state())); },
    setOption: function(key, value) {
      var size = lengthBytesUTF8(key) + 1;
      var text = _malloc(size);
      stringToUTF8(key, text, size);
      _sidestep_set_option(text, value | 0);
      _free(text);
    }
  };
});

// The page's message for a browser that offers WebGL2 on paper but gives the game no context.
EM_JS(void, sidestep_show_failure, (), {
  if (window.sidestepNoContext) window.sidestepNoContext();
});

// Tells the page that the first frame is drawn, once, with the start-up's marks.
EM_JS(void, sidestep_first_frame, (const char* startup), {
  window.sidestep.startup = "wasm:" + Math.round(window.sidestepWasmMs || 0) + " instance:" +
    Math.round(window.sidestepInstanceMs || 0) + " " + UTF8ToString(startup);
  if (window.sidestepFirstFrame) window.sidestepFirstFrame();
});
// clang-format on

namespace {

std::string g_startup;  // the start-up's steps as "step:ms" pairs, the page's clock when each ended

// Notes that the start-up's step named ends now.
void Mark(const char* step) {
  if (!g_startup.empty()) g_startup += ' ';
  g_startup += step;
  g_startup += ':';
  g_startup += std::to_string(static_cast<int>(emscripten_get_now()));
}

constexpr const char* kDataFolder = "/data";
constexpr const char* kLevel = "1_0";  // the first level

engine::World* g_world = nullptr;   // main's, alive for the page's lifetime
engine::WebHost* g_host = nullptr;  // main's, alive for the page's lifetime
std::string g_state;                // the last answer of sidestep_state, kept for JavaScript to read

void Configure() {
  engine::Log::SetCapture(false);
  engine::Log::SetSink([](const engine::LogLine& line) {
    // Warnings go to the console's warnings: a bad file or a refused storage is not a page error.
    if (line.level == engine::LogLevel::Warning) {
      emscripten_log(EM_LOG_CONSOLE | EM_LOG_WARN, "%s", line.text.c_str());
    } else {
      emscripten_log(EM_LOG_CONSOLE, "%s", line.text.c_str());
    }
  });
  engine::Preferences::Use(engine::WebPreferenceStore::Open(
      {std::make_unique<engine::LocalStorage>(), [](std::string_view line) { engine::Log::Warning(line); }}));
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

}  // namespace

extern "C" {

// The page's view of the game as JSON text; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* sidestep_state() {
  engine::Value state = engine::Value::object();
  if (g_world != nullptr && g_host != nullptr) {
    state["frames"] = g_host->FrameCount();
    state["width"] = g_host->DrawableWidth();
    state["height"] = g_host->DrawableHeight();
    state["pixelRatio"] = g_host->DevicePixelRatio();
    state["contextLost"] = g_host->IsContextLost();
    state["agent"] = AgentState(*g_world);
    state["SUPERSPEED"] = engine::Preferences::Store().GetInt("SUPERSPEED", -1);
  }
  g_state = state.dump();
  return g_state.c_str();
}

// Stores an int preference, as the game's option menus do.
EMSCRIPTEN_KEEPALIVE void sidestep_set_option(const char* key, int value) {
  engine::Preferences::Store().SetInt(key, value);
}

}  // extern "C"

int main() {
  Mark("main");
  Configure();
  Mark("configure");
  sidestep::GameSessionDesc sessionDesc;
  sessionDesc.dataFolder = kDataFolder;
  sidestep::GameSession session(sessionDesc);
  Mark("session");
  std::unique_ptr<engine::WebHost> host = engine::WebHost::Create(session.GetWorld());
  Mark("webgl");
  if (host == nullptr) {
    sidestep_show_failure();
    return 1;
  }
  // Sound through emscripten's OpenAL on Web Audio, opened after the host so the host can start it
  // on the first touch or key; without it the game plays on in silence after one log line.
  session.GetWorld().Module<engine::Audio>().Clips().SetFolder(kDataFolder);
  engine::OpenAlAudioBackend::Install(session.GetWorld());
  Mark("audio");
  host->SetFrameBody([&session](float seconds, engine::WorldRenderer& renderer, int width, int height) {
    session.Frame(seconds, renderer, width, height);
  });
  session.SetPictureSize(host->DrawableWidth(), host->DrawableHeight());
  if (!session.LoadLevel(kLevel)) return 1;
  Mark("level");
  engine::Log::Info("Sidestep: level ", kLevel, ", canvas ", host->DrawableWidth(), " x ",
                    host->DrawableHeight());
  g_world = &session.GetWorld();
  g_host = host.get();
  sidestep_expose_state();
  host->SetAfterFrame([](engine::WebHost& drawn) {
    if (drawn.FrameCount() != 1) return;
    Mark("frame");
    engine::Log::Info("Sidestep: start-up ", g_startup);
    sidestep_first_frame(g_startup.c_str());
  });
  host->Run();
}

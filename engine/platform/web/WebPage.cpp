// The page's clock, console and window.sidestep hooks on emscripten.
#include "engine/platform/web/WebPage.h"

#include <emscripten/emscripten.h>

#include <utility>

// The JavaScript below keeps its own layout.
// clang-format off
EM_JS(void, sidestep_expose_hooks, (), {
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

EM_JS(void, sidestep_expose_scene_hook, (), {
  window.sidestep.loadScene = function(name) {
    var size = lengthBytesUTF8(name) + 1;
    var text = _malloc(size);
    stringToUTF8(name, text, size);
    _sidestep_load_scene(text);
    _free(text);
  };
});

EM_JS(void, sidestep_show_failure, (), {
  if (window.sidestepNoContext) window.sidestepNoContext();
});

EM_JS(void, sidestep_first_frame, (const char* startup), {
  window.sidestep.startup = "wasm:" + Math.round(window.sidestepWasmMs || 0) + " instance:" +
    Math.round(window.sidestepInstanceMs || 0) + " " + UTF8ToString(startup);
  if (window.sidestepFirstFrame) window.sidestepFirstFrame();
});
// clang-format on

namespace {

// The hooks the page's script calls through the exported functions below; set once by
// ExposeHooks, for the page's lifetime.
engine::WebPage::StateText g_state;
engine::WebPage::SetOption g_setOption;
engine::WebPage::LoadScene g_loadScene;
std::string g_stateText;  // the last answer of sidestep_state, kept for JavaScript to read

}  // namespace

extern "C" {

// The page's view of the game as JSON text; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* sidestep_state() {
  g_stateText = g_state ? g_state() : "{}";
  return g_stateText.c_str();
}

// Stores an int option, as the game's option menus do.
EMSCRIPTEN_KEEPALIVE void sidestep_set_option(const char* key, int value) {
  if (g_setOption) g_setOption(key, value);
}

// Loads a scene by name; the scene manager refuses a name it does not ship.
EMSCRIPTEN_KEEPALIVE void sidestep_load_scene(const char* name) {
  if (g_loadScene) g_loadScene(name);
}

}  // extern "C"

namespace engine {

double WebPage::NowMs() { return emscripten_get_now(); }

void WebPage::WriteConsole(bool warning, const std::string& text) {
  // Warnings go to the console's warnings: a bad file or a refused storage is not a page error.
  if (warning) {
    emscripten_log(EM_LOG_CONSOLE | EM_LOG_WARN, "%s", text.c_str());
  } else {
    emscripten_log(EM_LOG_CONSOLE, "%s", text.c_str());
  }
}

void WebPage::ExposeHooks(StateText state, SetOption setOption) {
  g_state = std::move(state);
  g_setOption = std::move(setOption);
  sidestep_expose_hooks();
}

void WebPage::ExposeSceneHook(LoadScene loadScene) {
  g_loadScene = std::move(loadScene);
  sidestep_expose_scene_hook();
}

void WebPage::ShowNoContext() { sidestep_show_failure(); }

void WebPage::ReportFirstFrame(const std::string& startup) { sidestep_first_frame(startup.c_str()); }

}  // namespace engine

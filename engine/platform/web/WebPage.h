// The page around the game's canvas: its clock, its console, and what the page's own script reads
// of the game (window.sidestep: the tests' state and option hooks, the first frame's start-up
// marks). The web program reaches the browser through here and includes no emscripten header.
#pragma once

#include <functional>
#include <string>

namespace engine {

class WebPage {
 public:
  // The answer of window.sidestep.state(): the game's state as JSON text.
  using StateText = std::function<std::string()>;
  // What window.sidestep.setOption(key, value) does with an int option.
  using SetOption = std::function<void(const std::string& key, int value)>;

  // Milliseconds on the page's clock (performance.now()).
  static double NowMs();
  // A line in the browser's console: a warning among the warnings, else a plain message.
  static void WriteConsole(bool warning, const std::string& text);
  // Makes window.sidestep answer state() and setOption() through these, for the page's tests;
  // they are called on the program's own thread, between frames.
  static void ExposeHooks(StateText state, SetOption setOption);
  // What window.sidestep.loadScene(name) does: the tests open a cut-scene or a level by name.
  using LoadScene = std::function<void(const std::string& name)>;
  // Makes window.sidestep answer loadScene() through this, once the hooks above are exposed.
  static void ExposeSceneHook(LoadScene loadScene);
  // Tells the page the browser offers WebGL2 on paper but gave the game no context: it shows its
  // message.
  static void ShowNoContext();
  // Tells the page that the first frame is drawn, once, with the start-up's "step:ms" marks.
  static void ReportFirstFrame(const std::string& startup);
};

}  // namespace engine

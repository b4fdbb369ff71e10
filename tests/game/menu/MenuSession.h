// The shipped menu scene in a game session with a fresh store, stepped at 60 frames a second,
// with the ways a player reaches it: a click on a widget, a key press.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/l10n/Localization.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menu/MainMenuNavigation.h"
#include "game/session/GameSession.h"
#include "game/session/LevelCatalog.h"

namespace menutest {

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kMenu = "MainMenuGameFull";

class MenuSession : public testing::Test {
 protected:
  void SetUp() override {
    engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>());
    engine::Localization::Instance().ChangeLanguage("01");
    game::MainMenuNavigation::SetReturnWindow("");
  }
  void TearDown() override { engine::Localization::Instance().ChangeLanguage("01"); }

  engine::PreferenceStore& Store() { return engine::Preferences::Store(); }
  engine::World& World() { return m_session.GetWorld(); }

  void Open() { ASSERT_TRUE(m_session.LoadLevel(kMenu)); }
  // Opens the menu and waits until its main page has come in.
  void OpenSettled() {
    Open();
    Play(3);
  }
  void Step() { m_session.Step(kFrame); }
  void Play(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) Step();
  }

  // The first object at a path of names from a root ("Menu/MenuCanvas/Chapters"), active or not.
  engine::Object* At(std::string_view path) {
    std::string first(path.substr(0, path.find('/')));
    engine::Object* object = nullptr;
    for (const auto& root : World().ActiveScene().Roots()) {
      if (root->Name() == first && object == nullptr) object = root.get();
    }
    std::size_t start = first.size();
    while (object != nullptr && start < path.size()) {
      const std::size_t end = path.find('/', start + 1);
      const std::string name(path.substr(start + 1, end == std::string_view::npos ? std::string_view::npos : end - start - 1));
      engine::Object* next = nullptr;
      for (const auto& child : object->Children()) {
        if (child->Name() == name && next == nullptr) next = child.get();
      }
      object = next;
      start = end == std::string_view::npos ? path.size() : end;
    }
    return object;
  }
  engine::Object* WindowObject(const std::string& name) { return At("Menu/MenuCanvas/" + name); }
  engine::Object* Row(const std::string& window, const std::string& row) {
    return At("Menu/MenuCanvas/" + window + "/Viewport/Content/" + row);
  }
  float Alpha(const std::string& window) { return WindowObject(window)->GetComponent<engine::CanvasGroup>()->Alpha(); }
  bool Shown(const std::string& window) { return WindowObject(window)->ActiveSelf(); }

  // A click as a person's: pressed over the widget's centre in one frame, released in the next.
  void Click(engine::Object* object) {
    ASSERT_NE(object, nullptr);
    const engine::Vector3 centre = object->GetComponent<engine::RectTransform>()->WorldCenter();
    engine::Input& input = World().Module<engine::Input>();
    input.QueuePointer({centre.x, centre.y}, true);
    Step();
    input.QueuePointer({centre.x, centre.y}, false);
    Step();
  }
  void Key(engine::Key key) {
    engine::Input& input = World().Module<engine::Input>();
    input.QueueKey(key, true);
    Step();
    input.QueueKey(key, false);
    Step();
  }
  // The text a label shows now.
  std::string TextOf(engine::Object* object) {
    if (object == nullptr) return "<missing>";
    const auto* text = object->GetComponent<engine::Text>();
    return text == nullptr ? "<no text>" : text->GetText();
  }

  game::GameSession m_session{
      {SIDESTEP_DATA_FOLDER, game::LevelCatalog::SceneFolders(SIDESTEP_DATA_FOLDER).sceneFolders}};
};

}  // namespace menutest

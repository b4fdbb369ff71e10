// The loading overlay: one for the whole run, kept across scene loads, showing a bar and a
// percentage over an asynchronous scene load and holding the new scene back until the overlay
// has been seen for at least a second.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class RectTransform;
class SceneLoadOperation;
class Text;
class World;
}  // namespace engine

namespace game {

class MyLoadingScreen : public engine::Component {
 public:
  // Seconds the overlay shows before the loaded scene may come in.
  static constexpr float MIN_TIME_TO_SHOW = 1.0f;
  // The loading styles: the bar and percentage for levels and menus, a plain cover (no bar, no
  // number) for the cut-scenes.
  static constexpr const char* kBarStyle = "Bar_Style";
  static constexpr const char* kCrossfireStyle = "Crossfire_Style";

  // The overlay in charge; none before the first one is created.
  static MyLoadingScreen* Instance();
  // Loads the scene behind the overlay of this world in the named style, or at once where there
  // is no overlay. An unknown style loads in the bar style, with a log line.
  static void LoadScene(engine::World& world, const std::string& sceneName,
                        const std::string& style = kBarStyle);

  // Takes over a scene load that has just been started.
  void Show(std::shared_ptr<engine::SceneLoadOperation> loadingOperation);
  // The same, showing the bar and the percentage or only the cover.
  void Show(std::shared_ptr<engine::SceneLoadOperation> loadingOperation, bool showProgress);
  void Hide();
  // The bar's fill and the percentage for a progress from 0 to 1.
  void SetProgress(float progress);

  bool IsLoading() const { return isLoading; }
  float TimeElapsed() const { return timeElapsed; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  static engine::Ref<MyLoadingScreen>& InstanceRef();

  std::shared_ptr<engine::SceneLoadOperation> currentLoadingOperation;  // shared with the scene manager
  bool isLoading = false;

 public:
  // Fields, in declared order.
  engine::Ref<engine::RectTransform> barFillRectTransform;
  engine::Vector3 barFillLocalScale{1, 1, 1};  // captured at creation; x becomes the progress
  engine::Ref<engine::Text> percentLoadedText;

 private:
  float timeElapsed = 0;
};

}  // namespace game

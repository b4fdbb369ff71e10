// The loading overlay over the asynchronous scene loader.
#include "game/flow/MyLoadingScreen.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoadOperation.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

// Runs scene loads behind one overlay that outlives the scenes. The first overlay created stores
// itself in this shared handle, and LoadScene reaches it from there, starts an asynchronous load
// and passes it to Show. From then on OnUpdate moves the bar, lets the scene in after the minimum
// time and hides the overlay when the load is done. Without an overlay in the caller's world, the
// scene loads directly.
engine::Ref<MyLoadingScreen>& MyLoadingScreen::InstanceRef() {
  // A handle, not a pointer: it reads as none once the overlay's world is gone.
  static engine::Ref<MyLoadingScreen> instance;
  return instance;
}

MyLoadingScreen* MyLoadingScreen::Instance() { return InstanceRef().Get(); }

void MyLoadingScreen::LoadScene(engine::World& world, const std::string& sceneName,
                                const std::string& style) {
  engine::SceneManager* scenes = world.FindModule<engine::SceneManager>();
  if (scenes == nullptr) {
    engine::Log::Warning("Sidestep: no scene manager to load \"", sceneName, "\"");
    return;
  }
  MyLoadingScreen* overlay = Instance();
  // The handle is shared by the whole process, so the overlay in charge may belong to another
  // world and must not cover this one's load.
  if (overlay == nullptr || &overlay->GetWorld() != &world) {
    scenes->LoadScene(sceneName);
    return;
  }
  // An unknown style counts as not crossfire, so it gets the bar and the percentage.
  const bool crossfire = style == kCrossfireStyle;
  if (!crossfire && style != kBarStyle) {
    engine::Log::Warning("Sidestep: no loading style \"", style, "\"; ", sceneName, " loads in ", kBarStyle);
  }
  engine::Log::Info("Sidestep: loading ", sceneName);
  overlay->Show(scenes->LoadSceneAsync(sceneName), !crossfire);
}

void MyLoadingScreen::OnCreate() {
  MyLoadingScreen* current = Instance();
  if (current != nullptr && current != this) {
    // A later scene's own overlay: the first one stays in charge.
    GetWorld().Destroy(GetObject());
    return;
  }
  // Set only after the duplicate test, so a later overlay never replaces the one in charge.
  InstanceRef() = this;
  GetWorld().KeepAcrossLoads(GetObject());
  // Captured before any progress is written, because SetProgress reuses the original y and z.
  if (barFillRectTransform) barFillLocalScale = barFillRectTransform->GetObject().GetTransform().LocalScale();
  Hide();
}

// Drops only the overlay's share of the load operation.
void MyLoadingScreen::Hide() {
  GetObject().SetActive(false);
  isLoading = false;
  currentLoadingOperation.reset();
}

void MyLoadingScreen::Show(std::shared_ptr<engine::SceneLoadOperation> loadingOperation) {
  Show(std::move(loadingOperation), true);
}

void MyLoadingScreen::Show(std::shared_ptr<engine::SceneLoadOperation> loadingOperation, bool showProgress) {
  // The bar is the fill's frame, the fill's parent.
  if (barFillRectTransform) {
    if (engine::Object* bar = barFillRectTransform->GetObject().Parent(); bar != nullptr)
      bar->SetActive(showProgress);
  }
  if (percentLoadedText) percentLoadedText->GetObject().SetActive(showProgress);
  GetObject().SetActive(true);
  currentLoadingOperation = std::move(loadingOperation);
  // Holds the new scene back until OnUpdate has counted the minimum time.
  if (currentLoadingOperation) currentLoadingOperation->allowSceneActivation = false;
  SetProgress(0);
  isLoading = true;
  timeElapsed = 0;
}

// Progress replaces the x scale outright: 0.25 gives an x of 0.25 and the text 25%.
void MyLoadingScreen::SetProgress(float progress) {
  if (barFillRectTransform) {
    barFillRectTransform->GetObject().GetTransform().SetLocalScale(
        {progress, barFillLocalScale.y, barFillLocalScale.z});
  }
  // Rounded up, within a float's error: 0.9 reads 90%, 0.901 reads 91%.
  const int percent = static_cast<int>(std::ceil(progress * 100 - 1e-4f));
  if (percentLoadedText) percentLoadedText->SetText(std::to_string(percent) + "%");
}

void MyLoadingScreen::OnUpdate() {
  if (!isLoading || !currentLoadingOperation) return;
  SetProgress(currentLoadingOperation->progress());
  // Tested before the timer, so a finished load hides the overlay whatever time has passed.
  if (currentLoadingOperation->isDone()) {
    Hide();
    return;
  }
  timeElapsed += GetTime().DeltaTime();
  // With frames of 0.4 s the total reads 0.4, 0.8, then 1.2, so the third update lets the scene
  // in. The second test keeps the release and its log line to once per load.
  if (timeElapsed < MIN_TIME_TO_SHOW || currentLoadingOperation->allowSceneActivation) return;
  currentLoadingOperation->allowSceneActivation = true;
  engine::Log::Info("Sidestep: ", currentLoadingOperation->SceneName(), " comes in after ", timeElapsed,
                    " s of the loading screen");
}

}  // namespace game

// The UI's frame work.
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiTypes.h"

namespace engine {

void InstallUi(World& world) {
  // The types go into TypeRegistry::Instance(), not into the world, so this registration is
  // repeated for each world the UI is installed in.
  RegisterUiTypes(TypeRegistry::Instance());
  // Made first, so the input module's own system applies the frame's events before ours runs.
  world.Module<Input>();
  // The lambda holds the world by reference, so the world must outlive the system registered here.
  world.AddSystem(FrameSlot::Input, [&world] { RunUiFrame(world); });
}

// UpdateCanvases is called directly only when no event system is current, so a world without one
// still gets its canvases laid out.
void RunUiFrame(World& world) {
  if (EventSystem* eventSystem = EventSystem::Current(world))
    eventSystem->Process();
  else
    UpdateCanvases(world);
}

std::vector<Canvas*> UpdateCanvases(World& world) {
  std::vector<Canvas*> canvases;
  for (Canvas* canvas : world.FindComponents<Canvas>()) {
    if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) canvases.push_back(canvas);
  }
  // The sort must be stable to keep the found order among equals: canvases A, B, C with orders 1,
  // 0, 1 come out as B, A, C.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  for (Canvas* canvas : canvases) canvas->Rebuild();
  return canvases;
}

}  // namespace engine

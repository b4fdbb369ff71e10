// How the UI joins the frame: its layout pass and input delivery run in the input slot, after
// the input module has taken in the frame's events.
#pragma once

#include <vector>

namespace engine {

class Canvas;
class World;

// Adds the UI's work to the world's input slot, after the input module's (and registers the UI
// types). Call once per world.
void InstallUi(World& world);
// The UI's work for one frame: the layout pass, then the active event system's input delivery.
void RunUiFrame(World& world);
// Runs the layout pass of every root canvas and returns them in drawing order: ascending sorting
// order, scene order among equals (the renderer draws them so; the pointer tries them backwards).
std::vector<Canvas*> UpdateCanvases(World& world);

}  // namespace engine

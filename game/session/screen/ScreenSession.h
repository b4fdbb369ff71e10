// A game session shown on a screen, as the desktop window and the browser page show it: besides
// the session's own, the renderer's types are registered, each level is dressed with its board
// models at the end of every frame and framed for the pictures' size, and the world is drawn at
// the quality level the settings chose.
#pragma once

#include "game/session/GameSession.h"

namespace engine {
class WorldRenderer;
}  // namespace engine

namespace game {

class ScreenSession : public GameSession {
 public:
  explicit ScreenSession(GameSessionDesc desc = {});

  // The size in pixels of the pictures to come, so a level is framed for them before its first
  // drawing; Render keeps it up to date after that. Until told, a portrait 540 x 960.
  void SetPictureSize(int width, int height);
  // Draws the world through the renderer into a picture of the size in pixels, at the quality
  // level the settings chose.
  void Render(engine::WorldRenderer& renderer, int width, int height);
  // Step then Render: one whole frame.
  void Frame(float seconds, engine::WorldRenderer& renderer, int width, int height);

 private:
  float m_aspect;  // width / height of the pictures, for framing the board
};

}  // namespace game

// A game session shown on a screen, as the desktop window and the browser page show it: besides
// the session's own, the renderer's types are registered, and each level is dressed with its board
// models at the end of every frame and framed for the pictures' size. The host draws it.
#pragma once

#include "game/session/GameSession.h"

namespace engine {
class Host;
}  // namespace engine

namespace game {

class ScreenSession : public GameSession {
 public:
  explicit ScreenSession(GameSessionDesc desc = {});

  // The size in pixels of the pictures to come, so a level is framed for them before its first
  // drawing. Until told, a portrait 540 x 960.
  void SetPictureSize(int width, int height);
  // One frame of `seconds` drawn by the host: the level framed for its drawable area, then stepped.
  void StepFor(const engine::Host& host, float seconds);

 private:
  float m_aspect;  // width / height of the pictures, for framing the board
};

}  // namespace game

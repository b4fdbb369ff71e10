// The agent's model on the main page: a turntable the player drags round (its RotateObject) that
// turns slowly by itself at rest, placed each frame in the largest free place of the screen that no
// button takes (its stand row on a narrow screen, beside the column on a wide one), and shown with
// its window, growing out of its disc as the window fades in.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Rect.h"

namespace engine {
class Object;
class RectTransform;
}  // namespace engine

namespace game {

class MenuModelView : public engine::Component {
 public:
  // The model in world units: the agent standing on its node disc, from its foot up.
  static constexpr float kModelHeight = 1.45f;
  static constexpr float kModelWidth = 0.95f;
  // The share of its place's height (or width) the model takes, leaving a little air round it.
  static constexpr float kFill = 0.85f;
  // Screen units kept clear between the model's place and the column of buttons.
  static constexpr float kClearance = 12;
  // The lens the model is seen through: the one RotateObject's press test assumes.
  static constexpr float kFieldOfView = 45;

  // The largest place of the screen, in pixels, that holds the model: the stand, or the bands
  // left of the column and below its last row inside the window. The model's height in pixels
  // is returned through `fitted`.
  static engine::Rect ChoosePlace(const engine::Rect& stand, const engine::Rect& window, const engine::Rect& column,
                                  float columnBottom, float& fitted);
  // The idle turn's share of its full speed `since` seconds after the last drag ended: none for
  // `delay` seconds, then a smooth rise over `ease` seconds.
  static float IdleShare(float since, float delay, float ease);

  // The pixels the model covers where it stands now, whatever its turn; none until it is placed.
  std::optional<engine::Rect> ScreenBounds() const;
  // How far the model's looks have grown with their window, 0 to 1.
  float Growth() const { return m_growth; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  // Gives the model, its disc and the camera their looks when the session draws a screen.
  void Dress();
  // Stands the model where it fits best in the window this frame.
  void Place();
  // Turns the model at rest; a drag holds the idle turn back.
  void TurnAtRest();
  // The model's looks grow out of their foot as the window fades in, and sink back as it fades out.
  void GrowWithWindow(float alpha);

 public:
  // Fields, in declared order.
  engine::Ref<engine::RectTransform> stand;   // scene-set: the model's row on the page
  engine::Ref<engine::RectTransform> window;  // scene-set: the window the model shows with
  engine::Ref<engine::Object> model;          // scene-set: the turntable (RotateObject, BoxCollider)
  engine::Ref<engine::Object> eye;            // scene-set: the camera object ("MainCamera")
  engine::Color backdrop{0.06f, 0.08f, 0.11f, 1};  // scene-set: the window's colour, the camera clears to it
  float idleSpeed = 18;                            // degrees per second at rest
  float idleDelay = 1.5f;                          // seconds after a drag before the idle turn comes back
  float idleEase = 1;                              // seconds the idle turn takes to reach full speed

 private:
  float m_sinceDrag = 0;
  engine::Rect m_bounds;
  bool m_placed = false;
  float m_growth = 0;
};

}  // namespace game

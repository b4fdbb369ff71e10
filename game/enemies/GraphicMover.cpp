// A graphic mover's markers, its start state and its tween.
#include "game/enemies/GraphicMover.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game {

// Prepares a graphic for a scripted tween. Creation fills in absent markers and then calls Reset,
// which reads them, so that order matters; Move later hands the mode's tween to the engine. A
// marker made here keeps the placement the object had at creation.
void GraphicMover::OnCreate() {
  if (!endXform) endXform = &MakeMarker("XformEnd");
  if (!startXform) startXform = &MakeMarker("XformStart");
  Reset();
}

engine::Transform& GraphicMover::MakeMarker(const std::string& suffix) {
  engine::Object& marker = GetWorld().CreateObject(GetObject().Name() + suffix);
  engine::Transform& placement = marker.GetTransform();
  placement.SetPosition(GetTransform().Position());
  placement.SetRotation(GetTransform().Rotation());
  placement.SetLocalScale(GetTransform().LocalScale());
  return placement;
}

void GraphicMover::Reset() {
  switch (mode) {
    case GraphicMoverMode::MoveTo:
      if (startXform) GetTransform().SetPosition(startXform->Position());
      return;
    case GraphicMoverMode::ScaleTo:
      if (startXform) GetTransform().SetLocalScale(startXform->LocalScale());
      return;
    case GraphicMoverMode::MoveFrom:
      // The object waits at the end marker because the MoveFrom tween returns to wherever the
      // object stood when it began.
      if (endXform) GetTransform().SetPosition(endXform->Position());
      return;
  }
}

void GraphicMover::Move() {
  const engine::TweenOptions options{.delay = delay, .ease = easeType, .loop = loopType};
  switch (mode) {
    case GraphicMoverMode::MoveTo:
      // The tween starts from the object's current position, not from the start marker, so
      // replaying a finished move needs Reset first.
      if (endXform) engine::MoveTo(GetObject(), endXform->Position(), moveTime, options);
      return;
    case GraphicMoverMode::ScaleTo:
      if (endXform) engine::ScaleTo(GetObject(), endXform->LocalScale(), moveTime, options);
      return;
    case GraphicMoverMode::MoveFrom:
      if (startXform) engine::MoveFrom(GetObject(), startXform->Position(), moveTime, options);
      return;
  }
}

}  // namespace game

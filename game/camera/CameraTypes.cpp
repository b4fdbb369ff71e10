// The camera's registrations.
#include "game/camera/CameraTypes.h"

#include "engine/anim/Animator.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "game/board/LevelViews.h"
#include "game/camera/BoardFraming.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraOrbit.h"
#include "game/camera/JoystickRelay.h"
#include "game/camera/MyCameraController.h"
#include "game/camera/MyInputControl.h"
#include "game/camera/MyRotateFinal.h"
#include "game/camera/RotateFinal.h"
#include "game/camera/RotateObject.h"
#include "game/camera/Viewpoint.h"

namespace game {

namespace {

// Registers the camera module's component types in two steps that share one set of builders. The
// constructor names each type in the registry and keeps the builder it gets back;
// CameraTypes::AddFields later passes those builders to the overloads here, which attach member
// pointers under string names. The split lets a field refer to a type that another module names.
// Fields are chained in the order their class declares them, so a field added to a class belongs
// at the same place in its chain.
void AddFields(engine::TypeBuilder<MyCameraController>& rig) {
  rig.Field("target", &MyCameraController::target)
      .Field("mainObjectCamera", &MyCameraController::mainObjectCamera)
      .Field("xSpeed", &MyCameraController::xSpeed)
      .Field("ySpeed", &MyCameraController::ySpeed)
      .Field("x", &MyCameraController::x)
      .Field("y", &MyCameraController::y)
      .Field("smoothTime", &MyCameraController::smoothTime)
      .Field("xSmooth", &MyCameraController::xSmooth)
      .Field("ySmooth", &MyCameraController::ySmooth)
      .Field("xVelocity", &MyCameraController::xVelocity)
      .Field("yVelocity", &MyCameraController::yVelocity)
      .Field("newViews", &MyCameraController::newViews)
      .Field("topView", &MyCameraController::topView)
      .Field("currentView", &MyCameraController::currentView)
      .Field("originalRotation", &MyCameraController::originalRotation)
      .Field("temp_rotation", &MyCameraController::temp_rotation)
      .Field("rotating", &MyCameraController::rotating)
      .Field("scaleValue", &MyCameraController::scaleValue)
      .Field("virtualJoysticX", &MyCameraController::virtualJoysticX)
      .Field("virtualJoysticY", &MyCameraController::virtualJoysticY)
      .Field("indexCamera", &MyCameraController::indexCamera)
      .Operation("SetCameraPosition", &MyCameraController::SetCameraPosition)
      .Operation("SetTopPosition", &MyCameraController::SetTopPosition);
}

// Only SetCameraPosition is an operation here: RotateCamera is reached by a direct C++ call from
// JoystickRelay::Forward and needs no registered name.
void AddFields(engine::TypeBuilder<MyInputControl>& orbit) {
  orbit.Field("target", &MyInputControl::target)
      .Field("distance", &MyInputControl::distance)
      .Field("x", &MyInputControl::x)
      .Field("y", &MyInputControl::y)
      .Field("newViews", &MyInputControl::newViews)
      .Field("topView", &MyInputControl::topView)
      .Field("currentView", &MyInputControl::currentView)
      .Field("virtualJoysticX", &MyInputControl::virtualJoysticX)
      .Field("virtualJoysticY", &MyInputControl::virtualJoysticY)
      .Field("cameraPositionRotationChanging", &MyInputControl::cameraPositionRotationChanging)
      .Field("rotation", &MyInputControl::rotation)
      .Field("position", &MyInputControl::position)
      .Operation("SetCameraPosition", &MyInputControl::SetCameraPosition);
}

// CameraOrbit::OnCreate overwrites distance and both rotation fields, so values given to them
// before then do not last. SetCameraSniperPosition only switches to the top view, whereas the
// level rig's SetTopPosition toggles back.
void AddFields(engine::TypeBuilder<CameraOrbit>& orbit) {
  orbit.Field("target", &CameraOrbit::target)
      .Field("distance", &CameraOrbit::distance)
      .Field("rotationYAxis", &CameraOrbit::rotationYAxis)
      .Field("rotationXAxis", &CameraOrbit::rotationXAxis)
      .Field("cameraTargetsIndex", &CameraOrbit::cameraTargetsIndex)
      .Field("newViews", &CameraOrbit::newViews)
      .Field("topView", &CameraOrbit::topView)
      .Field("currentView", &CameraOrbit::currentView)
      .Field("myGlobalX", &CameraOrbit::myGlobalX)
      .Field("myGlobalY", &CameraOrbit::myGlobalY)
      .Operation("SetCameraPosition", &CameraOrbit::SetCameraPosition)
      .Operation("SetCameraSniperPosition", &CameraOrbit::SetCameraSniperPosition);
}

void AddFields(engine::TypeBuilder<RotateFinal>& final) {
  final.Field("myPlayer", &RotateFinal::myPlayer)
      .Field("myAnimator", &RotateFinal::myAnimator)
      .Field("to", &RotateFinal::to)
      .Field("speed", &RotateFinal::speed)
      .Field("startRotation", &RotateFinal::startRotation);
}

// Lists this type's own members only; those of RotateFinal, named as its second type at
// registration, are added by the overload above.
void AddFields(engine::TypeBuilder<MyRotateFinal>& final) {
  final.Field("myGameObjectTransform", &MyRotateFinal::myGameObjectTransform)
      .Field("xAngle", &MyRotateFinal::xAngle)
      .Field("value1", &MyRotateFinal::value1)
      .Field("value2", &MyRotateFinal::value2)
      .Field("value3Target", &MyRotateFinal::value3Target);
}

void AddFields(engine::TypeBuilder<Viewpoint>& view) {
  view.Field("tilt", &Viewpoint::tilt)
      .Field("turn", &Viewpoint::turn)
      .Field("zoom", &Viewpoint::zoom)
      .Field("wholeBoard", &Viewpoint::wholeBoard)
      .Field("frameMin", &Viewpoint::frameMin)
      .Field("frameMax", &Viewpoint::frameMax);
}

// Only the public fields are registered. The node bounds, the chosen free view and the
// first-placing flag are private working state and stay out.
void AddFields(engine::TypeBuilder<BoardFraming>& framing) {
  framing.Field("rig", &BoardFraming::rig)
      .Field("hudRects", &BoardFraming::hudRects)
      .Field("fieldOfView", &BoardFraming::fieldOfView);
}

// The joystick is an engine type and the three rigs are named by this module's constructor, so all
// four must be registered before these references are described.
void AddFields(engine::TypeBuilder<JoystickRelay>& relay) {
  relay.Field("joystick", &JoystickRelay::joystick)
      .Field("levelCamera", &JoystickRelay::levelCamera)
      .Field("orbitCamera", &JoystickRelay::orbitCamera)
      .Field("turntable", &JoystickRelay::turntable)
      // Bound to the joystick's onValueChanged in the scene.
      .Operation("Forward", &JoystickRelay::Forward);
}

}  // namespace

// Defined here so that the header needs neither the builder template nor the component headers.
// The constructor fills it by position, so the member order must match the order of its Register
// calls.
struct CameraTypes::Builders {
  engine::TypeBuilder<MyCameraController> rig;
  engine::TypeBuilder<MyInputControl> orbit;
  engine::TypeBuilder<CameraOrbit> turntable;
  engine::TypeBuilder<CameraController> drag;
  engine::TypeBuilder<RotateObject> spin;
  engine::TypeBuilder<RotateFinal> final;
  engine::TypeBuilder<MyRotateFinal> measuredFinal;
  engine::TypeBuilder<Viewpoint> view;
  engine::TypeBuilder<BoardFraming> framing;
  engine::TypeBuilder<JoystickRelay> relay;
};

// Braced initialisation runs left to right, so the types are registered in the member order of
// Builders. A second template argument names the base, as LevelViews is for MyCameraController. No
// fields are added yet, because the types they refer to may not be named at this point.
CameraTypes::CameraTypes(engine::TypeRegistry& registry)
    : m_builders(new Builders{registry.Register<MyCameraController, LevelViews>("MyCameraController"),
                              registry.Register<MyInputControl>("MyInputControl"),
                              registry.Register<CameraOrbit>("CameraOrbit"),
                              registry.Register<CameraController>("CameraController"),
                              registry.Register<RotateObject>("RotateObject"),
                              registry.Register<RotateFinal>("RotateFinal"),
                              registry.Register<MyRotateFinal, RotateFinal>("MyRotateFinal"),
                              registry.Register<Viewpoint>("Viewpoint"),
                              registry.Register<BoardFraming>("BoardFraming"),
                              registry.Register<JoystickRelay>("JoystickRelay")}) {}

// Defaulted here, where Builders is complete: unique_ptr cannot delete the incomplete type that
// the header declares.
CameraTypes::~CameraTypes() = default;

// The game:: qualifier is needed because inside this member function a plain AddFields would find
// the member itself and hide the free overloads. The builder's type then picks the overload, so a
// new component needs a builder member, a Register call and a line here.
void CameraTypes::AddFields() {
  game::AddFields(m_builders->rig);
  game::AddFields(m_builders->orbit);
  game::AddFields(m_builders->turntable);
  m_builders->drag.Field("cameraOrbit", &CameraController::cameraOrbit).Field("rotateSpeed", &CameraController::rotateSpeed);
  m_builders->spin.Field("rotSpeed", &RotateObject::rotSpeed);
  game::AddFields(m_builders->final);
  game::AddFields(m_builders->measuredFinal);
  game::AddFields(m_builders->view);
  game::AddFields(m_builders->framing);
  game::AddFields(m_builders->relay);
}

}  // namespace game

// The world's input: the host queues raw key, pointer, touch and gamepad events; at the start of
// each frame they are applied, and game and UI code query keys, named axes and buttons, the
// pointer and touches for the rest of the frame.
//
// Frames. Events queued between frames are applied in the order queued, in the input slot at the
// start of the next frame. Each control changes state at most once per frame: a key pressed and
// released between two frames reads as pressed in one frame and released in the next, and a
// finger that lands and lifts at once shows Began in one frame and Ended in the next. Moves of
// the pointer or of a finger within one frame merge into one.
//
// Screen positions are in pixels (the same pixels as ScreenSize()), from the bottom-left corner
// of the screen with y up; hosts that report y down flip it (y = height - yDown).
//
// The pointer follows the mouse, and also the primary finger (the one that touched a screen with
// no other finger on it), so code that reads the pointer works on touch screens too.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Gamepad.h"
#include "engine/input/InputBinding.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace engine {

class World;

// A module of the world: world.Module<Input>(), made on first use; it applies queued events at the
// start of every frame. Modules that read input in the input slot make it before adding their own
// system there, so the events are applied before they read them (and never for the first time
// from inside an input-slot system: that would add a system to the list being run).
class Input {
 public:
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // One raw event as a host queues it.
  struct Event {
    enum class Kind { Key, Pointer, Touch, GamepadAxis, GamepadButton, ReleaseAll };
    Kind kind = Kind::Key;
    int code = 0;  // the key, axis, button or finger id
    bool down = false;
    bool repeat = false;
    float value = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
  };
  // Sees every event as it is queued, before the frame that applies it (a recording of a play);
  // one listener at a time, none to stop.
  using QueueListener = std::function<void(const Event&)>;
  void SetQueueListener(QueueListener listener) { m_listener = std::move(listener); }
  // Queues an event as it was recorded; one naming no key, axis or button is dropped.
  void Queue(const Event& event);

  // Host side: raw events, applied at the start of the next frame. A system key repeat
  // (repeat = true) is never a press.
  void QueueKey(Key key, bool down, bool repeat = false);
  // The mouse: its position and whether its primary button is held.
  void QueuePointer(Vector2 positionPixels, bool down);
  void QueueTouch(int id, TouchPhase phase, Vector2 positionPixels);
  void QueueGamepadAxis(GamepadAxis axis, float value);
  void QueueGamepadButton(GamepadButton button, bool down);
  // The window lost focus: every held key and button is released and every finger canceled.
  void QueueReleaseAll();
  // Physical pixels per device-independent unit (3 on a typical phone); takes effect at once.
  void SetDevicePixelRatio(float ratio);
  void SetScreenSize(int width, int height);

  // Keys: held now, pressed this frame, released this frame.
  bool GetKey(Key key) const;
  bool GetKeyDown(Key key) const;
  bool GetKeyUp(Key key) const;
  // The keys pressed this frame in the order they went down (what a text field types).
  const std::vector<Key>& KeysPressed() const { return m_keysPressed; }
  // While captured (a text field such as the developer console has the keyboard) the keys, and
  // the named axes and buttons they drive, read as released to everyone else; the field reads
  // KeysPressed and GetCapturedKey.
  void SetKeyboardCaptured(bool captured) { m_keyboardCaptured = captured; }
  bool IsKeyboardCaptured() const { return m_keyboardCaptured; }
  // Held now, whether or not the keyboard is captured.
  bool GetCapturedKey(Key key) const;

  // Named axes and buttons (see InputBinding.h for the table). An unknown name reads 0 or
  // released, with one warning per name.
  // The axis smoothed over time from keys and buttons, or the stick's value, whichever is larger.
  float GetAxis(std::string_view name) const;
  // -1, 0 or 1 from keys and buttons, or the stick's value past its dead zone, whichever is larger.
  float GetAxisRaw(std::string_view name) const;
  // Held while any of the name's controls is held.
  bool GetButton(std::string_view name) const;
  // Any of the name's controls went down this frame.
  bool GetButtonDown(std::string_view name) const;
  // A control of the name went up this frame and none is held now.
  bool GetButtonUp(std::string_view name) const;
  // On-screen buttons press and release a name; takes effect at once, in the current frame.
  void PressVirtualButton(std::string_view name);
  void ReleaseVirtualButton(std::string_view name);
  // Replaces the binding of the same name, or adds it; its state starts released.
  void SetBinding(InputBinding binding);
  const InputBinding* FindBinding(std::string_view name) const;

  float GetGamepadAxis(GamepadAxis axis) const;
  bool GetGamepadButton(GamepadButton button) const;
  bool GetGamepadButtonDown(GamepadButton button) const;

  // The pointer in pixels, and its movement since the previous frame (0 in the frame it jumps
  // to a new finger).
  Vector2 PointerPosition() const { return m_pointerPosition; }
  Vector2 PointerDelta() const { return m_pointerDelta; }
  bool GetPointerButton() const { return m_pointerButton.held; }
  bool GetPointerButtonDown() const { return m_pointerButton.downFrame == Frame(); }
  bool GetPointerButtonUp() const { return m_pointerButton.upFrame == Frame(); }
  // The pointer's latest press came from the primary finger rather than the mouse.
  bool IsPointerFromTouch() const { return m_pointerFromTouch; }

  // Fingers of this frame in the order they touched, including those that ended this frame.
  int TouchCount() const { return static_cast<int>(m_touches.size()); }
  // The touch at the index; out of range gives a canceled touch with id -1 and a warning.
  Touch GetTouch(int index) const;
  // The touch with the host's finger id, or none.
  const Touch* FindTouch(int id) const;

  // A widget that follows a drag itself (a joystick, a slider) claims the finger or the mouse press
  // that landed on it, so the gestures read elsewhere leave that drag alone. A finger's claim ends
  // when it lifts; the mouse's when its button is released.
  void ClaimTouch(int id);
  bool IsTouchClaimed(int id) const;
  void ClaimPointerPress() { m_pointerPressClaimed = true; }
  bool IsPointerPressClaimed() const { return m_pointerPressClaimed; }

  float DevicePixelRatio() const { return m_devicePixelRatio; }
  Vector2 ScreenSize() const { return m_screenSize; }

 private:
  static constexpr uint64_t kNever = UINT64_MAX;

  // A digital control: held or not, and the frames of its last press and release.
  struct ControlState {
    bool held = false;
    uint64_t downFrame = kNever;
    uint64_t upFrame = kNever;
    bool ChangedIn(uint64_t frame) const { return downFrame == frame || upFrame == frame; }
  };

  struct BindingState {
    ControlState virtualButton;
    bool releasePending = false;  // released in the frame it was pressed: let go next frame
    float smoothed = 0;
  };

  struct TouchRecord {
    Touch touch;
    uint64_t changeFrame = kNever;  // the frame it began or ended
  };

  friend class World;
  explicit Input(World& world);

  uint64_t Frame() const;
  void Push(const Event& event);
  void BeginFrame();
  void RollTouchesOver();
  void ApplyQueue();
  // False when the event has to wait for the next frame.
  bool Apply(const Event& event);
  bool ApplyControl(ControlState& control, bool down);
  bool ApplyPointer(Vector2 position, bool down);
  bool ApplyKey(Key key, bool down);
  bool ApplyTouch(int id, TouchPhase phase, Vector2 position);
  bool ApplyTouchBegan(int id, Vector2 position);
  void PressPointerByTouch(int id, Vector2 position);
  void ApplyReleaseAll(std::vector<Event>& expanded) const;
  void UpdateAnalogPresses();
  void UpdateVirtualReleases();
  void UpdateSmoothing();

  // The binding of a name and its state, or -1 (warning once per unknown name).
  int BindingIndex(std::string_view name) const;
  template <class Visit>
  void VisitControls(int binding, Visit&& visit) const;
  float DigitalValue(int binding) const;
  float AnalogValue(int binding) const;

  TouchRecord* FindTouchRecord(int id);
  bool HasLiveTouchOtherThan(int id) const;

  World& m_world;  // not owned: the world that owns this input
  std::vector<Event> m_queue;
  QueueListener m_listener;

  ControlState m_keys[static_cast<int>(Key::Count)];
  std::vector<Key> m_keysPressed;  // this frame's, in order
  bool m_keyboardCaptured = false;
  ControlState m_gamepadButtons[static_cast<int>(GamepadButton::Count)];
  float m_gamepadAxes[static_cast<int>(GamepadAxis::Count)] = {};
  ControlState m_analogPositive[static_cast<int>(GamepadAxis::Count)];
  ControlState m_analogNegative[static_cast<int>(GamepadAxis::Count)];

  std::vector<InputBinding> m_bindings;
  std::vector<BindingState> m_bindingStates;  // parallel to m_bindings
  mutable std::vector<std::string> m_warnedNames;

  ControlState m_pointerButton;
  Vector2 m_pointerPosition;
  Vector2 m_pointerDelta;
  Vector2 m_pointerAtFrameStart;
  bool m_pointerKnown = false;   // a position has arrived
  bool m_pointerJumped = false;  // no movement to report this frame
  bool m_pointerFromTouch = false;

  std::vector<TouchRecord> m_touches;
  std::optional<int> m_primaryTouch;  // the finger that drives the pointer
  std::vector<int> m_claimedTouches;  // fingers whose drag a widget follows
  bool m_pointerPressClaimed = false;

  float m_devicePixelRatio = 1;
  Vector2 m_screenSize;
};

}  // namespace engine

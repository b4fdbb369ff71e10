// The world's input: queued host events applied once per frame, and the queries on them.
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"

namespace engine {
namespace {

// Input from the host passes through the Queue methods into one queue, and BeginFrame, which the
// world runs in its input slot, applies that queue to the state the queries read. Presses and
// releases are stamped with the frame number, so a query such as GetKeyDown only compares a stamp
// with the current frame. A key or pad button changes at most once per frame: an event that would
// change it again waits, so a quick tap shows its press and its release in two frames. Named
// bindings merge keys, pad buttons, an analog axis and a virtual button, which is pressed directly
// instead of through the queue.
bool IsFinished(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

// Enum must end in Count. Event codes are plain ints cast to an enum, so this check keeps a
// negative or too large one from indexing outside the state arrays.
template <class Enum>
bool InRange(Enum value) {
  const int index = static_cast<int>(value);
  return index >= 0 && index < static_cast<int>(Enum::Count);
}

}  // namespace

Input::Input(World& world) : m_world(world), m_bindings(DefaultInputBindings()) {
  m_bindingStates.resize(m_bindings.size());
  // The system captures this, so the Input must stay at its address for as long as the world can
  // run its systems.
  m_world.AddSystem(FrameSlot::Input, [this] { BeginFrame(); });
}

uint64_t Input::Frame() const { return m_world.GetTime().FrameCount(); }

void Input::Push(const Event& event) {
  // The listener hears an event when it is queued, not when it takes effect, which may be a frame
  // or more later.
  if (m_listener) m_listener(event);
  m_queue.push_back(event);
}

// Takes a ready-made event, such as one a listener received, back through the typed methods, so
// its code and value get the same checks as direct input.
void Input::Queue(const Event& event) {
  switch (event.kind) {
    case Event::Kind::Key:
      return QueueKey(static_cast<Key>(event.code), event.down, event.repeat);
    case Event::Kind::Pointer:
      return QueuePointer(event.position, event.down);
    case Event::Kind::Touch:
      return QueueTouch(event.code, event.phase, event.position);
    case Event::Kind::GamepadAxis:
      return QueueGamepadAxis(static_cast<GamepadAxis>(event.code), event.value);
    case Event::Kind::GamepadButton:
      return QueueGamepadButton(static_cast<GamepadButton>(event.code), event.down);
    case Event::Kind::ReleaseAll:
      return QueueReleaseAll();
  }
}

void Input::QueueKey(Key key, bool down, bool repeat) {
  if (key == Key::None || !InRange(key)) return;
  Event event;
  event.kind = Event::Kind::Key;
  event.code = static_cast<int>(key);
  event.down = down;
  event.repeat = repeat;
  Push(event);
}

void Input::QueuePointer(Vector2 positionPixels, bool down) {
  Event event;
  event.kind = Event::Kind::Pointer;
  event.position = positionPixels;
  event.down = down;
  Push(event);
}

void Input::QueueTouch(int id, TouchPhase phase, Vector2 positionPixels) {
  Event event;
  event.kind = Event::Kind::Touch;
  event.code = id;
  event.phase = phase;
  event.position = positionPixels;
  Push(event);
}

void Input::QueueGamepadAxis(GamepadAxis axis, float value) {
  if (!InRange(axis)) return;
  Event event;
  event.kind = Event::Kind::GamepadAxis;
  event.code = static_cast<int>(axis);
  // NaN and both infinities become 0, the centre, while finite values are cut to the range: 1.3
  // becomes 1.
  event.value = std::isfinite(value) ? Clamp(value, -1, 1) : 0;
  Push(event);
}

void Input::QueueGamepadButton(GamepadButton button, bool down) {
  if (!InRange(button)) return;
  Event event;
  event.kind = Event::Kind::GamepadButton;
  event.code = static_cast<int>(button);
  event.down = down;
  Push(event);
}

void Input::QueueReleaseAll() {
  Event event;
  event.kind = Event::Kind::ReleaseAll;
  Push(event);
}

void Input::SetDevicePixelRatio(float ratio) {
  if (!std::isfinite(ratio) || ratio <= 0) {
    Log::Warning("Input: device pixel ratio ", ratio, " is not a positive number; keeping ", m_devicePixelRatio);
    return;
  }
  m_devicePixelRatio = ratio;
}

void Input::SetScreenSize(int width, int height) {
  if (width < 0 || height < 0) {
    Log::Warning("Input: screen size ", width, " x ", height, " is negative; using 0 for the negative side");
  }
  m_screenSize = {static_cast<float>(std::max(width, 0)), static_cast<float>(std::max(height, 0))};
}

// The order matters: old touches are cleared before new events arrive, the pointer's start is
// saved before the queue can move it, and analog presses and smoothing come last because they read
// what the queue has set.
void Input::BeginFrame() {
  RollTouchesOver();
  m_pointerAtFrameStart = m_pointerPosition;
  // The first position ever received has no earlier one to measure from, so that frame reports no
  // movement.
  m_pointerJumped = !m_pointerKnown;
  UpdateVirtualReleases();
  ApplyQueue();
  m_pointerDelta = m_pointerJumped ? Vector2{} : m_pointerPosition - m_pointerAtFrameStart;
  // A press claim ends with the press. A new press cannot land in the frame of the release, so the
  // button is seen up here at least once between two presses.
  if (!m_pointerButton.held) m_pointerPressClaimed = false;
  UpdateAnalogPresses();
  UpdateSmoothing();
}

// A finished touch stays listed for the whole frame in which it ended and is dropped here at the
// start of the next. Live ones fall back to Stationary with no delta until an event moves them.
void Input::RollTouchesOver() {
  m_touches.erase(std::remove_if(m_touches.begin(), m_touches.end(),
                                 [](const TouchRecord& r) { return IsFinished(r.touch.phase); }),
                  m_touches.end());
  for (TouchRecord& record : m_touches) {
    record.touch.phase = TouchPhase::Stationary;
    record.touch.delta = {};
  }
  // Runs after the finished touches are gone and before the queue, so a new finger that reuses an
  // id does not inherit the old claim.
  std::erase_if(m_claimedTouches, [this](int id) {
    return std::none_of(m_touches.begin(), m_touches.end(), [id](const TouchRecord& r) { return r.touch.id == id; });
  });
}

void Input::ClaimTouch(int id) {
  if (!IsTouchClaimed(id)) m_claimedTouches.push_back(id);
}

bool Input::IsTouchClaimed(int id) const {
  return std::find(m_claimedTouches.begin(), m_claimedTouches.end(), id) != m_claimedTouches.end();
}

void Input::ApplyQueue() {
  m_keysPressed.clear();
  std::vector<Event> events;
  // The queue is emptied first because events that must wait are pushed back into it during the
  // loop. They end up ahead of whatever the host queues later.
  events.swap(m_queue);
  // Once an event of a control waits for the next frame, every later one of it waits too, so the
  // control's events keep their order.
  std::vector<std::pair<Event::Kind, int>> waiting;
  bool everythingWaits = false;
  // A control is its event kind plus its code: a key, a pad button, an axis or a finger. Down, up,
  // down of one key queued together land in frames N, N+1 and N+2, while other controls are not
  // held up.
  auto process = [&](const Event& event) {
    const std::pair<Event::Kind, int> control{event.kind, event.code};
    const bool blocked = everythingWaits || std::find(waiting.begin(), waiting.end(), control) != waiting.end();
    if (blocked || !Apply(event)) {
      waiting.push_back(control);
      m_queue.push_back(event);  // waits, as it was heard already
    }
  };
  for (const Event& event : events) {
    if (event.kind != Event::Kind::ReleaseAll) {
      process(event);
      continue;
    }
    // Releasing everything only makes sense once the presses before it have landed.
    if (everythingWaits || !waiting.empty()) {
      // From here on even unrelated events wait, since one applied now would overtake the release
      // and then be undone by it.
      everythingWaits = true;
      m_queue.push_back(event);
      continue;
    }
    // The release becomes one event per control, so a key pressed in this same frame still reads
    // as held now and is released in the next frame.
    std::vector<Event> releases;
    ApplyReleaseAll(releases);
    for (const Event& release : releases) process(release);
  }
}

bool Input::Apply(const Event& event) {
  switch (event.kind) {
    case Event::Kind::Key:
      // An auto-repeat counts as handled without touching the key's state, so it gives no new
      // press.
      return event.repeat || ApplyKey(static_cast<Key>(event.code), event.down);
    case Event::Kind::GamepadButton:
      return ApplyControl(m_gamepadButtons[event.code], event.down);
    case Event::Kind::GamepadAxis:
      m_gamepadAxes[event.code] = event.value;
      return true;
    case Event::Kind::Pointer:
      return ApplyPointer(event.position, event.down);
    case Event::Kind::Touch:
      return ApplyTouch(event.code, event.phase, event.position);
    case Event::Kind::ReleaseAll:
      break;
  }
  return true;
}

bool Input::ApplyKey(Key key, bool down) {
  ControlState& control = m_keys[static_cast<int>(key)];
  // Read before ApplyControl changes held, so that a second down of a held key does not list the
  // key as pressed again.
  const bool press = down && !control.held;
  if (!ApplyControl(control, down)) return false;
  if (press) m_keysPressed.push_back(key);
  return true;
}

// Returns false only when the control must change but already did so this frame; the caller then
// keeps the event for the next one. An event that asks for the present state is simply used up.
bool Input::ApplyControl(ControlState& control, bool down) {
  if (down == control.held) return true;
  if (control.ChangedIn(Frame())) return false;
  control.held = down;
  (down ? control.downFrame : control.upFrame) = Frame();
  return true;
}

bool Input::ApplyPointer(Vector2 position, bool down) {
  // While a finger holds the pointer the mouse does not take it over.
  if (m_pointerFromTouch && m_pointerButton.held) return true;
  // Checked before the position is taken, so the pointer stays where it was clicked: a press at x
  // = 10 followed by a move to x = 50 in one frame reads as 10 now and 50 in the next frame.
  if (m_pointerButton.ChangedIn(Frame())) return false;
  m_pointerKnown = true;
  m_pointerFromTouch = false;
  m_pointerPosition = position;
  ApplyControl(m_pointerButton, down);
  return true;
}

// Began, Moved and Ended queued together take two frames: Began lands in frame N, the other two in
// N+1, where the touch reads as Ended with the move in its delta. Frame N+2 drops it.
bool Input::ApplyTouch(int id, TouchPhase phase, Vector2 position) {
  if (phase == TouchPhase::Began) return ApplyTouchBegan(id, position);
  TouchRecord* record = FindTouchRecord(id);
  if (record == nullptr) return true;  // a finger that touched before we were listening
  if (record->changeFrame == Frame()) return false;
  Touch& touch = record->touch;
  const bool moved = position.x != touch.position.x || position.y != touch.position.y;
  // Adds up over the frame: moves from x = 100 to 104 and then to 110 give a delta of 10.
  touch.delta += position - touch.position;
  touch.position = position;
  const bool primary = m_primaryTouch == id;
  if (primary) m_pointerPosition = position;
  if (!IsFinished(phase)) {
    if (moved) touch.phase = TouchPhase::Moved;
    return true;
  }
  touch.phase = phase;
  record->changeFrame = Frame();
  if (primary) {
    m_primaryTouch.reset();
    // Cannot be refused: the button went down in the frame this touch began, and the check above
    // has already put off an end in that frame.
    ApplyControl(m_pointerButton, false);
  }
  return true;
}

bool Input::ApplyTouchBegan(int id, Vector2 position) {
  if (TouchRecord* record = FindTouchRecord(id)) {
    // The record either began or ended in this frame. If it ended, the new finger with the same id
    // waits until RollTouchesOver has removed the old record.
    if (record->changeFrame == Frame()) return false;
    return ApplyTouch(id, TouchPhase::Moved, position);  // a repeated Began of a live finger
  }
  const bool alone = !HasLiveTouchOtherThan(id);
  TouchRecord record;
  record.touch = {id, TouchPhase::Began, position, {}};
  record.changeFrame = Frame();
  m_touches.push_back(record);
  if (alone) PressPointerByTouch(id, position);
  return true;
}

// Only a finger that lands alone drives the pointer. If the mouse holds the button, or the button
// changed this frame, the finger stays an ordinary touch for its whole life.
void Input::PressPointerByTouch(int id, Vector2 position) {
  if (m_pointerButton.held || m_pointerButton.ChangedIn(Frame())) return;
  m_primaryTouch = id;
  m_pointerFromTouch = true;
  m_pointerKnown = true;
  // The pointer leaps to the finger, and that leap must not be reported as a drag.
  m_pointerJumped = true;
  m_pointerPosition = position;
  ApplyControl(m_pointerButton, true);
}

// Lists the releases without applying them, so each goes through the same once-per-frame rule as
// host events. The one release object is reused, and its down and value keep Event's defaults.
// Virtual buttons are not included.
void Input::ApplyReleaseAll(std::vector<Event>& expanded) const {
  Event release;
  for (int key = 0; key < static_cast<int>(Key::Count); ++key) {
    if (!m_keys[key].held) continue;
    release.kind = Event::Kind::Key;
    release.code = key;
    expanded.push_back(release);
  }
  for (int button = 0; button < static_cast<int>(GamepadButton::Count); ++button) {
    if (!m_gamepadButtons[button].held) continue;
    release.kind = Event::Kind::GamepadButton;
    release.code = button;
    expanded.push_back(release);
  }
  for (int axis = 0; axis < static_cast<int>(GamepadAxis::Count); ++axis) {
    release.kind = Event::Kind::GamepadAxis;
    release.code = axis;
    expanded.push_back(release);
  }
  // A pointer held by a finger is left out, because cancelling that touch below releases it.
  if (m_pointerButton.held && !m_pointerFromTouch) {
    release.kind = Event::Kind::Pointer;
    release.code = 0;
    release.position = m_pointerPosition;
    expanded.push_back(release);
  }
  for (const TouchRecord& record : m_touches) {
    if (IsFinished(record.touch.phase)) continue;
    release.kind = Event::Kind::Touch;
    release.code = record.touch.id;
    release.phase = TouchPhase::Canceled;
    release.position = record.touch.position;
    expanded.push_back(release);
  }
}

// Turns each axis into two button-like controls, one per direction. Only the value left after the
// whole queue counts, so a stick pushed and let go within one frame gives no press.
void Input::UpdateAnalogPresses() {
  for (int axis = 0; axis < static_cast<int>(GamepadAxis::Count); ++axis) {
    const float value = m_gamepadAxes[axis];
    ApplyControl(m_analogPositive[axis], value >= InputBinding::kAnalogPressPoint);
    ApplyControl(m_analogNegative[axis], value <= -InputBinding::kAnalogPressPoint);
  }
}

void Input::UpdateVirtualReleases() {
  for (BindingState& state : m_bindingStates) {
    // A button pressed in the current frame before this runs stays held until the next frame.
    if (!state.releasePending || state.virtualButton.downFrame == Frame()) continue;
    state.releasePending = false;
    ApplyControl(state.virtualButton, false);
  }
}

void Input::UpdateSmoothing() {
  const float dt = m_world.GetTime().UnscaledDeltaTime();
  for (size_t i = 0; i < m_bindings.size(); ++i) {
    const float target = DigitalValue(static_cast<int>(i));
    float& smoothed = m_bindingStates[i].smoothed;
    if (target == 0) {
      // With no direction held, or two opposite ones, the value sinks to 0 at gravity per second;
      // otherwise it climbs at sensitivity per second. At a sensitivity of 3 and a frame of 0.02 s
      // each step is 0.06.
      smoothed = MoveTowards(smoothed, 0, m_bindings[i].gravity * dt);
      continue;
    }
    // Reversing snaps through zero, so turning around does not first glide back to the middle.
    if (smoothed * target < 0) smoothed = 0;
    smoothed = MoveTowards(smoothed, target, m_bindings[i].sensitivity * dt);
  }
}

bool Input::GetKey(Key key) const { return !m_keyboardCaptured && GetCapturedKey(key); }

// Ignores the capture flag, so whoever captured the keyboard can still read keys while GetKey
// reports them as released.
bool Input::GetCapturedKey(Key key) const { return InRange(key) && m_keys[static_cast<int>(key)].held; }

bool Input::GetKeyDown(Key key) const {
  return !m_keyboardCaptured && InRange(key) && m_keys[static_cast<int>(key)].downFrame == Frame();
}

bool Input::GetKeyUp(Key key) const {
  return !m_keyboardCaptured && InRange(key) && m_keys[static_cast<int>(key)].upFrame == Frame();
}

int Input::BindingIndex(std::string_view name) const {
  for (size_t i = 0; i < m_bindings.size(); ++i) {
    if (m_bindings[i].name == name) return static_cast<int>(i);
  }
  // Queries usually run every frame, so each unknown name is logged only once.
  if (std::find(m_warnedNames.begin(), m_warnedNames.end(), name) == m_warnedNames.end()) {
    m_warnedNames.emplace_back(name);
    Log::Warning("Input: no axis or button is named \"", name, "\"; it reads as 0 and released");
  }
  return -1;
}

// Calls visit(control, sign, analog) for each control of a binding, so the button queries and
// DigitalValue share one list. Keys are left out while the keyboard is captured; pad and virtual
// controls still count.
template <class Visit>
void Input::VisitControls(int binding, Visit&& visit) const {
  const InputBinding& b = m_bindings[binding];
  if (!m_keyboardCaptured) {
    for (Key key : b.positiveKeys) visit(m_keys[static_cast<int>(key)], 1, false);
    for (Key key : b.negativeKeys) visit(m_keys[static_cast<int>(key)], -1, false);
  }
  for (GamepadButton button : b.positiveButtons) visit(m_gamepadButtons[static_cast<int>(button)], 1, false);
  for (GamepadButton button : b.negativeButtons) visit(m_gamepadButtons[static_cast<int>(button)], -1, false);
  if (b.axis) {
    visit(m_analogPositive[static_cast<int>(*b.axis)], 1, true);
    visit(m_analogNegative[static_cast<int>(*b.axis)], -1, true);
  }
  visit(m_bindingStates[binding].virtualButton, 1, false);
}

float Input::DigitalValue(int binding) const {
  bool positive = false;
  bool negative = false;
  VisitControls(binding, [&](const ControlState& control, int sign, bool analog) {
    // The analog presses are skipped because AnalogValue reports the stick in proportion; counted
    // here, a half-pushed stick would read as a full 1.
    if (analog || !control.held) return;
    (sign > 0 ? positive : negative) = true;
  });
  return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f);
}

float Input::AnalogValue(int binding) const {
  const InputBinding& b = m_bindings[binding];
  if (!b.axis) return 0;
  const float value = m_gamepadAxes[static_cast<int>(*b.axis)];
  // The upper limit of 0.99 keeps the divisor below from reaching 0.
  const float deadZone = Clamp(b.deadZone, 0, 0.99f);
  const float magnitude = std::fabs(value);
  if (magnitude <= deadZone) return 0;
  // Rescales so the value starts from 0 at the edge of the dead zone and still reaches 1: with a
  // dead zone of 0.2, 0.6 gives 0.4 / 0.8 = 0.5, and -0.6 gives -0.5.
  return std::copysign((magnitude - deadZone) / (1 - deadZone), value);
}

float Input::GetAxis(std::string_view name) const {
  const int binding = BindingIndex(name);
  if (binding < 0) return 0;
  const float analog = AnalogValue(binding);
  const float smoothed = m_bindingStates[binding].smoothed;
  // The stronger source wins instead of the two being added, so a key and a stick together do not
  // go beyond full deflection.
  return std::fabs(analog) > std::fabs(smoothed) ? analog : smoothed;
}

float Input::GetAxisRaw(std::string_view name) const {
  const int binding = BindingIndex(name);
  if (binding < 0) return 0;
  const float analog = AnalogValue(binding);
  const float digital = DigitalValue(binding);
  return std::fabs(analog) > std::fabs(digital) ? analog : digital;
}

bool Input::GetButton(std::string_view name) const {
  const int binding = BindingIndex(name);
  if (binding < 0) return false;
  bool held = false;
  VisitControls(binding, [&](const ControlState& control, int, bool) { held = held || control.held; });
  return held;
}

bool Input::GetButtonDown(std::string_view name) const {
  const int binding = BindingIndex(name);
  if (binding < 0) return false;
  bool down = false;
  const uint64_t frame = Frame();
  VisitControls(binding, [&](const ControlState& control, int, bool) { down = down || control.downFrame == frame; });
  return down;
}

bool Input::GetButtonUp(std::string_view name) const {
  const int binding = BindingIndex(name);
  if (binding < 0) return false;
  bool up = false;
  bool held = false;
  const uint64_t frame = Frame();
  VisitControls(binding, [&](const ControlState& control, int, bool) {
    up = up || control.upFrame == frame;
    held = held || control.held;
  });
  // The button is up only when its last control is let go: releasing one of two held keys gives
  // false.
  return up && !held;
}

void Input::PressVirtualButton(std::string_view name) {
  const int binding = BindingIndex(name);
  if (binding < 0) return;
  BindingState& state = m_bindingStates[binding];
  // Cancels a release put off earlier in this frame, so press, release, press leaves the button
  // held as one press.
  state.releasePending = false;
  if (state.virtualButton.held) return;
  state.virtualButton.held = true;
  state.virtualButton.downFrame = Frame();
}

void Input::ReleaseVirtualButton(std::string_view name) {
  const int binding = BindingIndex(name);
  if (binding < 0) return;
  BindingState& state = m_bindingStates[binding];
  if (!state.virtualButton.held) return;
  // Released in the frame it went down: keep it held for this frame so it reads as a press.
  if (state.virtualButton.downFrame == Frame()) {
    // UpdateVirtualReleases finishes this in a later frame.
    state.releasePending = true;
    return;
  }
  state.virtualButton.held = false;
  state.virtualButton.upFrame = Frame();
}

// m_bindings and m_bindingStates run in parallel, so both change together. Replacing a binding
// keeps its index but clears its smoothing and virtual button. Pointers from FindBinding should
// not be kept across this call, as adding a binding can move the list.
void Input::SetBinding(InputBinding binding) {
  for (size_t i = 0; i < m_bindings.size(); ++i) {
    if (m_bindings[i].name != binding.name) continue;
    m_bindings[i] = std::move(binding);
    m_bindingStates[i] = BindingState{};
    return;
  }
  m_bindings.push_back(std::move(binding));
  m_bindingStates.emplace_back();
}

const InputBinding* Input::FindBinding(std::string_view name) const {
  for (const InputBinding& binding : m_bindings) {
    if (binding.name == name) return &binding;
  }
  return nullptr;
}

float Input::GetGamepadAxis(GamepadAxis axis) const {
  return InRange(axis) ? m_gamepadAxes[static_cast<int>(axis)] : 0;
}

bool Input::GetGamepadButton(GamepadButton button) const {
  return InRange(button) && m_gamepadButtons[static_cast<int>(button)].held;
}

bool Input::GetGamepadButtonDown(GamepadButton button) const {
  return InRange(button) && m_gamepadButtons[static_cast<int>(button)].downFrame == Frame();
}

Touch Input::GetTouch(int index) const {
  if (index < 0 || index >= TouchCount()) {
    Log::Warning("Input: no touch at index ", index, " of ", TouchCount(), "; giving a canceled touch");
    return Touch{};
  }
  return m_touches[index].touch;
}

// Also finds a touch that ended this frame. The pointer is good only until the next BeginFrame,
// which may remove or add touches.
const Touch* Input::FindTouch(int id) const {
  for (const TouchRecord& record : m_touches) {
    if (record.touch.id == id) return &record.touch;
  }
  return nullptr;
}

Input::TouchRecord* Input::FindTouchRecord(int id) {
  for (TouchRecord& record : m_touches) {
    if (record.touch.id == id) return &record;
  }
  return nullptr;
}

bool Input::HasLiveTouchOtherThan(int id) const {
  return std::any_of(m_touches.begin(), m_touches.end(), [id](const TouchRecord& r) {
    return r.touch.id != id && !IsFinished(r.touch.phase);
  });
}

}  // namespace engine

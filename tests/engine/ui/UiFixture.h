// A small UI scene for the tests: an 800 x 600 screen, one canvas at one unit a pixel, an event
// system fed by a scripted input, and helpers that place widgets by their lower left corner.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/HeadlessHost.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"

namespace uitest {

// Input the test scripts frame by frame; "down" and "up" flags last one frame.
class ScriptedInput : public engine::UiInput {
 public:
  std::map<std::string, float, std::less<>> axes;
  std::set<std::string, std::less<>> buttonsDown;
  engine::Vector2 pointer{-100, -100};  // off screen until a test moves it
  bool pointerHeld = false;
  bool pointerDown = false;
  bool pointerUp = false;
  std::vector<engine::UiTouch> touches;
  float pixelRatio = 1;

  float GetAxisRaw(std::string_view axis) const override {
    auto found = axes.find(axis);
    return found != axes.end() ? found->second : 0;
  }
  bool GetButtonDown(std::string_view button) const override { return buttonsDown.contains(button); }
  engine::Vector2 PointerPosition() const override { return pointer; }
  bool GetPointerButton() const override { return pointerHeld; }
  bool GetPointerButtonDown() const override { return pointerDown; }
  bool GetPointerButtonUp() const override { return pointerUp; }
  int TouchCount() const override { return static_cast<int>(touches.size()); }
  engine::UiTouch GetTouch(int index) const override { return touches[static_cast<size_t>(index)]; }
  float DevicePixelRatio() const override { return pixelRatio; }

  // What one frame later looks like: one-frame flags cleared, ended touches gone, others resting.
  void Advance() {
    buttonsDown.clear();
    pointerDown = pointerUp = false;
    std::erase_if(touches, [](const engine::UiTouch& t) {
      return t.phase == engine::UiTouchPhase::Ended || t.phase == engine::UiTouchPhase::Canceled;
    });
    for (engine::UiTouch& touch : touches) touch.phase = engine::UiTouchPhase::Stationary;
  }
};

// Reads fields as a scene file would; the fields the tests set hold no references.
class NoReferences : public engine::FieldReader {
 public:
  bool ReadObject(const engine::Value&, engine::Object*&, std::string&) override { return false; }
  bool ReadComponent(const engine::Value&, const engine::TypeInfo&, engine::Component*&,
                     std::string&) override {
    return false;
  }
  bool ReadTemplate(const engine::Value&, engine::Object*&, std::string&) override { return false; }
};

// Sets a registered field from a data value, as the scene loader does.
inline void SetField(engine::Component& component, const std::string& name, const engine::Value& value) {
  const engine::FieldInfo* field = component.GetTypeInfo().FindField(name);
  ASSERT_NE(field, nullptr) << name;
  NoReferences reader;
  std::string error;
  ASSERT_TRUE(field->read(component, value, reader, error)) << error;
}

// A scene component whose operations widget events are bound to, as scene data binds them.
class Listener : public engine::Component {
 public:
  std::vector<std::string> calls;

  void OnIndex(int index) { calls.push_back("index " + std::to_string(index)); }
  void OnAmount(float amount) { calls.push_back("amount " + engine::FormatNumber(amount)); }
  void OnFlag(bool flag) { calls.push_back(flag ? "flag on" : "flag off"); }

  static void Register() {
    engine::TypeRegistry::Instance()
        .Register<Listener>("UiTestListener")
        .Operation("OnIndex", &Listener::OnIndex)
        .Operation("OnAmount", &Listener::OnAmount)
        .Operation("OnFlag", &Listener::OnFlag);
  }
  // Binds the event to the operation without a constant argument, so the widget's value comes through.
  void Bind(engine::Event& event, const std::string& operation) {
    event.AddBinding(engine::EventBinding{engine::Ref<engine::Component>(this), operation, {}, false});
  }
};

class UiTest : public testing::Test {
 protected:
  static constexpr int kScreenWidth = 800;
  static constexpr int kScreenHeight = 600;

  UiTest() {
    engine::RegisterUiTypes(engine::TypeRegistry::Instance());
    Listener::Register();
    m_previousBackend = engine::Platform::Install(std::make_unique<engine::HeadlessBackend>(
        engine::HeadlessScreenDesc{kScreenWidth, kScreenHeight, {}, false}));
    engine::InstallUi(world);
    engine::Log::Clear();
    canvasObject = &world.CreateObject("Canvas");
    canvasObject->AddComponent<engine::RectTransform>();
    canvas = canvasObject->AddComponent<engine::Canvas>();
    engine::Object& eventObject = world.CreateObject("EventSystem");
    eventSystem = eventObject.AddComponent<engine::EventSystem>();
    auto scripted = std::make_unique<ScriptedInput>();
    input = scripted.get();
    eventSystem->SetInput(std::move(scripted));
    listener = world.CreateObject("Listener").AddComponent<Listener>();
  }
  ~UiTest() override { engine::Platform::Install(std::move(m_previousBackend)); }

  // Runs one frame, then lets the scripted input move on to the next.
  void Frame() {
    host.RunFrames(1);
    input->Advance();
  }
  // Lays the canvas out without running a frame.
  void Layout() { eventSystem->ForceLayoutUpdate(); }

  // A rectangle anchored at its parent's lower left corner, placed by its own lower left corner.
  engine::RectTransform& AddRect(const std::string& name, engine::Object* parent, engine::Vector2 lowerLeft,
                                 engine::Vector2 size) {
    engine::Object& object = world.CreateObject(name, parent ? parent : canvasObject);
    auto* rect = object.AddComponent<engine::RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
    rect->anchoredPosition = lowerLeft;
    rect->sizeDelta = size;
    rect->SyncTransform();
    return *rect;
  }
  // An image and a button on it; each click adds the button's name to `clicks`.
  engine::Button& AddButton(const std::string& name, engine::Object* parent, engine::Vector2 lowerLeft,
                            engine::Vector2 size = {100, 40}) {
    engine::Object& object = AddRect(name, parent, lowerLeft, size).GetObject();
    object.AddComponent<engine::Image>();
    auto* button = object.AddComponent<engine::Button>();
    button->onClick.AddListener([this, name](const engine::Argument&) { clicks.push_back(name); });
    return *button;
  }
  engine::CanvasGroup& AddGroup(engine::Object& object, float alpha, bool interactable, bool blocksRaycasts) {
    auto* group = object.AddComponent<engine::CanvasGroup>();
    group->SetAlpha(alpha);
    group->interactable = interactable;
    group->blocksRaycasts = blocksRaycasts;
    return *group;
  }

  // A mouse click: press in one frame, release in the next, at the same point.
  void Click(engine::Vector2 point) {
    input->pointer = point;
    input->pointerDown = input->pointerHeld = true;
    Frame();
    input->pointerHeld = false;
    input->pointerUp = true;
    Frame();
  }
  // One press of a navigation direction or button, then let go.
  void PressAxis(const std::string& axis, float value) {
    input->axes[axis] = value;
    Frame();
    input->axes[axis] = 0;
    Frame();
  }
  void PressButton(const std::string& button) {
    input->buttonsDown.insert(button);
    Frame();
  }

  engine::World world;
  engine::HeadlessHost host{world};
  engine::Object* canvasObject = nullptr;
  engine::Canvas* canvas = nullptr;
  engine::EventSystem* eventSystem = nullptr;
  ScriptedInput* input = nullptr;
  Listener* listener = nullptr;
  std::vector<std::string> clicks;

 private:
  std::unique_ptr<engine::PlatformBackend> m_previousBackend;
};

}  // namespace uitest

// A small UI scene for the tests: an 800 x 600 screen, one canvas at one unit a pixel, an event
// system reading the world's input module, helpers that place widgets by their lower left corner,
// and helpers that queue input as the host does.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/MathUtil.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"

namespace uitest {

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
    eventSystem = world.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
    listener = world.CreateObject("Listener").AddComponent<Listener>();
  }
  ~UiTest() override { engine::Platform::Install(std::move(m_previousBackend)); }

  void Frame() { host.RunFrames(1); }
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

  // The mouse at the point with its button held or not, for one frame.
  void Mouse(engine::Vector2 point, bool held) {
    input->QueuePointer(point, held);
    Frame();
  }
  // A mouse click: press in one frame, release in the next, at the same point.
  void Click(engine::Vector2 point) {
    Mouse(point, true);
    Mouse(point, false);
  }
  // A finger's event, for one frame.
  void Finger(int id, engine::TouchPhase phase, engine::Vector2 point) {
    input->QueueTouch(id, phase, point);
    Frame();
  }
  // One press of a key, down in one frame and up in the next.
  void PressKey(engine::Key key) {
    input->QueueKey(key, true);
    Frame();
    input->QueueKey(key, false);
    Frame();
  }

  engine::World world;
  engine::HeadlessHost host{world};
  engine::Object* canvasObject = nullptr;
  engine::Canvas* canvas = nullptr;
  engine::EventSystem* eventSystem = nullptr;
  engine::Input* input = &world.Module<engine::Input>();
  Listener* listener = nullptr;
  std::vector<std::string> clicks;

 private:
  std::unique_ptr<engine::PlatformBackend> m_previousBackend;
};

}  // namespace uitest

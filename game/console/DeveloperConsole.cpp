// The developer console's panel, keys and view.
#include "game/console/DeveloperConsole.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/console/KeyText.h"
#include "game/console/PlayRecorder.h"
#include "game/keys/DeveloperOptions.h"

namespace game {
namespace {

// The keyboard is captured while the console is open, so no key reaches the game (the camera's
// view keys and the music keys included); these, which act on swipes and the interface's
// buttons, are switched off as well.
constexpr const char* kSilencedTypes[] = {"KeyboardDirections", "SwipeGesture", "ButtonKey", "EventSystem"};
constexpr int kThreeFingers = 3;
// More lines than the panel holds at any size: the rest are not laid out at all.
constexpr size_t kMostShown = 40;
// Over every other canvas of the game.
constexpr int kConsoleSortingOrder = 100;
constexpr int kLogFontSize = 10;
constexpr int kInputFontSize = 12;
// The panel covers the upper part of the screen, so the board stays in view under it.
constexpr float kPanelBottom = 0.4f;
const engine::Color kSlate{0.06f, 0.07f, 0.10f, 0.92f};
const engine::Color kBorder{0.62f, 0.67f, 0.73f, 1};
const engine::Color kTextColor{0.95f, 0.96f, 0.97f, 1};

engine::RectTransform& Stretch(engine::Object& object, engine::Vector2 min, engine::Vector2 max,
                               engine::Vector2 inset) {
  auto* rect = object.AddComponent<engine::RectTransform>();
  rect->anchorMin = min;
  rect->anchorMax = max;
  rect->sizeDelta = {-2 * inset.x, -2 * inset.y};
  return *rect;
}

engine::Text& AddLabel(engine::World& world, engine::Object& parent, const char* name, engine::Vector2 min,
                       engine::Vector2 max, int size, engine::TextAnchor alignment) {
  engine::Object& object = world.CreateObject(name, &parent);
  Stretch(object, min, max, {8, 4});
  auto* text = object.AddComponent<engine::Text>();
  text->fontSize = size;
  text->alignment = alignment;
  text->color = kTextColor;
  text->raycastTarget = false;
  return *text;
}

void AddEdge(engine::World& world, engine::Object& parent, engine::Vector2 min, engine::Vector2 max,
             engine::Vector2 size) {
  engine::Object& edge = world.CreateObject("Edge", &parent);
  auto* rect = edge.AddComponent<engine::RectTransform>();
  rect->anchorMin = min;
  rect->anchorMax = max;
  rect->pivot = {0.5f, 0.5f};
  rect->sizeDelta = size;
  auto* image = edge.AddComponent<engine::Image>();
  image->color = kBorder;
  image->raycastTarget = false;
}

bool Shows(LogFilter filter, engine::LogLevel level) {
  if (filter == LogFilter::All) return true;
  return (filter == LogFilter::Warning) == (level == engine::LogLevel::Warning);
}

}  // namespace

DeveloperConsole::DeveloperConsole(engine::World& world)
    : m_world(world), m_replay(world), m_commands(world, m_replay) {
  m_logListener = engine::Log::AddListener([this](const engine::LogLine& line) {
    m_lines.push_back(line);
    if (m_lines.size() > kKeptLines) m_lines.pop_front();
    m_dirty = true;
  });
  // The input module applies the frame's events before this runs.
  m_world.Module<engine::Input>();
  m_world.AddSystem(engine::FrameSlot::Input, [this] { Update(); });
}

DeveloperConsole::~DeveloperConsole() { engine::Log::RemoveListener(m_logListener); }

void DeveloperConsole::Install(engine::World& world) {
  world.Module<DeveloperConsole>();
  world.Module<PlayRecorder>();
}

void DeveloperConsole::Update() {
  if (m_restorePending) {
    m_restorePending = false;
    Silence(false);
  }
  if (ToggleRequested()) {
    IsOpen() ? Close() : Open();
  } else if (IsOpen()) {
    // A scene loaded while the console is open brings inputs of its own.
    Silence(true);
    ReadTyping();
  }
  m_replay.Step();
  m_touchesLastFrame = m_world.Module<engine::Input>().TouchCount();
  if (IsOpen() && m_dirty) Refresh();
}

bool DeveloperConsole::ToggleRequested() const {
  if (!DeveloperOptions::On()) return false;
  const engine::Input& input = m_world.Module<engine::Input>();
  const std::vector<engine::Key>& pressed = input.KeysPressed();
  if (std::find(pressed.begin(), pressed.end(), engine::Key::F1) != pressed.end()) return true;
  // The third finger down of a tap with three: phones have no function keys.
  return input.TouchCount() >= kThreeFingers && m_touchesLastFrame < kThreeFingers;
}

void DeveloperConsole::ReadTyping() {
  const engine::Input& input = m_world.Module<engine::Input>();
  const bool shift = input.GetCapturedKey(engine::Key::Shift);
  // In the order they went down: a quick typist's keys share a frame on a slow device.
  for (const engine::Key key : input.KeysPressed()) {
    if (key == engine::Key::Escape) {
      // The HUD's Esc is switched off while the console is open, so Esc closes only the console.
      Close();
      return;
    }
    if (key == engine::Key::Enter) {
      const std::string line = m_typed;
      m_typed.clear();
      Enter(line);
    } else if (key == engine::Key::Backspace && !m_typed.empty()) {
      m_typed.pop_back();
    } else if (key == engine::Key::Up) {
      m_typed = m_lastEntered;
    } else if (const std::optional<char> c = KeyCharacter(key, shift)) {
      m_typed.push_back(*c);
    }
    m_dirty = true;
  }
}

void DeveloperConsole::Enter(const std::string& line) {
  if (!line.empty()) m_lastEntered = line;
  m_commands.Run(line);
  m_dirty = true;
}

void DeveloperConsole::Open() {
  if (IsOpen()) return;
  BuildPanel();
  // Inputs still waiting to be given back stay with the console.
  m_restorePending = false;
  Silence(true);
  engine::Log::Info("console: open (help lists the commands)");
}

void DeveloperConsole::Close() {
  if (!IsOpen()) return;
  m_world.Destroy(*m_panel);
  m_panel = {};
  // The game gets its inputs back from the next frame: the key that closed the console (Esc, which
  // is also the HUD's pause) must not reach the game in the frame it was pressed.
  m_restorePending = true;
  engine::Log::Info("console: closed");
}

void DeveloperConsole::Silence(bool silent) {
  m_world.Module<engine::Input>().SetKeyboardCaptured(silent);
  if (!silent) {
    for (const auto& component : m_silenced) {
      if (component) component->SetEnabled(true);
    }
    m_silenced.clear();
    return;
  }
  for (const char* typeName : kSilencedTypes) {
    const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find(typeName);
    if (type == nullptr) continue;
    for (engine::Component* component : m_world.FindComponents(*type)) {
      if (!component->Enabled()) continue;
      component->SetEnabled(false);
      m_silenced.emplace_back(component);
    }
  }
}

void DeveloperConsole::BuildPanel() {
  engine::Object& root = m_world.CreateObject("DeveloperConsole");
  root.AddComponent<engine::RectTransform>();
  auto* canvas = root.AddComponent<engine::Canvas>();
  canvas->sortingOrder = kConsoleSortingOrder;
  auto* scaler = root.AddComponent<engine::CanvasScaler>();
  scaler->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {360, 640};
  scaler->matchWidthOrHeight = 0.5f;
  m_world.KeepAcrossLoads(root);

  engine::Object& panel = m_world.CreateObject("Panel", &root);
  Stretch(panel, {0, kPanelBottom}, {1, 1}, {4, 4});
  auto* background = panel.AddComponent<engine::Image>();
  background->color = kSlate;
  AddEdge(m_world, panel, {0, 1}, {1, 1}, {0, 1});
  AddEdge(m_world, panel, {0, 0}, {1, 0}, {0, 1});
  AddEdge(m_world, panel, {0, 0}, {0, 1}, {1, 0});
  AddEdge(m_world, panel, {1, 0}, {1, 1}, {1, 0});
  AddEdge(m_world, panel, {0, 0.09f}, {1, 0.09f}, {0, 1});
  m_logText = engine::Ref<engine::Text>(
      &AddLabel(m_world, panel, "Log", {0, 0.09f}, {1, 1}, kLogFontSize, engine::TextAnchor::LowerLeft));
  m_inputText = engine::Ref<engine::Text>(
      &AddLabel(m_world, panel, "Input", {0, 0}, {1, 0.09f}, kInputFontSize, engine::TextAnchor::MiddleLeft));
  m_panel = engine::Ref<engine::Object>(&root);
  m_dirty = true;
}

std::vector<std::string> DeveloperConsole::ShownLines() const {
  std::vector<std::string> shown;
  for (const engine::LogLine& line : m_lines) {
    if (!Shows(m_commands.Filter(), line.level)) continue;
    shown.push_back((line.level == engine::LogLevel::Warning ? "warning: " : "") + line.text);
  }
  return shown;
}

void DeveloperConsole::Refresh() {
  m_dirty = false;
  if (!m_logText || !m_inputText) return;
  // The newest lines that fit: the label is anchored at its foot, so the text grows upward.
  const std::vector<std::string> shown = ShownLines();
  const engine::RectTransform* rect = m_logText->GetRectTransform();
  const float height = rect != nullptr ? rect->Size().y : 0;
  std::string text;
  const size_t oldest = shown.size() > kMostShown ? shown.size() - kMostShown : 0;
  for (size_t i = shown.size(); i-- > oldest;) {
    const std::string candidate = shown[i] + (text.empty() ? "" : "\n") + text;
    m_logText->SetText(candidate);
    if (!text.empty() && m_logText->PreferredHeight() > height) break;
    text = candidate;
  }
  m_logText->SetText(text);
  m_inputText->SetText("> " + m_typed + "_");
}

}  // namespace game

// The menu's window as text.
#include "apps/sim/MenuView.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/menu/MainMenuNavigation.h"

namespace sim {
namespace {

// Turns the menu window on screen into numbered text rows and a matching list of buttons. Draw
// picks one window, walks its object tree into a flat list of texts and buttons, then shares the
// terminal's height between them before writing any row. The order of that walk sets both the
// order of the rows and the buttons' numbers, so the number on a row and the button's place in the
// list agree. Nothing is kept between calls.
constexpr const char* kKeysLine = "arrows move, Enter or a number presses, Esc goes back, q leaves";

// The window on screen: of the windows shown, the one most faded in (the one coming in).
const engine::Object* ShownWindow(const engine::World& world) {
  const game::MainMenuNavigation* navigation = world.FindComponent<game::MainMenuNavigation>();
  if (navigation == nullptr) return nullptr;
  const engine::Object* shown = nullptr;
  float best = 0;
  for (const engine::Ref<engine::Object>& window : navigation->windows) {
    if (!window || !window->ActiveInHierarchy()) continue;
    // A window without a CanvasGroup counts as fully shown. The null test below lets a first
    // window at alpha 0 be picked, and on equal alphas the earlier window in the list stays.
    const auto* group = window->GetComponent<engine::CanvasGroup>();
    const float alpha = group == nullptr ? 1 : group->Alpha();
    if (shown == nullptr || alpha > best) {
      shown = window.Get();
      best = alpha;
    }
  }
  return shown;
}

std::size_t CodePoints(const std::string& text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so a two-byte letter
    // such as C3 A9 counts once.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// A button's line: the texts of its active labels (a level's number, tasks done, its lock).
std::string ButtonText(const engine::Object& button) {
  std::string line;
  for (const engine::Text* text : button.GetComponentsInChildren<engine::Text>()) {
    if (text->GetText().empty()) continue;
    line += (line.empty() ? "" : "  ") + text->GetText();
  }
  return line;
}

struct Entry {
  bool isButton = false;
  std::string text;
  engine::Button* button = nullptr;
};

void Collect(const engine::Object& object, std::vector<Entry>& entries) {
  if (!object.ActiveInHierarchy()) return;
  if (auto* button = object.GetComponent<engine::Button>()) {
    entries.push_back({true, ButtonText(object), button});
    // The walk stops at a button because ButtonText has already gathered the labels below it;
    // going on would list them again as loose texts.
    return;
  }
  if (const auto* text = object.GetComponent<engine::Text>(); text != nullptr && !text->GetText().empty()) {
    entries.push_back({false, text->GetText(), nullptr});
  }
  for (const auto& child : object.Children()) Collect(*child, entries);
}

}  // namespace

std::vector<std::string> MenuView::Wrap(const std::string& text, int width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    start = end + 1;
    if (word.empty()) continue;
    // The 1 is the joining space. At width 10, "one two" takes "three" to 7 + 1 + 5 = 13, so
    // "three" starts a new line. Runs of spaces give empty words, skipped above.
    if (!line.empty() && CodePoints(line) + 1 + CodePoints(word) > static_cast<std::size_t>(width)) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

MenuView::Screen MenuView::Draw(engine::World& world, int width, int height) {
  Screen screen;
  const engine::Object* window = ShownWindow(world);
  if (window == nullptr) return screen;
  std::vector<Entry> entries;
  Collect(*window, entries);
  const engine::EventSystem* events = engine::EventSystem::Current(world);
  const engine::Object* selected = events == nullptr ? nullptr : events->CurrentSelectedGameObject();
  std::size_t buttons = 0;
  std::size_t texts = 0;
  for (const Entry& entry : entries) (entry.isButton ? buttons : texts) += 1;
  // The buttons always show; the texts share the rows left, a long story cut to its first lines.
  const int spare = std::max(2, height - static_cast<int>(buttons) - 3);
  // With 24 rows, 6 buttons and 3 texts, 15 rows are spare and each text gets 5. The zero test
  // avoids a division by zero in a window of buttons alone.
  const std::size_t perText = texts == 0 ? 0 : std::max<std::size_t>(1, static_cast<std::size_t>(spare) / texts);
  for (const Entry& entry : entries) {
    if (!entry.isButton) {
      std::vector<std::string> lines = Wrap(entry.text, width);
      if (lines.size() > perText) {
        lines.resize(perText);
        lines.back() += " ...";
      }
      for (std::string& line : lines) screen.rows.push_back(std::move(line));
      continue;
    }
    screen.buttons.push_back(entry.button);
    const std::size_t number = screen.buttons.size();
    const bool isSelected = selected == &entry.button->GetObject();
    // The tenth button shows as 0, and from the eleventh on the number is blank.
    std::string row = std::string(isSelected ? "> " : "  ") + (number <= 10 ? std::to_string(number % 10) : " ") +
                      ") " + entry.text;
    if (!entry.button->IsInteractable()) row += "  (locked)";
    screen.rows.push_back(row);
  }
  screen.rows.push_back("");
  screen.rows.push_back(kKeysLine);
  // Rows are cut from the end, so the keys line goes first. A negative height becomes 0 before the
  // cast, which would otherwise make it a huge size.
  if (static_cast<int>(screen.rows.size()) > height) screen.rows.resize(static_cast<std::size_t>(std::max(height, 0)));
  return screen;
}

}  // namespace sim

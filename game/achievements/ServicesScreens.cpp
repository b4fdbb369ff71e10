// The achievements and leaderboards screens, built from the catalogue and the local backend's store.
#include "game/achievements/ServicesScreens.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/l10n/LocalizedText.h"
#include "engine/platform/Screen.h"
#include "engine/services/GameServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/achievements/AchievementCatalog.h"

namespace game {
namespace {

// Over the menu and the HUD, under the developer console.
constexpr int kScreenSortingOrder = 10;
constexpr float kTitleHeight = 56;
constexpr float kCloseHeight = 64;
constexpr float kInset = 10;
const engine::Color kBackdrop{0.04f, 0.05f, 0.07f, 0.85f};
const engine::Color kSlate{0.1f, 0.12f, 0.16f, 0.96f};
const engine::Color kBorder{0.62f, 0.67f, 0.73f, 1};
const engine::Color kText{0.95f, 0.96f, 0.97f, 1};
const engine::Color kDimText{0.70f, 0.74f, 0.79f, 1};
// The goal's bluish green marks an earned achievement; a locked one is a hollow grey square.
const engine::Color kUnlocked{0.0f, 0.62f, 0.45f, 1};
const engine::Color kButton{0.22f, 0.27f, 0.34f, 1};

engine::RectTransform& Place(engine::Object& object, engine::Vector2 min, engine::Vector2 max,
                             engine::Vector2 offsetMin = {}, engine::Vector2 offsetMax = {}) {
  auto* rect = object.AddComponent<engine::RectTransform>();
  rect->anchorMin = min;
  rect->anchorMax = max;
  rect->pivot = {0.5f, 0.5f};
  // The corners sit at the anchors plus these offsets (lower left, upper right).
  rect->sizeDelta = offsetMax - offsetMin;
  rect->anchoredPosition = (offsetMin + offsetMax) * 0.5f;
  return *rect;
}

engine::Image& AddPanel(engine::World& world, engine::Object& parent, const char* name, engine::Color color,
                        engine::Vector2 min, engine::Vector2 max, engine::Vector2 offsetMin = {},
                        engine::Vector2 offsetMax = {}) {
  engine::Object& object = world.CreateObject(name, &parent);
  Place(object, min, max, offsetMin, offsetMax);
  auto* image = object.AddComponent<engine::Image>();
  image->color = color;
  image->raycastTarget = false;
  return *image;
}

// A one-unit light border around the panel, as every panel of the game has.
void AddBorder(engine::World& world, engine::Object& panel) {
  AddPanel(world, panel, "EdgeTop", kBorder, {0, 1}, {1, 1}, {0, -1}, {0, 0});
  AddPanel(world, panel, "EdgeBottom", kBorder, {0, 0}, {1, 0}, {0, 0}, {0, 1});
  AddPanel(world, panel, "EdgeLeft", kBorder, {0, 0}, {0, 1}, {0, 0}, {1, 0});
  AddPanel(world, panel, "EdgeRight", kBorder, {1, 0}, {1, 1}, {-1, 0}, {0, 0});
}

engine::Text& AddLabel(engine::World& world, engine::Object& parent, const char* name, const std::string& key,
                       int size, engine::TextAnchor alignment, engine::Color color, engine::Vector2 min,
                       engine::Vector2 max, engine::Vector2 offsetMin = {}, engine::Vector2 offsetMax = {}) {
  engine::Object& object = world.CreateObject(name, &parent);
  Place(object, min, max, offsetMin, offsetMax);
  auto* text = object.AddComponent<engine::Text>();
  text->fontSize = size;
  text->alignment = alignment;
  text->color = color;
  text->raycastTarget = false;
  // Localized labels follow a language change while the screen is open.
  if (!key.empty()) object.AddComponent<engine::LocalizedText>()->SetKey(key);
  return *text;
}

// Row i of n rows in `columns` columns, top first and column by column, in the list's rectangle.
engine::Object& AddRow(engine::World& world, engine::Object& list, const char* name, int i, int n,
                       int columns) {
  engine::Object& row = world.CreateObject(name, &list);
  const int perColumn = (n + columns - 1) / columns;
  const int column = i / perColumn;
  const int place = i % perColumn;
  const float top = 1 - static_cast<float>(place) / static_cast<float>(perColumn);
  const float bottom = 1 - static_cast<float>(place + 1) / static_cast<float>(perColumn);
  const float left = static_cast<float>(column) / static_cast<float>(columns);
  const float right = static_cast<float>(column + 1) / static_cast<float>(columns);
  const float gap = columns > 1 ? 12.0f : 0.0f;
  Place(row, {left, bottom}, {right, top}, {column > 0 ? gap : 0, 1}, {column + 1 < columns ? -gap : 0, -1});
  return row;
}

// A landscape screen has room for two columns of achievements and too little height for one.
int ColumnsForScreen() { return engine::Screen::Width() > engine::Screen::Height() ? 2 : 1; }

}  // namespace

ServicesScreens::ServicesScreens(engine::World& world) : m_world(world) {
  m_services = engine::GameServices::Local();
  if (m_services == nullptr) return;
  m_services->SetScreenOpener([this](engine::ServicesScreen screen) { Open(screen); });
}

ServicesScreens::~ServicesScreens() {
  // The client outlives this world only when it is still the process's one.
  if (m_services != nullptr && engine::GameServices::Local() == m_services) m_services->SetScreenOpener({});
}

void ServicesScreens::Open(engine::ServicesScreen screen) {
  Close();
  const engine::LocalGameServices* services = engine::GameServices::Local();
  if (services == nullptr) return;
  const bool achievements = screen == engine::ServicesScreen::Achievements;
  engine::Object& list = achievements ? BuildFrame("AchievementsScreen", "services.achievements")
                                      : BuildFrame("LeaderboardsScreen", "services.leaderboards");
  if (achievements) {
    AddAchievementRows(list, *services);
  } else {
    AddLeaderboardRows(list, *services);
  }
}

void ServicesScreens::Close() {
  if (!m_shown) return;
  m_world.Destroy(*m_shown);
  m_shown = {};
}

engine::Object& ServicesScreens::BuildFrame(const char* name, const char* titleKey) {
  engine::Object& root = m_world.CreateObject(name);
  root.AddComponent<engine::RectTransform>();
  root.AddComponent<engine::Canvas>()->sortingOrder = kScreenSortingOrder;
  auto* scaler = root.AddComponent<engine::CanvasScaler>();
  scaler->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {360, 640};
  scaler->matchWidthOrHeight = 0.5f;
  m_shown = engine::Ref<engine::Object>(&root);

  // The backdrop takes the clicks meant for the menu under it.
  AddPanel(m_world, root, "Backdrop", kBackdrop, {0, 0}, {1, 1}).raycastTarget = true;
  engine::Image& window =
      AddPanel(m_world, root, "Window", kSlate, {0, 0}, {1, 1}, {kInset, kInset}, {-kInset, -kInset});
  engine::Object& frame = window.GetObject();
  AddBorder(m_world, frame);
  AddLabel(m_world, frame, "Title", titleKey, 22, engine::TextAnchor::MiddleCenter, kText, {0, 1}, {1, 1},
           {12, -kTitleHeight}, {-12, 0});

  engine::Image& close =
      AddPanel(m_world, frame, "Close", kButton, {0.5f, 0}, {0.5f, 0}, {-80, 10}, {80, 58});
  close.raycastTarget = true;
  auto* button = close.GetObject().AddComponent<engine::Button>();
  button->targetGraphic = engine::Ref<engine::Graphic>(&close);
  button->normalColor = kButton;
  button->highlightedColor = {0.29f, 0.35f, 0.44f, 1};
  button->pressedColor = {0.15f, 0.18f, 0.23f, 1};
  button->selectedColor = {0.05f, 0.36f, 0.58f, 1};
  button->onClick.AddListener([this](const engine::Argument&) { Close(); });
  AddLabel(m_world, close.GetObject(), "Label", "services.close", 18, engine::TextAnchor::MiddleCenter, kText,
           {0, 0}, {1, 1});
  // Keyboard and gamepad players press Close with Enter or A at once.
  if (auto* events = m_world.FindComponent<engine::EventSystem>())
    events->SetSelectedGameObject(&close.GetObject());

  engine::Object& list = m_world.CreateObject("List", &frame);
  Place(list, {0, 0}, {1, 1}, {12, kCloseHeight + 4}, {-12, -kTitleHeight});
  return list;
}

void ServicesScreens::AddAchievementRows(engine::Object& list, const engine::LocalGameServices& services) {
  const auto achievements = AchievementCatalog::Achievements();
  const int n = static_cast<int>(achievements.size());
  for (int i = 0; i < n; ++i) {
    const AchievementEntry& entry = achievements[static_cast<size_t>(i)];
    const bool unlocked = services.IsUnlocked(entry.name);
    engine::Object& row = AddRow(m_world, list, std::string(entry.name).c_str(), i, n, ColumnsForScreen());
    // The mark: a filled green square when earned, a hollow grey one when not, so the state
    // reads by shape as well as by colour.
    engine::Image& mark = AddPanel(m_world, row, "Mark", unlocked ? kUnlocked : kBorder, {0, 0.5f}, {0, 0.5f},
                                   {0, -8}, {16, 8});
    if (!unlocked) AddPanel(m_world, mark.GetObject(), "Hollow", kSlate, {0, 0}, {1, 1}, {2, 2}, {-2, -2});
    const engine::Color nameColor = unlocked ? kText : kDimText;
    AddLabel(m_world, row, "Name", std::string(entry.titleKey), 13, engine::TextAnchor::LowerLeft, nameColor,
             {0, 0.5f}, {1, 1}, {24, 0}, {-80, 0});
    AddLabel(m_world, row, "State", unlocked ? "services.unlocked" : "services.locked", 11,
             engine::TextAnchor::LowerRight, unlocked ? kText : kDimText, {1, 0.5f}, {1, 1}, {-80, 0},
             {0, 0});
    AddLabel(m_world, row, "About", std::string(entry.descriptionKey), 10, engine::TextAnchor::UpperLeft,
             kDimText, {0, 0}, {1, 0.5f}, {24, 0}, {0, 0});
  }
}

void ServicesScreens::AddLeaderboardRows(engine::Object& list, const engine::LocalGameServices& services) {
  const auto boards = AchievementCatalog::Leaderboards();
  // Room for a few more boards than the game has: each row stays the height of two text lines.
  constexpr int kRows = 6;
  for (size_t i = 0; i < boards.size(); ++i) {
    const LeaderboardEntry& entry = boards[i];
    engine::Object& row =
        AddRow(m_world, list, std::string(entry.name).c_str(), static_cast<int>(i), kRows, 1);
    AddLabel(m_world, row, "Name", std::string(entry.titleKey), 15, engine::TextAnchor::LowerLeft, kText,
             {0, 0.5f}, {1, 1}, {0, 2}, {0, 0});
    AddLabel(m_world, row, "About", std::string(entry.titleKey) + ".about", 11, engine::TextAnchor::UpperLeft,
             kDimText, {0, 0}, {0.6f, 0.5f}, {0, 0}, {0, -2});
    const std::optional<std::int64_t> best = services.BestScore(entry.name);
    engine::Text& score =
        AddLabel(m_world, row, "Best", best ? "services.best" : "services.no_score", 15,
                 engine::TextAnchor::UpperRight, kText, {0.4f, 0}, {1, 0.5f}, {0, 0}, {0, -2});
    if (best)
      score.GetObject().GetComponent<engine::LocalizedText>()->SetStringParameter("score",
                                                                                  std::to_string(*best));
  }
}

}  // namespace game

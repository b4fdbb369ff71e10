// Naming and marking the rifle's targets while the sniper panel is open.
#include "game/aids/SniperSights.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeOf.h"
#include "engine/core/World.h"
#include "engine/l10n/Localization.h"
#include "engine/l10n/LocalizedText.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/Board.h"
#include "game/board/EnemyManager.h"
#include "game/board/Node.h"
#include "game/enemies/EnemyMover.h"
#include "game/enemies/MovementType.h"
#include "game/enemies/SniperAttack.h"

namespace game {
namespace {

using engine::Vector2;
using engine::Vector3;

// The panel's measures, in canvas units (a 360 x 640 screen is 360 x 640 of them).
constexpr float kMargin = 8;
constexpr float kGap = 6;
constexpr float kStripWidth = 344;  // portrait: at most this wide, the buttons side by side
constexpr float kStripButtonHeight = 56;
constexpr float kStripTitleHeight = 28;
constexpr float kColumnWidth = 216;  // landscape: the buttons one above another
constexpr float kColumnButtonHeight = 44;
constexpr float kColumnTitleHeight = 44;  // two lines: the title wraps in the column
// In portrait the backdrop reaches this far above the panel, over the HUD's bottom row of pieces;
// in landscape the panel's column already covers the task list's corner.
constexpr float kBackdropRoom = 56;
constexpr float kBadgeSize = 28;
constexpr float kHighlightedBadgeSize = 36;
// A badge sits above its node by this many world units seen across the screen, and above the top
// of a piece standing there (about this high) seen from the side: clear of the piece either way.
constexpr float kBadgeLift = 0.95f;
constexpr float kPieceHeight = 1.1f;

// The badge's colours: a light frame round a slate face, the face in the selected button's blue
// and the frame in the hints' sky blue when its button is the highlighted one.
constexpr engine::Color kBadgeFrame{0.79f, 0.83f, 0.87f, 1};
constexpr engine::Color kBadgeFace{0.12f, 0.15f, 0.19f, 0.95f};
constexpr engine::Color kHighlightFrame{0.34f, 0.71f, 0.91f, 1};
constexpr engine::Color kHighlightFace{0.05f, 0.36f, 0.58f, 1};

constexpr const char* kTargetKey = "sniper.target";  // "{number}: {target}"

const char* KindKey(MovementType type) {
  switch (type) {
    case MovementType::Patrol:
    case MovementType::LeftPatrol:
    case MovementType::RightPatrol:
      return "sniper.kind.walker";
    case MovementType::Spinner:
    case MovementType::NewSpinner:
    case MovementType::NewSpinner360:
      return "sniper.kind.spinner";
    case MovementType::Interceptor:
      return "sniper.kind.interceptor";
    case MovementType::Stationary:
      break;
  }
  return "sniper.kind.guard";
}

bool IsHighlighted(const engine::Selectable& button) {
  const engine::SelectionState state = button.CurrentSelectionState();
  return state == engine::SelectionState::Highlighted || state == engine::SelectionState::Pressed ||
         state == engine::SelectionState::Selected;
}

void Place(engine::RectTransform& rect, Vector2 anchor, Vector2 pivot, Vector2 size, Vector2 position) {
  rect.SetAnchors(anchor, anchor);
  rect.SetPivot(pivot);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
}

}  // namespace

std::string SniperSights::TargetName(Board& board, const Node* node) {
  engine::Localization& words = engine::Localization::Instance();
  std::string name;
  for (const EnemyManager* enemy : board.FindEnemiesAt(node)) {
    const auto* mover = enemy->GetObject().GetComponent<EnemyMover>();
    if (enemy->IsDead() || mover == nullptr) continue;
    if (!name.empty()) name += " + ";
    name += words.Translate(KindKey(mover->movementType));
  }
  return name.empty() ? words.Translate("sniper.kind.empty") : name;
}

void SniperSights::OnEnable() {
  m_placed = false;
  engine::EventSystem* events = engine::EventSystem::Current(GetWorld());
  if (events == nullptr || !sniperAttack) return;
  for (const auto& button : sniperAttack->shootButtons) {
    if (!button || !button->GetObject().ActiveInHierarchy() || !button->IsInteractable()) continue;
    events->SetSelectedGameObject(&button->GetObject());
    return;
  }
}

void SniperSights::OnUpdate() {
  FindSights();
  NameButtons();
  auto* rect = GetObject().GetComponent<engine::RectTransform>();
  const auto* canvas = GetObject().GetComponent<engine::Canvas>();
  if (rect == nullptr || canvas == nullptr) return;
  const Vector2 size = rect->Size();
  if (size.x <= 0 || size.y <= 0) return;  // not laid out yet
  const bool landscape = size.x > size.y;
  if (!m_placed || landscape != m_landscape) PlacePanel(size);
  PlaceBadges(size, canvas->ScaleFactor());
}

void SniperSights::FindSights() {
  m_sights.clear();
  if (!sniperAttack) return;
  const SniperAttack& attack = *sniperAttack;
  Board* board = attack.myBoard.Get();
  const size_t count = std::min(attack.shootNodes.size(), attack.shootButtons.size());
  for (size_t i = 0; i < count; ++i) {
    const engine::Button* button = attack.shootButtons[i].Get();
    const Node* node = attack.shootNodes[i].Get();
    // A hidden button has no target; a used one has had its shot.
    if (button == nullptr || node == nullptr || board == nullptr) continue;
    if (!button->GetObject().ActiveInHierarchy() || !button->IsInteractable()) continue;
    Sight sight;
    sight.number = static_cast<int>(i) + 1;
    sight.node = node;
    sight.target = TargetName(*board, node);
    sight.highlighted = IsHighlighted(*button);
    m_sights.push_back(std::move(sight));
  }
  // The pointer's button wins over the keyboard's selection when both are on the panel.
  const auto hovered = std::find_if(m_sights.begin(), m_sights.end(), [&](const Sight& sight) {
    const engine::Button* button = attack.shootButtons[static_cast<size_t>(sight.number - 1)].Get();
    return button->CurrentSelectionState() == engine::SelectionState::Highlighted ||
           button->CurrentSelectionState() == engine::SelectionState::Pressed;
  });
  if (hovered == m_sights.end()) return;
  for (Sight& sight : m_sights) sight.highlighted = &sight == &*hovered;
}

void SniperSights::NameButtons() {
  for (const Sight& sight : m_sights) {
    const engine::Button* button = sniperAttack->shootButtons[static_cast<size_t>(sight.number - 1)].Get();
    auto* label = button->GetObject().GetComponentInChildren<engine::LocalizedText>();
    if (label == nullptr) continue;
    // A label is laid out anew only when its target changes (or its language: the kind's name
    // changes with it), not every frame.
    const size_t index = static_cast<size_t>(sight.number - 1);
    if (m_named.size() <= index) m_named.resize(index + 1);
    if (label->key == kTargetKey && m_named[index] == sight.target) continue;
    if (label->key != kTargetKey) label->SetKey(kTargetKey);
    label->SetStringParameter("number", std::to_string(sight.number));
    label->SetStringParameter("target", sight.target);
    m_named[index] = sight.target;
  }
}

void SniperSights::PlacePanel(Vector2 canvasSize) {
  m_landscape = canvasSize.x > canvasSize.y;
  m_placed = true;
  if (!sniperAttack) return;
  std::vector<engine::RectTransform*> buttons;
  for (const auto& button : sniperAttack->shootButtons) {
    if (button && button->GetObject().ActiveInHierarchy())
      buttons.push_back(button->GetObject().GetComponent<engine::RectTransform>());
  }
  buttons.erase(std::remove(buttons.begin(), buttons.end(), nullptr), buttons.end());
  const float count = static_cast<float>(buttons.size());
  if (m_landscape) {
    // A column in the bottom-left corner, over the task list, which waits while the player aims.
    const float height = 2 * kMargin + kColumnTitleHeight + count * (kColumnButtonHeight + kGap);
    if (panel) Place(*panel, {0, 0}, {0, 0}, {kColumnWidth, height}, {kMargin, kMargin});
    if (backdrop) Place(*backdrop, {0, 0}, {0, 0}, {kColumnWidth + 2 * kMargin, height + 2 * kMargin}, {0, 0});
    for (size_t i = 0; i < buttons.size(); ++i) {
      const float fromTop = static_cast<float>(i) + 1;
      const float y = height - kColumnTitleHeight - fromTop * (kColumnButtonHeight + kGap);
      Place(*buttons[i], {0, 0}, {0, 0}, {kColumnWidth - 2 * kMargin, kColumnButtonHeight}, {2 * kMargin, y});
    }
  } else {
    // A strip along the bottom, over the task list and the hint button.
    const float width = std::min(kStripWidth, canvasSize.x - 2 * kMargin);
    const float height = 2 * kMargin + kStripTitleHeight + kGap + kStripButtonHeight;
    if (panel) Place(*panel, {0.5f, 0}, {0.5f, 0}, {width, height}, {0, kMargin});
    if (backdrop) Place(*backdrop, {0, 0}, {0, 0}, {canvasSize.x, height + kMargin + kBackdropRoom}, {0, 0});
    const float buttonWidth = (width - 2 * kMargin - 2 * kGap) / 3;
    const float row = count * buttonWidth + (count - 1) * kGap;
    for (size_t i = 0; i < buttons.size(); ++i) {
      const float x = -row / 2 + buttonWidth / 2 + static_cast<float>(i) * (buttonWidth + kGap);
      Place(*buttons[i], {0.5f, 0}, {0.5f, 0}, {buttonWidth, kStripButtonHeight}, {x, 2 * kMargin});
    }
  }
  if (title) {
    title->SetSizeDelta({-2 * kMargin, m_landscape ? kColumnTitleHeight : kStripTitleHeight});
    title->SetAnchoredPosition({0, -kMargin / 2});
    if (auto* text = title->GetObject().GetComponent<engine::Text>()) text->wrap = m_landscape;
  }
}

void SniperSights::PlaceBadges(Vector2 canvasSize, float scale) {
  for (const auto& badge : badges) {
    if (badge) badge->GetObject().SetActive(false);
  }
  // A program that draws nothing (the headless runner) registers no cameras, and has no screen to
  // place a badge on.
  if (!engine::IsRegistered<engine::Camera>()) return;
  const engine::Camera* camera = engine::Camera::Main(GetWorld());
  if (camera == nullptr || scale <= 0) return;
  const Vector2 screen = canvasSize * scale;
  const Vector3 across = camera->GetTransform().Right() * kBadgeLift;
  for (Sight& sight : m_sights) {
    const size_t index = static_cast<size_t>(sight.number - 1);
    engine::RectTransform* badge = index < badges.size() ? badges[index].Get() : nullptr;
    if (badge == nullptr) continue;
    const Vector3 at = sight.node->GetTransform().Position();
    const Vector3 centre = camera->WorldToScreenPoint(at, screen);
    const Vector3 side = camera->WorldToScreenPoint(at + across, screen);
    const Vector3 top = camera->WorldToScreenPoint(at + Vector3::Up() * kPieceHeight, screen);
    if (centre.z <= 0) continue;  // behind the camera
    const float size = sight.highlighted ? kHighlightedBadgeSize : kBadgeSize;
    const float lift = Vector2{side.x - centre.x, side.y - centre.y}.Length();
    const float y = std::max(centre.y + lift, top.y + size * scale / 2);
    sight.badge = Vector2{centre.x, y} / scale;
    sight.onScreen = true;
    Place(*badge, {0, 0}, {0.5f, 0.5f}, {size, size}, sight.badge);
    if (auto* frame = badge->GetObject().GetComponent<engine::Image>())
      frame->color = sight.highlighted ? kHighlightFrame : kBadgeFrame;
    for (const auto& child : badge->GetObject().Children()) {
      if (auto* face = child->GetComponent<engine::Image>()) face->color = sight.highlighted ? kHighlightFace : kBadgeFace;
    }
    badge->GetObject().SetActive(true);
  }
}

}  // namespace game

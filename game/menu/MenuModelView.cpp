// The main page's model: where it stands, how it turns at rest, its looks and their growth.
#include "game/menu/MenuModelView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeOf.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/camera/RotateObject.h"
#include "game/look/Palette.h"

namespace game {
namespace {

constexpr const char* kLookName = "Look";
// The looks' smallest size while the page comes in: below it they are hidden.
constexpr float kLeastGrowth = 0.01f;

// The screen rectangle a UI rectangle covers (an overlay canvas's world units are pixels).
engine::Rect ScreenRect(const engine::RectTransform& rect) {
  const auto corners = rect.GetWorldCorners();
  return engine::Rect::MinMax({corners[0].x, corners[0].y}, {corners[2].x, corners[2].y});
}

// The model's height in pixels when it stands in `place`: limited by the place's height or by its
// width, whichever is tighter.
float FitIn(const engine::Rect& place) {
  if (place.width <= 0 || place.height <= 0) return 0;
  constexpr float kTallness = MenuModelView::kModelHeight / MenuModelView::kModelWidth;
  return std::min(place.height, place.width * kTallness) * MenuModelView::kFill;
}

// The view's lens: a world point to its pixel and back.
struct Lens {
  engine::Vector3 position;
  engine::Quaternion rotation;
  float halfHeight;  // tan of half the vertical field of view
  engine::Vector2 screen;

  engine::Vector2 Project(const engine::Vector3& point) const {
    const engine::Vector3 local = rotation.Inverse() * (point - position);
    if (local.z <= 0) return {};
    const float aspect = screen.x / screen.y;
    return {(local.x / (local.z * halfHeight * aspect) + 1) * 0.5f * screen.x,
            (local.y / (local.z * halfHeight) + 1) * 0.5f * screen.y};
  }
  engine::Vector3 Unproject(engine::Vector2 pixel, float depth) const {
    const float aspect = screen.x / screen.y;
    const engine::Vector3 local{(pixel.x / screen.x * 2 - 1) * halfHeight * aspect * depth,
                                (pixel.y / screen.y * 2 - 1) * halfHeight * depth, depth};
    return position + rotation * local;
  }
};

// The pixels the model covers standing at `foot`, whatever its turn: the drawn bounds of the
// upright box round its turning circle.
engine::Rect ProjectedBounds(const Lens& lens, const engine::Vector3& foot) {
  constexpr float kHalf = MenuModelView::kModelWidth * 0.5f;
  engine::Vector2 low{1e9f, 1e9f};
  engine::Vector2 high{-1e9f, -1e9f};
  for (const float y : {0.0f, MenuModelView::kModelHeight}) {
    for (const float x : {-kHalf, kHalf}) {
      for (const float z : {-kHalf, kHalf}) {
        const engine::Vector2 pixel = lens.Project(foot + engine::Vector3{x, y, z});
        low = {std::min(low.x, pixel.x), std::min(low.y, pixel.y)};
        high = {std::max(high.x, pixel.x), std::max(high.y, pixel.y)};
      }
    }
  }
  return engine::Rect::MinMax(low, high);
}

}  // namespace

engine::Rect MenuModelView::ChoosePlace(const engine::Rect& stand, const engine::Rect& window,
                                        const engine::Rect& column, float columnBottom, float& fitted) {
  const engine::Rect beside = engine::Rect::MinMax({window.XMin() + kClearance, window.YMin() + kClearance},
                                                   {column.XMin() - kClearance, window.YMax() - kClearance});
  const engine::Rect below = engine::Rect::MinMax({column.XMin(), window.YMin() + kClearance},
                                                  {column.XMax(), columnBottom - kClearance});
  engine::Rect best = stand;
  fitted = FitIn(stand);
  for (const engine::Rect& place : {beside, below}) {
    const float height = FitIn(place);
    if (height <= fitted) continue;
    best = place;
    fitted = height;
  }
  return best;
}

float MenuModelView::IdleShare(float since, float delay, float ease) {
  if (since <= delay) return 0;
  if (ease <= 0) return 1;
  const float t = std::min((since - delay) / ease, 1.0f);
  return t * t * (3 - 2 * t);
}

std::optional<engine::Rect> MenuModelView::ScreenBounds() const {
  if (!m_placed) return std::nullopt;
  return m_bounds;
}

void MenuModelView::OnCreate() {
  // The page opens with the idle turn easing in.
  m_sinceDrag = idleDelay;
  // The looks are the renderer's components, which only a session that draws a screen knows.
  if (engine::IsRegistered<engine::MeshRenderer>()) Dress();
}

void MenuModelView::Dress() {
  if (engine::Object* camera = eye.Get()) {
    auto* lens = camera->AddComponent<engine::Camera>();
    lens->fieldOfView = kFieldOfView;
    lens->clearColor = backdrop;
  }
  engine::Object* turntable = model.Get();
  if (turntable == nullptr) return;
  engine::Object& look = GetWorld().CreateObject(kLookName, turntable);
  auto* agent = look.AddComponent<engine::MeshRenderer>();
  agent->model = "Agent";
  agent->color = palette::kAgent;
  auto* disc = GetWorld().CreateObject("Disc", &look).AddComponent<engine::MeshRenderer>();
  disc->model = "Node";
  disc->color = palette::kNode;
}

void MenuModelView::OnUpdate() {
  engine::Object* turntable = model.Get();
  const engine::RectTransform* page = window.Get();
  if (turntable == nullptr || page == nullptr) return;
  // The model belongs to its window: gone with it, so it takes no drag behind another window.
  const bool shown = page->GetObject().ActiveInHierarchy();
  if (turntable->ActiveSelf() != shown) turntable->SetActive(shown);
  if (!shown) return;
  Place();
  TurnAtRest();
  const auto* group = page->GetObject().GetComponent<engine::CanvasGroup>();
  GrowWithWindow(group != nullptr ? group->Alpha() : 1);
}

void MenuModelView::Place() {
  const engine::Object* camera = eye.Get();
  const engine::RectTransform* row = stand.Get();
  // The canvas's own screen, which its rows are laid out on.
  const engine::Vector2 screen{static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
  if (camera == nullptr || row == nullptr || screen.x <= 0 || screen.y <= 0) return;
  const engine::Rect standRect = ScreenRect(*row);
  // The column's foot: the lowest row of the page the stand's row belongs to.
  float columnBottom = standRect.YMin();
  const engine::Object* standRow = row->GetObject().Parent();
  if (const engine::Object* content = standRow != nullptr ? standRow->Parent() : nullptr) {
    for (const auto& child : content->Children()) {
      const auto* rect = child->GetComponent<engine::RectTransform>();
      if (rect != nullptr && child->ActiveSelf()) columnBottom = std::min(columnBottom, ScreenRect(*rect).YMin());
    }
  }
  float fitted = 0;
  const engine::Rect place = ChoosePlace(standRect, ScreenRect(*window), standRect, columnBottom, fitted);
  if (fitted <= 0) return;
  const Lens lens{camera->GetTransform().Position(), camera->GetTransform().Rotation(),
                  std::tan(kFieldOfView * 0.5f * engine::kDeg2Rad), screen};
  // Stood on the ray through the place's centre, far enough that it is `fitted` pixels tall; the
  // model's near edge looms a little larger than its middle, so two corrections of the distance
  // and the aim by its drawn bounds bring the whole of it inside the place.
  engine::Vector2 aim = place.Center();
  float depth = kModelHeight * screen.y / (fitted * 2 * lens.halfHeight);
  engine::Vector3 foot;
  engine::Rect bounds;
  for (int pass = 0; pass < 3; ++pass) {
    foot = lens.Unproject(aim, depth) - engine::Vector3::Up() * (kModelHeight * 0.5f);
    bounds = ProjectedBounds(lens, foot);
    if (pass == 2 || bounds.height <= 0) break;
    depth *= std::max(bounds.height / fitted, bounds.width * kModelHeight / (fitted * kModelWidth));
    aim = aim + (place.Center() - bounds.Center());
  }
  model->GetTransform().SetPosition(foot);
  m_bounds = bounds;
  m_placed = true;
}

void MenuModelView::TurnAtRest() {
  const auto* turner = model->GetComponent<RotateObject>();
  const float dt = GetTime().DeltaTime();
  if (turner != nullptr && turner->Dragging()) {
    m_sinceDrag = 0;
    return;
  }
  m_sinceDrag += dt;
  const float degrees = idleSpeed * IdleShare(m_sinceDrag, idleDelay, idleEase) * dt;
  if (degrees == 0) return;
  engine::Transform& spun = model->GetTransform();
  spun.SetRotation(engine::Quaternion::AngleAxis(degrees, engine::Vector3::Up()) * spun.Rotation());
}

void MenuModelView::GrowWithWindow(float alpha) {
  // Eased out, as pieces arrive on the board; drawn solid all the way, where a see-through model
  // would show its inner faces while the page fades.
  const float t = std::clamp(alpha, 0.0f, 1.0f);
  m_growth = 1 - (1 - t) * (1 - t);
  for (const auto& child : model->Children()) {
    if (child->Name() != kLookName) continue;
    child->SetActive(m_growth > kLeastGrowth);
    child->GetTransform().SetLocalScale(engine::Vector3::One() * std::max(m_growth, kLeastGrowth));
  }
}

}  // namespace game

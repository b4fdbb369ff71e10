// The rifle's sights on the levels that ship a rifle: each winning script played up to the sniper
// panel, then the panel seen in portrait and in landscape: the outlines on the board, the numbered
// badges and the buttons' names show the same targets in the same order, what each button names is
// what the runner sees on its node (in English and Russian), no target hides under the panel, and
// the highlighted target follows the keyboard's selection.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "apps/common/GameState.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/l10n/Localization.h"
#include "engine/l10n/LocalizedText.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/aids/SniperSights.h"
#include "game/board/Node.h"
#include "game/enemies/SniperAttack.h"
#include "game/look/SniperMarks.h"
#include "game/session/LevelCatalog.h"
#include "game/session/screen/ScreenSession.h"
#include "tests/game/look/LevelScript.h"
#include "tests/support/LevelSample.h"

namespace snipermarkstest {
namespace {

using engine::Vector2;
using engine::Vector3;
using Point = std::pair<int, int>;

const char* const kRifleLevels[] = {"4_2", "4_5", "4_8", "4_9", "5_6"};
// The camera glides to a new screen's framing within this many frames.
constexpr int kSettleFrames = 90;

Point NodePoint(Vector3 position) {
  return {static_cast<int>(std::lround(position.x)), static_cast<int>(std::lround(position.z))};
}

struct ScreenSize {
  int width;
  int height;
};
constexpr ScreenSize kSizes[] = {{360, 640}, {1280, 720}, {390, 844}, {844, 390}};

// Plays on a headless screen of a size that changes as a phone turns.
class ScreenOfSize {
 public:
  ScreenOfSize() { engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>()); }
  ~ScreenOfSize() {
    if (m_previous) engine::Platform::Install(std::move(m_previous));
  }
  void Resize(ScreenSize size) {
    std::unique_ptr<engine::PlatformBackend> replaced = engine::Platform::Install(
        std::make_unique<engine::HeadlessBackend>(engine::HeadlessScreenDesc{size.width, size.height, {}, false}));
    if (!m_previous) m_previous = std::move(replaced);
  }

 private:
  std::unique_ptr<engine::PlatformBackend> m_previous;
};

bool AnyPieceMoving(engine::World& world) {
  const sim::GameState state = sim::ReadGameState(world);
  return std::any_of(state.enemies.begin(), state.enemies.end(), [](const sim::PieceState& e) { return e.moving; });
}

// Plays the level's winning script until its sniper panel has been open for a few frames and the
// enemies whose turn runs under it stand still again (a walker's button names it while it walks
// off its node, and then the node it leaves).
bool PlayToThePanel(game::ScreenSession& session, const looktest::Script& script) {
  if (!session.LoadLevel(script.level)) return false;
  engine::World& world = session.GetWorld();
  std::size_t next = 0;
  const int frames = static_cast<int>(script.seconds / looktest::kFrame);
  int openFor = 0;
  for (int frame = 0; frame < frames && openFor < 3; ++frame) {
    const float time = static_cast<float>(frame) * looktest::kFrame;
    while (next < script.inputs.size() && script.inputs[next].at <= time) {
      const std::string& direction = script.inputs[next++].direction;
      if (!direction.empty()) looktest::Swipe(world, direction);
    }
    session.Step(looktest::kFrame);
    if (world.FindComponent<game::SniperSights>() != nullptr && !AnyPieceMoving(world)) ++openFor;
  }
  return openFor == 3;
}

// What the runner sees standing on a node, named as the buttons name it in English.
std::string RunnerName(const sim::GameState& state, Point node) {
  std::string name;
  for (const sim::PieceState& enemy : state.enemies) {
    if (!enemy.alive || !enemy.node || Point{enemy.node->x, enemy.node->z} != node) continue;
    name += (name.empty() ? "" : " + ") + enemy.kind;
  }
  return name.empty() ? "empty node" : name;
}

// The outlines lying on the board now: each one's number (from its model) and node, and whether
// it is drawn highlighted.
struct Outline {
  int number;
  Point node;
  bool highlighted;
};
std::vector<Outline> Outlines(engine::World& world) {
  std::vector<Outline> outlines;
  engine::Object* root = world.Find(game::SniperMarks::kRootName);
  if (root == nullptr) return outlines;
  for (const auto& child : root->Children()) {
    const auto* renderer = child->GetComponent<engine::MeshRenderer>();
    if (!child->ActiveSelf() || renderer == nullptr) continue;
    int number = 0;
    for (int n = 1; n <= 3; ++n) {
      if (renderer->model == game::SniperMarks::ModelOf(n)) number = n;
    }
    outlines.push_back({number, NodePoint(child->GetTransform().Position()),
                        child->GetTransform().LocalScale().x > 1.01f});
  }
  return outlines;
}

engine::Object* Badge(engine::World& world, int number) {
  const auto* sights = world.FindComponent<game::SniperSights>();
  const auto index = static_cast<std::size_t>(number - 1);
  if (sights == nullptr || index >= sights->badges.size() || !sights->badges[index]) return nullptr;
  return &sights->badges[index]->GetObject();
}

// The panel as it stands on a screen of the size, after the camera has settled on it.
void CheckTheSights(game::ScreenSession& session, ScreenSize size) {
  const Vector2 screen{static_cast<float>(size.width), static_cast<float>(size.height)};
  engine::World& world = session.GetWorld();
  engine::EventSystem::Current(world)->SetSelectedGameObject(nullptr);
  session.SetPictureSize(size.width, size.height);
  for (int frame = 0; frame < kSettleFrames; ++frame) session.Step(looktest::kFrame);
  const auto* attack = world.FindComponent<game::SniperAttack>();
  const auto* camera = engine::Camera::Main(world);
  ASSERT_NE(attack, nullptr);
  ASSERT_NE(camera, nullptr);

  // The targets as the level gives them: each shown button's node, in button order.
  std::vector<std::pair<int, Point>> targets;
  for (std::size_t i = 0; i < attack->shootButtons.size() && i < attack->shootNodes.size(); ++i) {
    if (attack->shootButtons[i]->GetObject().ActiveInHierarchy())
      targets.push_back({static_cast<int>(i) + 1, NodePoint(attack->shootNodes[i]->GetTransform().Position())});
  }
  ASSERT_GE(targets.size(), 2u) << "every rifle level offers a choice";

  const std::vector<Outline> outlines = Outlines(world);
  ASSERT_EQ(outlines.size(), targets.size());
  const sim::GameState state = sim::ReadGameState(world);
  const auto* sights = world.FindComponent<game::SniperSights>();
  ASSERT_NE(sights, nullptr);
  const engine::RectTransform* panel = sights->panel.Get();
  const engine::RectTransform* backdrop = sights->backdrop.Get();
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(backdrop, nullptr);
  for (std::size_t i = 0; i < targets.size(); ++i) {
    const auto [number, node] = targets[i];
    EXPECT_EQ(outlines[i].number, number) << "outline " << i;
    EXPECT_EQ(outlines[i].node, node) << "outline " << i;

    const auto* label = attack->shootButtons[static_cast<std::size_t>(number - 1)]
                            ->GetObject()
                            .GetComponentInChildren<engine::LocalizedText>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->ShownText(), std::to_string(number) + ": " + RunnerName(state, node));

    engine::Object* badge = Badge(world, number);
    ASSERT_NE(badge, nullptr);
    ASSERT_TRUE(badge->ActiveSelf()) << "badge " << number;
    EXPECT_EQ(badge->GetComponentInChildren<engine::Text>()->GetText(), std::to_string(number));
    const Vector3 projected = camera->WorldToScreenPoint(Vector3{static_cast<float>(node.first), 0,
                                                                 static_cast<float>(node.second)},
                                                         screen);
    const Vector3 centre = badge->GetComponent<engine::RectTransform>()->WorldCenter();
    EXPECT_NEAR(centre.x, projected.x, 1.0f) << "badge " << number << " stands over its node";
    EXPECT_GT(centre.y, projected.y) << "badge " << number << " stands above its node";
    for (const Vector2 point : {Vector2{projected.x, projected.y}, Vector2{centre.x, centre.y}}) {
      EXPECT_GE(point.x, 0) << "target " << number << " on the screen";
      EXPECT_LE(point.x, screen.x);
      EXPECT_LE(point.y, screen.y);
      EXPECT_FALSE(panel->ContainsScreenPoint(point)) << "target " << number << " under the panel";
      EXPECT_FALSE(backdrop->ContainsScreenPoint(point)) << "target " << number << " under the backdrop";
    }
  }

  // Nothing selected, no target stands out; selecting the first and then the last button moves
  // the highlight with the selection.
  const auto highlighted = [&world] {
    std::vector<int> numbers;
    for (const Outline& outline : Outlines(world)) {
      if (outline.highlighted) numbers.push_back(outline.number);
    }
    return numbers;
  };
  EXPECT_EQ(highlighted(), std::vector<int>{});
  engine::EventSystem::Current(world)->SetSelectedGameObject(
      &attack->shootButtons[static_cast<std::size_t>(targets.front().first - 1)]->GetObject());
  session.Step(looktest::kFrame);
  session.Step(looktest::kFrame);
  EXPECT_EQ(highlighted(), std::vector<int>{targets.front().first});
  const int last = targets.back().first;
  engine::EventSystem::Current(world)->SetSelectedGameObject(
      &attack->shootButtons[static_cast<std::size_t>(last - 1)]->GetObject());
  session.Step(looktest::kFrame);
  session.Step(looktest::kFrame);
  EXPECT_EQ(highlighted(), std::vector<int>{last});
  EXPECT_GT(Badge(world, last)->GetComponent<engine::RectTransform>()->Size().x,
            Badge(world, targets.front().first)->GetComponent<engine::RectTransform>()->Size().x);

  // In Russian the buttons name the same targets in Russian.
  engine::Localization::Instance().ChangeLanguage("02");
  session.Step(looktest::kFrame);
  const auto* first = attack->shootButtons[static_cast<std::size_t>(targets.front().first - 1)]
                          ->GetObject()
                          .GetComponentInChildren<engine::LocalizedText>();
  const std::string english = RunnerName(state, targets.front().second);
  const std::string russian = english == "guard" ? "охранник" : english == "walker" ? "патрульный" : "пустой узел";
  EXPECT_EQ(first->ShownText(), std::to_string(targets.front().first) + ": " + russian);
  engine::Localization::Instance().ChangeLanguage("01");
}

// Each rifle level played once to its panel (a spread of them under the sanitizers), the panel then
// seen in portrait and landscape on a small and a large screen.
TEST(SniperMarksTest, OutlinesBadgesAndButtonsNameTheSameTargetsInButtonOrder) {
  std::map<std::string, looktest::Script> scripts;
  for (const looktest::Script& script : looktest::ScriptsIn(SIDESTEP_LEVEL_SOURCES, ".win.json"))
    scripts[script.level] = script;
  const std::vector<std::string> levels =
      testsupport::LevelSample(std::vector<std::string>(std::begin(kRifleLevels), std::end(kRifleLevels)));
  for (const std::string& level : levels) {
    SCOPED_TRACE(level);
    ASSERT_EQ(scripts.count(level), 1u);
    ScreenOfSize screen;
    screen.Resize(kSizes[0]);
    engine::Localization::Instance().ChangeLanguage("01");
    game::ScreenSession session({SIDESTEP_DATA_FOLDER, game::LevelCatalog::SceneFolders(SIDESTEP_DATA_FOLDER).sceneFolders});
    session.SetPictureSize(kSizes[0].width, kSizes[0].height);
    ASSERT_TRUE(PlayToThePanel(session, scripts[level])) << "the rifle's panel opens";
    // The keyboard and the gamepad start on the first button.
    const auto* attack = session.GetWorld().FindComponent<game::SniperAttack>();
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(engine::EventSystem::Current(session.GetWorld())->CurrentSelectedGameObject(),
              &attack->shootButtons.front()->GetObject());
    for (const ScreenSize size : kSizes) {
      SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
      screen.Resize(size);
      CheckTheSights(session, size);
    }
  }
}

// Once a shot is spent the panel closes and its outlines leave the board with it.
TEST(SniperMarksTest, ClosingThePanelTakesTheOutlinesOffTheBoard) {
  ScreenOfSize screen;
  screen.Resize(kSizes[0]);
  std::map<std::string, looktest::Script> scripts;
  for (const looktest::Script& script : looktest::ScriptsIn(SIDESTEP_LEVEL_SOURCES, ".win.json"))
    scripts[script.level] = script;
  game::ScreenSession session({SIDESTEP_DATA_FOLDER, game::LevelCatalog::SceneFolders(SIDESTEP_DATA_FOLDER).sceneFolders});
  ASSERT_TRUE(PlayToThePanel(session, scripts["4_2"]));
  engine::World& world = session.GetWorld();
  ASSERT_FALSE(Outlines(world).empty());
  world.FindComponent<game::SniperAttack>()->KillTarget(0);
  session.Step(looktest::kFrame);
  EXPECT_TRUE(Outlines(world).empty());
  EXPECT_EQ(world.FindComponent<game::SniperSights>(), nullptr);
}

}  // namespace
}  // namespace snipermarkstest

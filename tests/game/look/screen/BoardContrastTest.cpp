// Every shipped level as the game draws it at a phone's 360 x 640, on each quality level: each
// piece (the agent, the enemies, the nodes and the goal, crates, doors, items, cameras) is found
// by drawing the same frame flat, one colour per piece, and its edge must stand at least 3:1
// (WCAG 2.1's non-text contrast) against the board around it. The pictures stay as artefacts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Palette.h"
#include "engine/scene/TemplateLink.h"
#include "game/board/DoorAnimation.h"
#include "game/board/GameManager.h"
#include "game/board/Node.h"
#include "game/board/Obstacle.h"
#include "game/board/PlayerMover.h"
#include "game/enemies/EnemyMover.h"
#include "game/look/DangerMarks.h"
#include "game/session/LevelCatalog.h"
#include "game/session/screen/ScreenSession.h"
#include "tests/game/look/screen/LookCapture.h"
#include "tests/support/ProgramRun.h"

namespace contrasttest {

using engine::Picture;
using looktest::LookCapture;

constexpr int kWidth = 360;
constexpr int kHeight = 640;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kLeastContrast = 3.0f;
// The board is revealed node by node from the agent outward within this many frames of the load.
constexpr int kRevealFrames = 200;
// Pixels a piece must show to be judged; one mostly hidden behind another is judged by that one.
constexpr int kLeastPixels = 20;
constexpr int kEdgeBand = 2;  // pixels inside the outline that make a piece's edge
constexpr int kRing = 3;      // pixels outside it that make the board around it

std::string ArtifactFolder() { return testsupport::ProgramRun::ArtifactFolder("look-artifacts/contrast"); }

// The level keys of every level source that ships, sorted.
std::vector<std::string> ShippedLevels() {
  std::vector<std::string> keys;
  for (const auto& entry : std::filesystem::directory_iterator(SIDESTEP_LEVEL_SOURCES)) {
    if (entry.path().extension() == ".level") keys.push_back(entry.path().stem().string());
  }
  std::sort(keys.begin(), keys.end());
  return keys;
}

// The piece an object belongs to: itself or its nearest parent that is a board piece; none for
// the board itself (its slab, links, marks).
const engine::Object* PieceOf(const engine::Object& object) {
  for (const engine::Object* at = &object; at != nullptr; at = at->Parent()) {
    if (at->GetComponent<game::Node>() != nullptr || at->GetComponent<game::PlayerMover>() != nullptr ||
        at->GetComponent<game::EnemyMover>() != nullptr || at->GetComponent<game::Obstacle>() != nullptr ||
        at->GetComponent<game::DoorAnimation>() != nullptr ||
        at->GetComponent<engine::TemplateLink>() != nullptr)
      return at;
  }
  return nullptr;
}

struct PieceContrast {
  std::string name;
  int pixels = 0;
  float edge = 0;   // median relative luminance of the piece's edge band
  float board = 0;  // and of the board around it
  float ratio = 0;
};

float Median(std::vector<float> values) {
  if (values.empty()) return 0;
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2),
                   values.end());
  return values[values.size() / 2];
}

// A piece's pixels are those whose four neighbours carry its number too, so no pixel blended
// with a neighbour by anti-aliasing counts; its edge band lies within kEdgeBand of its outline,
// and the board around it is the board's pixels within kRing outside.
std::vector<PieceContrast> Measure(const Picture& frame, const Picture& mask,
                                   const std::vector<std::string>& names) {
  const int w = mask.width;
  const int h = mask.height;
  std::vector<int> core(static_cast<std::size_t>(w * h), -1);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int id = LookCapture::MaskId(mask, x, y);
      if (id <= 0) continue;
      if (LookCapture::MaskId(mask, x - 1, y) == id && LookCapture::MaskId(mask, x + 1, y) == id &&
          LookCapture::MaskId(mask, x, y - 1) == id && LookCapture::MaskId(mask, x, y + 1) == id)
        core[static_cast<std::size_t>(y * w + x)] = id;
    }
  }
  const auto coreAt = [&](int x, int y) {
    return x < 0 || y < 0 || x >= w || y >= h ? -1 : core[static_cast<std::size_t>(y * w + x)];
  };
  // Whether a pixel lies within r of a pixel that is not the piece's.
  const auto nearOther = [&](int x, int y, int id, int r) {
    for (int dy = -r; dy <= r; ++dy)
      for (int dx = -r; dx <= r; ++dx)
        if (coreAt(x + dx, y + dy) != id) return true;
    return false;
  };
  const auto nearPiece = [&](int x, int y, int id, int r) {
    for (int dy = -r; dy <= r; ++dy)
      for (int dx = -r; dx <= r; ++dx)
        if (coreAt(x + dx, y + dy) == id) return true;
    return false;
  };
  // Each piece is looked for only inside the box around its pixels.
  struct Box {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  };
  std::vector<Box> boxes(names.size());
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int id = coreAt(x, y);
      if (id <= 0 || static_cast<std::size_t>(id) >= boxes.size()) continue;
      Box& box = boxes[static_cast<std::size_t>(id)];
      box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x), std::max(box.y1, y)};
    }
  }
  std::vector<PieceContrast> results;
  for (std::size_t id = 1; id < names.size(); ++id) {
    const int piece = static_cast<int>(id);
    const Box& box = boxes[id];
    std::vector<float> edge;
    std::vector<float> board;
    int pixels = 0;
    for (int y = std::max(box.y0 - kRing, 0); y <= std::min(box.y1 + kRing, h - 1); ++y) {
      for (int x = std::max(box.x0 - kRing, 0); x <= std::min(box.x1 + kRing, w - 1); ++x) {
        const float luminance = looktest::RelativeLuminance(frame.At(x, y));
        if (coreAt(x, y) == piece) {
          ++pixels;
          if (nearOther(x, y, piece, kEdgeBand)) edge.push_back(luminance);
        } else if (LookCapture::MaskId(mask, x, y) == 0 && nearPiece(x, y, piece, kRing)) {
          board.push_back(luminance);
        }
      }
    }
    if (pixels < kLeastPixels || board.size() < 8) continue;
    PieceContrast result{names[id], pixels, Median(edge), Median(board), 0};
    result.ratio = looktest::ContrastRatio(result.edge, result.board);
    results.push_back(result);
  }
  return results;
}

class BoardContrastTest : public testing::Test {
 protected:
  // One session and window on the data folder at a time: a suite opens its own.
  static void Open(const std::string& dataFolder) {
    std::filesystem::create_directories(ArtifactFolder());
    session = new game::ScreenSession({dataFolder, game::LevelCatalog::SceneFolders(dataFolder).sceneFolders});
    session->SetPictureSize(kWidth, kHeight);
    capture = LookCapture::Open(session->GetWorld(), kWidth, kHeight).release();
  }
  static void Close() {
    delete capture;
    delete session;
    capture = nullptr;
    session = nullptr;
  }

  // Measures every piece of each level on each quality level, keeping the pictures and the
  // measures (in the report) as artefacts.
  static void MeasureLevels(const std::vector<std::string>& levels, const std::string& reportName);

  // Loads the level and plays it until the board has grown and the agent stands waiting.
  static bool LoadAtRest(const std::string& key) {
    if (!session->LoadLevel(key)) return false;
    engine::World& world = session->GetWorld();
    for (int frame = 0; frame < 900; ++frame) {
      session->Step(kFrame);
      if (frame < kRevealFrames) continue;
      const auto* manager = world.FindComponent<game::GameManager>();
      const auto* agent = world.FindComponent<game::PlayerMover>();
      if (manager == nullptr || agent == nullptr || agent->isMoving ||
          manager->CurrentTurn() != game::Turn::Player)
        continue;
      const auto nodes = world.FindComponents<game::Node>();
      if (std::all_of(nodes.begin(), nodes.end(), [](const game::Node* n) { return n->IsInitialized(); })) {
        // The last growing and easing settle within a second.
        for (int settle = 0; settle < 60; ++settle) session->Step(kFrame);
        return true;
      }
    }
    return false;
  }

  static game::ScreenSession* session;
  static LookCapture* capture;
};

game::ScreenSession* BoardContrastTest::session = nullptr;
LookCapture* BoardContrastTest::capture = nullptr;

// A board of the game's grey with one square piece on it, its edge `rim` pixels wide.
struct Fixture {
  Picture frame;
  Picture mask;
};

Fixture SquareOnBoard(engine::Color board, engine::Color body, engine::Color rim, int rimWidth) {
  constexpr int kSize = 40;
  Fixture f{{kSize, kSize, {}}, {kSize, kSize, {}}};
  f.frame.pixels.resize(kSize * kSize * 4);
  f.mask.pixels.resize(kSize * kSize * 4);
  const auto put = [](Picture& p, int x, int y, engine::Color c) {
    std::uint8_t* at = &p.pixels[static_cast<std::size_t>((y * p.width + x) * 4)];
    at[0] = static_cast<std::uint8_t>(std::lround(c.r * 255));
    at[1] = static_cast<std::uint8_t>(std::lround(c.g * 255));
    at[2] = static_cast<std::uint8_t>(std::lround(c.b * 255));
    at[3] = 255;
  };
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const int fromEdge = std::min({x - 10, y - 10, 29 - x, 29 - y});
      const bool inside = fromEdge >= 0;
      put(f.frame, x, y, !inside ? board : fromEdge < rimWidth ? rim : body);
      put(f.mask, x, y, LookCapture::MaskColor(inside ? 1 : 0));
    }
  }
  return f;
}

TEST(BoardContrastMeasure, JudgesAPieceByItsEdgeAgainstTheBoardAroundIt) {
  using engine::palette::Hex;
  const engine::Color board = Hex(0x232B35);
  struct Case {
    const char* what;
    engine::Color body;
    engine::Color rim;
    int rimWidth;
    bool passes;
  };
  const Case kCases[] = {
      {"a blue piece lit from the side, as the agent was", Hex(0x0B4F7A), Hex(0x0B4F7A), 0, false},
      {"the same piece with a light outline", Hex(0x0B4F7A), Hex(0xB5D3E6), 3, true},
      {"a light piece with a dark outline lost in the board", Hex(0xE0E0E0), Hex(0x1A2028), 3, false},
      {"a light grey node", Hex(0x8793A0), Hex(0x8793A0), 0, true},
  };
  for (const Case& c : kCases) {
    const Fixture f = SquareOnBoard(board, c.body, c.rim, c.rimWidth);
    const std::vector<PieceContrast> pieces = Measure(f.frame, f.mask, {"board", "piece"});
    ASSERT_EQ(pieces.size(), 1u) << c.what;
    EXPECT_EQ(pieces[0].ratio >= kLeastContrast, c.passes) << c.what << ": " << pieces[0].ratio;
  }
}

void BoardContrastTest::MeasureLevels(const std::vector<std::string>& levels, const std::string& reportName) {
  ASSERT_NE(capture, nullptr) << "no GPU context";
  ASSERT_FALSE(levels.empty());
  const char* const kQualities[] = {"Low", "Medium", "High"};
  // Every measure, for a person to read beside the pictures.
  std::ofstream report(ArtifactFolder() + "/" + reportName);
  for (const std::string& key : levels) {
    ASSERT_TRUE(LoadAtRest(key)) << key;
    // One number per piece, in the order the world lists them; 0 is the board.
    std::map<const engine::Object*, int> ids;
    std::vector<std::string> names{"board"};
    const auto colorOf = [&](const engine::MeshRenderer& renderer) {
      // The danger marks lie over the board by design: neither piece nor board.
      const engine::Object* parent = renderer.GetObject().Parent();
      if (parent != nullptr && parent->Name() == game::DangerMarks::kRootName)
        return engine::Color{0, 0, 0, 1};
      const engine::Object* piece = PieceOf(renderer.GetObject());
      if (piece == nullptr) return LookCapture::MaskColor(0);
      auto [at, added] = ids.emplace(piece, static_cast<int>(names.size()));
      if (added) names.push_back(piece->Name());
      return LookCapture::MaskColor(at->second);
    };
    for (int quality = 0; quality < 3; ++quality) {
      SCOPED_TRACE(key + " on " + kQualities[quality]);
      const std::optional<Picture> frame = capture->Draw(quality);
      const std::optional<Picture> mask = capture->DrawFlat(quality, colorOf);
      ASSERT_TRUE(frame && mask);
      ASSERT_LT(names.size(), 256u);
      const std::string stem = ArtifactFolder() + "/" + key + "-" + kQualities[quality];
      frame->WritePng(stem + ".png");
      mask->WritePng(stem + "-mask.png");
      const std::vector<PieceContrast> pieces = Measure(*frame, *mask, names);
      // Every level shows its agent, its goal and its nodes at least.
      EXPECT_GE(pieces.size(), 3u);
      for (const PieceContrast& piece : pieces) {
        std::ostringstream line;
        line << piece.name << ": " << piece.ratio << ":1 (edge " << piece.edge << ", board " << piece.board
             << ", " << piece.pixels << " pixels)";
        EXPECT_GE(piece.ratio, kLeastContrast) << line.str();
        report << key << " " << kQualities[quality] << " " << line.str() << "\n";
      }
    }
  }
}

class ShippedLevelsContrast : public BoardContrastTest {
 protected:
  static void SetUpTestSuite() { Open(SIDESTEP_DATA_FOLDER); }
  static void TearDownTestSuite() { Close(); }
};

TEST_F(ShippedLevelsContrast, EveryPieceOfEveryShippedLevelStandsOutFromTheBoardOnEachQualityLevel) {
  MeasureLevels(ShippedLevels(), "contrast.txt");
}

// The runner's enemy scenes hold what the first chapter lacks: a marksman, a security camera, a
// lockpick node, a door shut and opened again.
class RunnerScenesContrast : public BoardContrastTest {
 protected:
  static void SetUpTestSuite() { Open(SIDESTEP_FIXTURES); }
  static void TearDownTestSuite() { Close(); }
};

TEST_F(RunnerScenesContrast, EveryPieceOfTheRunnersEnemyScenesStandsOutFromTheBoardOnEachQualityLevel) {
  MeasureLevels({"CameraDoors", "GuardPost", "InterceptorField", "PatrolRoute", "SniperLine", "SpinnerCross"},
                "contrast-runner-scenes.txt");
}

}  // namespace contrasttest

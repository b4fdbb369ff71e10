// Each enemy kind drawn alone in one flat colour at a phone's scale, from the views a player sees
// the board from (the level's usual view from above and in front, straight down, and low from the
// front), facing each of the four ways: no two kinds' masks may overlap by more than 70 %
// (intersection over union), a piece's four facings must give masks that tell them apart, and no
// facing may shrink the piece to an edge-on slab.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTypes.h"
#include "game/look/BoardModels.h"
#include "tests/game/look/screen/LookCapture.h"
#include "tests/support/ProgramRun.h"

namespace silhouettetest {

using engine::Picture;
using engine::Quaternion;
using engine::Vector3;
using looktest::LookCapture;

constexpr int kWidth = 360;
constexpr int kHeight = 640;
// As far as the level's camera stands from a middling board: a piece spans some forty pixels.
constexpr float kDistance = 22;
constexpr float kMostKindOverlap = 0.7f;
// Two facings whose masks overlap more than this look the same.
constexpr float kMostFacingOverlap = 0.9f;
// A facing seen edge-on keeps at least this share of the piece's broadest mask.
constexpr float kLeastAreaShare = 0.6f;

const char* const kKinds[] = {"Guard", "Walker", "Spinner", "Interceptor", "Marksman", "SecurityCamera"};

struct View {
  const char* name;
  float elevation;  // degrees above the board, looking up the board (+z)
};
// The level's usual view slopes down as the presenter's does (16 up for 12.5 back).
const View kViews[] = {{"level", 52}, {"top", 89}, {"low", 25}};
const float kFacings[] = {0, 90, 180, 270};  // away from the viewer, right, towards, left

using Mask = std::vector<bool>;

float Iou(const Mask& a, const Mask& b) {
  int both = 0;
  int either = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    both += a[i] && b[i];
    either += a[i] || b[i];
  }
  return either == 0 ? 0 : static_cast<float>(both) / static_cast<float>(either);
}

int Area(const Mask& mask) { return static_cast<int>(std::count(mask.begin(), mask.end(), true)); }

std::string ArtifactFolder() { return testsupport::ProgramRun::ArtifactFolder("look-artifacts/silhouettes"); }

// A world holding a camera and one piece, drawn flat.
class Stage {
 public:
  Stage() {
    engine::RegisterRenderTypes(engine::TypeRegistry::Instance());
    game::AddBoardModels(engine::MeshLibrary::Instance());
    engine::Object& camera = m_world.CreateObject("Main Camera");
    camera.SetTag(engine::Camera::kMainCameraTag);
    camera.AddComponent<engine::Camera>();
    m_camera = &camera;
    m_piece = &m_world.CreateObject("Piece");
    m_renderer = m_piece->AddComponent<engine::MeshRenderer>();
    m_capture = LookCapture::Open(m_world, kWidth, kHeight);
  }

  bool IsReady() const { return m_capture != nullptr; }

  Mask Draw(const std::string& model, const View& view, float facing, const std::string& artefact = "") {
    m_renderer->model = model;
    m_piece->GetTransform().SetRotation(Quaternion::Euler(0, facing, 0));
    const float slope = view.elevation * 3.14159265f / 180;
    const Vector3 target{0, 0.6f, 0};
    const Vector3 eye = target + Vector3{0, std::sin(slope), -std::cos(slope)} * kDistance;
    m_camera->GetTransform().SetPosition(eye);
    m_camera->GetTransform().SetRotation(Quaternion::LookRotation(target - eye));
    const std::optional<Picture> picture =
        m_capture->DrawFlat(1, [](const engine::MeshRenderer&) { return engine::Color::White(); });
    Mask mask(static_cast<std::size_t>(kWidth * kHeight), false);
    if (!picture) return mask;
    if (!artefact.empty()) picture->WritePng(ArtifactFolder() + "/" + artefact + ".png");
    for (std::size_t i = 0; i < mask.size(); ++i) mask[i] = picture->pixels[i * 4 + 1] >= 128;
    return mask;
  }

 private:
  engine::World m_world;
  engine::Object* m_camera = nullptr;
  engine::Object* m_piece = nullptr;
  engine::MeshRenderer* m_renderer = nullptr;
  std::unique_ptr<LookCapture> m_capture;
};

class SilhouetteTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::filesystem::create_directories(ArtifactFolder());
    stage = new Stage;
    if (stage->IsReady()) masks = DrawAll(std::vector<std::string>(std::begin(kKinds), std::end(kKinds)));
  }
  static void TearDownTestSuite() {
    delete stage;
    masks.clear();
  }

  // Every kind's mask, by view and facing.
  static std::map<std::string, std::vector<std::vector<Mask>>> DrawAll(
      const std::vector<std::string>& kinds) {
    std::map<std::string, std::vector<std::vector<Mask>>> masks;
    for (const std::string& kind : kinds) {
      for (const View& view : kViews) {
        std::vector<Mask> facings;
        for (const float facing : kFacings) {
          const std::string name = kind + "-" + view.name + "-" + std::to_string(static_cast<int>(facing));
          facings.push_back(stage->Draw(kind, view, facing, name));
        }
        masks[kind].push_back(std::move(facings));
      }
    }
    return masks;
  }

  static Stage* stage;
  static std::map<std::string, std::vector<std::vector<Mask>>> masks;
};

Stage* SilhouetteTest::stage = nullptr;
std::map<std::string, std::vector<std::vector<Mask>>> SilhouetteTest::masks;

TEST_F(SilhouetteTest, EachEnemyKindHasItsOwnSilhouetteFromEveryView) {
  ASSERT_TRUE(stage->IsReady()) << "no GPU context";
  const std::vector<std::string> kinds(std::begin(kKinds), std::end(kKinds));
  for (std::size_t a = 0; a < kinds.size(); ++a) {
    for (std::size_t b = a + 1; b < kinds.size(); ++b) {
      for (std::size_t v = 0; v < std::size(kViews); ++v) {
        for (std::size_t f = 0; f < std::size(kFacings); ++f) {
          const float iou = Iou(masks[kinds[a]][v][f], masks[kinds[b]][v][f]);
          EXPECT_LE(iou, kMostKindOverlap) << iou << ": " << kinds[a] << " and " << kinds[b] << " from the "
                                           << kViews[v].name << " view facing " << kFacings[f];
        }
      }
    }
  }
}

TEST_F(SilhouetteTest, EachEnemyKindShowsItsFacingFromEveryViewAndSide) {
  ASSERT_TRUE(stage->IsReady()) << "no GPU context";
  const std::vector<std::string> kinds(std::begin(kKinds), std::end(kKinds));
  for (const std::string& kind : kinds) {
    for (std::size_t v = 0; v < std::size(kViews); ++v) {
      const std::vector<Mask>& facings = masks[kind][v];
      int broadest = 0;
      for (const Mask& mask : facings) broadest = std::max(broadest, Area(mask));
      ASSERT_GT(broadest, 200) << kind << " is drawn at a readable size";
      for (std::size_t f = 0; f < facings.size(); ++f) {
        EXPECT_GE(static_cast<float>(Area(facings[f])), kLeastAreaShare * static_cast<float>(broadest))
            << Area(facings[f]) << " of " << broadest << ": " << kind << " edge-on from the "
            << kViews[v].name << " view facing " << kFacings[f];
        for (std::size_t g = f + 1; g < facings.size(); ++g) {
          const float iou = Iou(facings[f], facings[g]);
          EXPECT_LE(iou, kMostFacingOverlap)
              << iou << ": " << kind << " from the " << kViews[v].name << " view: facing " << kFacings[f]
              << " looks like " << kFacings[g];
        }
      }
    }
  }
}

TEST_F(SilhouetteTest, ARoundPostWithNoFrontHasNoFacingToTell) {
  ASSERT_TRUE(stage->IsReady()) << "no GPU context";
  // The measure itself: a plain cylinder looks the same every way round.
  const Mask away = stage->Draw("Cylinder", kViews[0], 0);
  const Mask right = stage->Draw("Cylinder", kViews[0], 90);
  EXPECT_GT(Area(away), 50);
  EXPECT_GT(Iou(away, right), kMostFacingOverlap);
}

}  // namespace silhouettetest

// Outlining the rifle's targets on the board.
#include "game/look/SniperMarks.h"

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/aids/SniperSights.h"
#include "game/board/Node.h"
#include "game/look/Palette.h"

namespace game {

// Keeps a pool of mark objects under one root in step with the sights gathered on each call. Child
// i of the root serves sight i: it is reused if it exists and created otherwise, and children
// beyond the last sight are switched off rather than destroyed. Nothing else is remembered between
// calls, so model, colour, place and scale are set afresh each time.
void SniperMarks::Show(engine::World& world) {
  engine::Object* root = world.Find(kRootName);
  std::vector<SniperSights::Sight> sights;
  // Finds see only active objects: a closed panel's sights are not among them.
  for (const SniperSights* panel : world.FindComponents<SniperSights>()) {
    sights.insert(sights.end(), panel->Sights().begin(), panel->Sights().end());
  }
  // With no sights, an existing root still goes on, so that the last loop hides its marks.
  if (root == nullptr && sights.empty()) return;
  if (root == nullptr) root = &world.CreateObject(kRootName);
  for (std::size_t i = 0; i < sights.size(); ++i) {
    engine::Object& object = i < root->ChildCount() ? *root->Child(i) : world.CreateObject("Sniper Mark", root);
    auto* renderer = object.GetComponent<engine::MeshRenderer>();
    if (renderer == nullptr) {
      renderer = object.AddComponent<engine::MeshRenderer>();
      renderer->castShadows = false;
    }
    const SniperSights::Sight& sight = sights[i];
    renderer->model = ModelOf(sight.number);
    renderer->color = sight.highlighted ? palette::kHint : palette::kLightAccent;
    const engine::Vector3 at = sight.node->GetTransform().Position();
    // Height is dropped: a node at (3, 0.5, 2) gets its mark at (3, 0, 2).
    object.GetTransform().SetPosition({at.x, 0, at.z});
    object.GetTransform().SetLocalScale(engine::Vector3::One() * (sight.highlighted ? kHighlightScale : 1.0f));
    object.SetActive(true);
  }
  // After three sights, a call with one hides children 1 and 2.
  for (std::size_t i = sights.size(); i < root->ChildCount(); ++i) root->Child(i)->SetActive(false);
}

std::string SniperMarks::ModelOf(int number) { return "SniperMark" + std::to_string(number); }

}  // namespace game

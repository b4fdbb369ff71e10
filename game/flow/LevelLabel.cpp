// The scene-name label.
#include "game/flow/LevelLabel.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"

namespace game {

// Finds the text label on its own object at creation and writes the active scene's name once;
// without a label or scene manager, nothing is written.
void LevelLabel::OnCreate() {
  m_text = GetObject().GetComponent<engine::Text>();
  const engine::SceneManager* scenes = GetWorld().FindModule<engine::SceneManager>();
  if (m_text && scenes != nullptr) m_text->SetText(scenes->ActiveSceneName());
}

}  // namespace game

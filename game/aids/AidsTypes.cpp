// The level aids' registrations.
#include "game/aids/AidsTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/l10n/LocalizedText.h"
#include "engine/ui/Button.h"
#include "game/aids/AreasManager.h"
#include "game/aids/Hints.h"
#include "game/aids/PlayerCompass.h"
#include "game/board/Board.h"
#include "game/board/Node.h"
#include "game/board/PlayerInput.h"

namespace game {

namespace {

void AddFields(engine::TypeBuilder<Hints>& hints) {
  hints.Field("hintsEnabled", &Hints::hintsEnabled)
      .Field("prefix", &Hints::prefix)
      .Field("sphere", &Hints::sphere)
      .Field("hintNodes", &Hints::hintNodes)
      .Field("hintTempNodes", &Hints::hintTempNodes)
      .Field("hintsIndex", &Hints::hintsIndex)
      .Field("totalHint", &Hints::totalHint)
      .Field("keyLevel", &Hints::keyLevel)
      .Field("buttonHint", &Hints::buttonHint)
      .Field("buttonHintText", &Hints::buttonHintText)
      .Field("deactivateTargets", &Hints::deactivateTargets)
      .Field("plusHintOnceOne", &Hints::plusHintOnceOne)
      .Field("plusHintOnceTwo", &Hints::plusHintOnceTwo)
      .Field("plusHintOnceThree", &Hints::plusHintOnceThree)
      .Field("plusHintOnceFour", &Hints::plusHintOnceFour)
      .Operation("HintStep", &Hints::HintStep)
      .Operation("HintStart", &Hints::HintStart)
      .Operation("MinusTotalHint", &Hints::MinusTotalHint)
      .Operation("PlusHintOnce", &Hints::PlusHintOnce)
      .Operation("SetKeys", &Hints::SetKeys);
}

void AddFields(engine::TypeBuilder<AreasManager>& areas) {
  areas.Field("allAreasOne", &AreasManager::allAreasOne)
      .Field("controlsInvertOne", &AreasManager::controlsInvertOne)
      .Field("allAreasTwo", &AreasManager::allAreasTwo)
      .Field("controlsInvertTwo", &AreasManager::controlsInvertTwo)
      .Field("allAreasThree", &AreasManager::allAreasThree)
      .Field("controlsInvertThree", &AreasManager::controlsInvertThree)
      .Field("allAreasFour", &AreasManager::allAreasFour)
      .Field("controlsInvertFour", &AreasManager::controlsInvertFour)
      .Field("allAreasFive", &AreasManager::allAreasFive)
      .Field("controlsInvertFive", &AreasManager::controlsInvertFive)
      .Field("nodesOne", &AreasManager::nodesOne)
      .Field("nodesTwo", &AreasManager::nodesTwo)
      .Field("nodesThree", &AreasManager::nodesThree)
      .Field("nodesFour", &AreasManager::nodesFour)
      .Field("nodesFive", &AreasManager::nodesFive)
      .Field("m_board", &AreasManager::m_board)
      .Field("m_cameraOrbit", &AreasManager::m_cameraOrbit)
      .Field("m_playerInput", &AreasManager::m_playerInput);
}

void AddFields(engine::TypeBuilder<PlayerCompass>& compass) {
  compass.Field("m_board", &PlayerCompass::m_board)
      .Field("m_arrows", &PlayerCompass::m_arrows)
      .Field("arrowPrefab", &PlayerCompass::arrowPrefab)
      .Field("scale", &PlayerCompass::scale)
      .Field("startDistance", &PlayerCompass::startDistance)
      .Field("endDistance", &PlayerCompass::endDistance)
      .Field("moveTime", &PlayerCompass::moveTime)
      .Field("easeType", &PlayerCompass::easeType);
}

}  // namespace

struct AidsTypes::Builders {
  engine::TypeBuilder<Hints> hints;
  engine::TypeBuilder<AreasManager> areas;
  engine::TypeBuilder<PlayerCompass> compass;
};

AidsTypes::AidsTypes(engine::TypeRegistry& registry)
    : m_builders(new Builders{registry.Register<Hints>("Hints"),
                              registry.Register<AreasManager>("AreasManager"),
                              registry.Register<PlayerCompass>("PlayerCompass")}) {}

AidsTypes::~AidsTypes() = default;

void AidsTypes::AddFields() {
  game::AddFields(m_builders->hints);
  game::AddFields(m_builders->areas);
  game::AddFields(m_builders->compass);
}

}  // namespace game

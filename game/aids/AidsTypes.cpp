// The level aids' registrations.
#include "game/aids/AidsTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/l10n/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/aids/Areas.h"
#include "game/aids/AreasManager.h"
#include "game/aids/Hints.h"
#include "game/aids/PlayerCompass.h"
#include "game/aids/QuestButtonPC.h"
#include "game/aids/SniperSights.h"
#include "game/board/Board.h"
#include "game/board/Node.h"
#include "game/board/PlayerInput.h"

namespace game {

namespace {

// Registers the level aids in two passes. The AidsTypes constructor names all six component types
// and keeps the builder each registration returns; AidsTypes::AddFields later hands every builder
// to the overload in this unnamed namespace that matches its type. The gap between the passes lets
// fields refer to types that other modules name in the meantime. Each overload ties strings to
// member pointers, so the members must stay accessible from outside their classes. A new component
// needs an overload, a member in Builders, an entry in the constructor's list and a call in
// AddFields.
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

// Each of the five areas has three fields: its list, its inversion setting and its nodes. The
// first two are registered in pairs and the five node fields follow as a block, so another area
// means additions in two places.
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
      .Field("m_playerInput", &AreasManager::m_playerInput)
      .Operation("CheckInversion", &AreasManager::CheckInversion);
}

// The tempY1 pair holds the extremes of world z, not y, since the board lies flat. Areas clears
// coords when first enabled but not nodes, and its scan skips points already in nodes, so values
// present beforehand affect which board nodes are collected.
void AddFields(engine::TypeBuilder<Areas>& areas) {
  areas.Field("coords", &Areas::coords)
      .Field("nodes", &Areas::nodes)
      .Field("allNodes", &Areas::allNodes)
      .Field("m_board", &Areas::m_board)
      .Field("tempX1Max", &Areas::tempX1Max)
      .Field("tempX1Min", &Areas::tempX1Min)
      .Field("tempY1Max", &Areas::tempY1Max)
      .Field("tempY1Min", &Areas::tempY1Min);
}

// gameWin and GameWin are different members, a field and an operation whose names differ only in
// the case of the first letter.
void AddFields(engine::TypeBuilder<QuestButtonPC>& terminal) {
  terminal.Field("myBoard", &QuestButtonPC::myBoard)
      .Field("randomButtons", &QuestButtonPC::randomButtons)
      .Field("selectableButtons", &QuestButtonPC::selectableButtons)
      .Field("mainNumbers", &QuestButtonPC::mainNumbers)
      .Field("selectableNumbers", &QuestButtonPC::selectableNumbers)
      .Field("gameplayText", &QuestButtonPC::gameplayText)
      .Field("timerText", &QuestButtonPC::timerText)
      .Field("progressGame", &QuestButtonPC::progressGame)
      .Field("timer", &QuestButtonPC::timer)
      .Field("gameWin", &QuestButtonPC::gameWin)
      .Field("gameLose", &QuestButtonPC::gameLose)
      .Field("m_selectedButton", &QuestButtonPC::m_selectedButton)
      .Operation("ButtonAction", &QuestButtonPC::ButtonAction)
      .Operation("GameWin", &QuestButtonPC::GameWin)
      .Operation("GameOver", &QuestButtonPC::GameOver)
      .Operation("GameWarn", &QuestButtonPC::GameWarn);
}

// ShowArrows is the only operation; the remaining entries are fields, including the board
// reference and the arrows.
void AddFields(engine::TypeBuilder<PlayerCompass>& compass) {
  compass.Field("m_board", &PlayerCompass::m_board)
      .Field("m_arrows", &PlayerCompass::m_arrows)
      .Field("arrowPrefab", &PlayerCompass::arrowPrefab)
      .Field("scale", &PlayerCompass::scale)
      .Field("startDistance", &PlayerCompass::startDistance)
      .Field("endDistance", &PlayerCompass::endDistance)
      .Field("moveTime", &PlayerCompass::moveTime)
      .Field("easeType", &PlayerCompass::easeType)
      .Operation("ShowArrows", &PlayerCompass::ShowArrows);
}

// Fields only: no operation of SniperSights can be bound by name through this registration.
void AddFields(engine::TypeBuilder<SniperSights>& sights) {
  sights.Field("sniperAttack", &SniperSights::sniperAttack)
      .Field("backdrop", &SniperSights::backdrop)
      .Field("panel", &SniperSights::panel)
      .Field("title", &SniperSights::title)
      .Field("badges", &SniperSights::badges);
}

}  // namespace

// Defined here so that the header can do with a forward declaration and needs neither the builder
// template nor the component headers. The constructor fills it by position, so the order of the
// members and of the registrations there must change together.
struct AidsTypes::Builders {
  engine::TypeBuilder<Hints> hints;
  // This builder is for AreasManager; the one for the Areas component is areaVolumes.
  engine::TypeBuilder<AreasManager> areas;
  engine::TypeBuilder<PlayerCompass> compass;
  engine::TypeBuilder<Areas> areaVolumes;
  engine::TypeBuilder<QuestButtonPC> terminal;
  engine::TypeBuilder<SniperSights> sights;
};

// Items in a braced list are evaluated from left to right, so the types are registered in the
// order written, Hints first and SniperSights last. No field is added yet.
AidsTypes::AidsTypes(engine::TypeRegistry& registry)
    : m_builders(new Builders{registry.Register<Hints, HintGuide>("Hints"),
                              registry.Register<AreasManager, BoardAreas>("AreasManager"),
                              registry.Register<PlayerCompass, AgentCompass>("PlayerCompass"),
                              registry.Register<Areas>("Areas"), registry.Register<QuestButtonPC>("QuestButtonPC"),
                              registry.Register<SniperSights>("SniperSights")}) {}

// Defaulted here and not in the header, because the unique_ptr can delete Builders only where that
// struct is complete.
AidsTypes::~AidsTypes() = default;

// The game:: prefix is needed: inside this member function a plain AddFields finds the member
// itself, which takes no argument and hides the overloads above. The type of each builder then
// picks the overload.
void AidsTypes::AddFields() {
  game::AddFields(m_builders->hints);
  game::AddFields(m_builders->areas);
  game::AddFields(m_builders->compass);
  game::AddFields(m_builders->areaVolumes);
  game::AddFields(m_builders->terminal);
  game::AddFields(m_builders->sights);
}

}  // namespace game

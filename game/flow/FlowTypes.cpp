// The level flow's registrations.
#include "game/flow/FlowTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"
#include "engine/l10n/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/Board.h"
#include "game/board/GameManager.h"
#include "game/board/PlayerInput.h"
#include "game/flow/ButtonKey.h"
#include "game/flow/CanvasStart.h"
#include "game/flow/FirstTutorial.h"
#include "game/flow/LevelLabel.h"
#include "game/flow/MovesReport.h"
#include "game/flow/MyLoadingScreen.h"
#include "game/flow/Restart.h"
#include "game/flow/ScreenFader.h"
#include "game/flow/ShowPanel.h"
#include "game/flow/StartGame.h"
#include "game/flow/SwitchImages.h"

namespace game {

// Gives the engine the level flow's component types by name, then their fields and callable
// operations. The work comes in two steps that share this struct: the constructor registers each
// type and keeps the returned builder here, and AddFields later uses those builders to attach
// members. The gap between the steps lets fields refer to types that other modules register, such
// as the board's. A new component needs a builder here, a Register call at the same position in
// the constructor and, if it has anything to expose, a chain in AddFields.
struct FlowTypes::Builders {
  engine::TypeBuilder<StartGame> startGame;
  engine::TypeBuilder<Restart> restart;
  engine::TypeBuilder<FirstTutorial> firstTutorial;
  engine::TypeBuilder<CanvasStart> canvasStart;
  engine::TypeBuilder<LevelLabel> levelLabel;
  engine::TypeBuilder<ScreenFader> screenFader;
  engine::TypeBuilder<MyLoadingScreen> loadingScreen;
  engine::TypeBuilder<ButtonKey> buttonKey;
  engine::TypeBuilder<MovesReport> movesReport;
  engine::TypeBuilder<ShowPanel> showPanel;
  engine::TypeBuilder<SwitchImages> switchImages;
};

// The braces fill Builders member by member, so each Register call must stand at the position of
// its own type in the struct. Braced initialisers also run left to right, which makes this the
// order of registration.
FlowTypes::FlowTypes(engine::TypeRegistry& registry)
    : m_builders(new Builders{
          registry.Register<StartGame>("StartGame"), registry.Register<Restart>("Restart"),
          registry.Register<FirstTutorial>("FirstTutorial"), registry.Register<CanvasStart>("CanvasStart"),
          registry.Register<LevelLabel>("LevelLabel"), registry.Register<ScreenFader>("ScreenFader"),
          registry.Register<MyLoadingScreen>("MyLoadingScreen"), registry.Register<ButtonKey>("ButtonKey"),
          registry.Register<MovesReport>("MovesReport"), registry.Register<ShowPanel>("ShowPanel"),
          registry.Register<SwitchImages>("SwitchImages")}) {}

// Defined here because unique_ptr needs the complete Builders to delete it, and the header only
// declares that struct. Defaulting it in the header would not compile.
FlowTypes::~FlowTypes() = default;

// Needs the builders the constructor stored. Each string is the registered name and each member
// pointer the member behind it; the compiler checks the pointer but not the string, so a misspelt
// name still builds. Fields follow the order of their declarations, so a member moved in its class
// moves here too.
void FlowTypes::AddFields() {
  // The HUD's buttons and the pause window's are bound to these in the HUD template.
  m_builders->startGame.Field("myGameManager", &StartGame::myGameManager)
      .Field("pauseMenu", &StartGame::pauseMenu)
      .Field("pauseMenu2", &StartGame::pauseMenu2)
      .Field("linesMaterial", &StartGame::linesMaterial)
      .Field("scopeMaterial", &StartGame::scopeMaterial)
      .Field("linesColor", &StartGame::linesColor)
      .Field("scopeColor", &StartGame::scopeColor)
      .Field("textColor", &StartGame::textColor)
      .Field("myPlayerInput", &StartGame::myPlayerInput)
      .Field("nextLevel", &StartGame::nextLevel)
      .Field("myTextsUI", &StartGame::myTextsUI)
      .Field("myTextsKeysUI", &StartGame::myTextsKeysUI)
      .Field("myFootSteps", &StartGame::myFootSteps)
      .Field("myBoard", &StartGame::myBoard)
      .Operation("PauseGame", &StartGame::PauseGame)
      .Operation("Pause", &StartGame::Pause)
      .Operation("Continue", &StartGame::Continue)
      .Operation("RestartLevel", &StartGame::RestartLevel)
      .Operation("MenuLevel", &StartGame::MenuLevel)
      .Operation("NextLevel", &StartGame::NextLevel)
      .Operation("UnlockLevel", &StartGame::UnlockLevel)
      .Operation("CursorShow", &StartGame::CursorShow);
  // StartGame registers an operation of the same name, but the two differ: this one only reloads
  // the scene, while StartGame's also hides the cursor, resets the time scale and counts an
  // abandoned run.
  m_builders->restart.Operation("RestartLevel", &Restart::RestartLevel);
  m_builders->firstTutorial.Operation("HideUI", &FirstTutorial::HideUI);
  m_builders->canvasStart.Field("buttonOne", &CanvasStart::buttonOne)
      .Field("myEventSystem", &CanvasStart::myEventSystem)
      .Field("myGameManager", &CanvasStart::myGameManager)
      .Field("isWinUI", &CanvasStart::isWinUI)
      .Field("myLevelText", &CanvasStart::myLevelText)
      .Field("myTasksMenu", &CanvasStart::myTasksMenu)
      .Operation("LevelName", &CanvasStart::LevelName);
  // LevelLabel has no chain because its one field is private and looked up on creation. The
  // fader's graphic is registered, yet OnCreate replaces it with the one on the fader's own
  // object.
  m_builders->screenFader.Field("solidColor", &ScreenFader::solidColor)
      .Field("clearColor", &ScreenFader::clearColor)
      .Field("delay", &ScreenFader::delay)
      .Field("timeToFade", &ScreenFader::timeToFade)
      .Field("easeType", &ScreenFader::easeType)
      .Field("graphic", &ScreenFader::graphic)
      .Operation("FadeOn", &ScreenFader::FadeOn)
      .Operation("FadeOff", &ScreenFader::FadeOff);
  // The running load, its flag and its timer are private and stay unregistered. barFillLocalScale
  // is overwritten on creation whenever a bar fill is set.
  m_builders->loadingScreen.Field("barFillRectTransform", &MyLoadingScreen::barFillRectTransform)
      .Field("barFillLocalScale", &MyLoadingScreen::barFillLocalScale)
      .Field("percentLoadedText", &MyLoadingScreen::percentLoadedText)
      .Operation("Hide", &MyLoadingScreen::Hide);
  m_builders->buttonKey.Field("inputButton", &ButtonKey::inputButton).Field("button", &ButtonKey::button);
  // Both references must be set for the count to appear: with either one empty, OnEnable leaves
  // the label as it is.
  m_builders->movesReport.Field("myBoard", &MovesReport::myBoard)
      .Field("myMovesText", &MovesReport::myMovesText);
  m_builders->showPanel.Operation("Show", &ShowPanel::Show);
  // haltOut, haltIn and myIndex are running state as well as fields. A myIndex that starts at 0
  // would make ChangeBackground1 do nothing, since it asks for index 0. SetText is the one
  // operation here that takes an argument, the index of the text group.
  m_builders->switchImages.Field("firstEvent", &SwitchImages::firstEvent)
      .Field("myFadeInOut", &SwitchImages::myFadeInOut)
      .Field("myBackground", &SwitchImages::myBackground)
      .Field("haltOut", &SwitchImages::haltOut)
      .Field("haltIn", &SwitchImages::haltIn)
      .Field("myIndex", &SwitchImages::myIndex)
      .Field("myImages", &SwitchImages::myImages)
      .Field("myText", &SwitchImages::myText)
      .Field("myTexts1", &SwitchImages::myTexts1)
      .Field("myTexts2", &SwitchImages::myTexts2)
      .Field("myTexts3", &SwitchImages::myTexts3)
      .Field("myTexts4", &SwitchImages::myTexts4)
      .Field("myTexts5", &SwitchImages::myTexts5)
      .Operation("ChangeBackground1", &SwitchImages::ChangeBackground1)
      .Operation("ChangeBackground2", &SwitchImages::ChangeBackground2)
      .Operation("ChangeBackground3", &SwitchImages::ChangeBackground3)
      .Operation("ChangeBackground4", &SwitchImages::ChangeBackground4)
      .Operation("ChangeBackground5", &SwitchImages::ChangeBackground5)
      .Operation("ChangeBackground6", &SwitchImages::ChangeBackground6)
      .Operation("ChangeBackground7", &SwitchImages::ChangeBackground7)
      .Operation("ChangeBackground8", &SwitchImages::ChangeBackground8)
      .Operation("ChangeBackground9", &SwitchImages::ChangeBackground9)
      .Operation("ChangeBackgroundMain", &SwitchImages::ChangeBackgroundMain)
      .Operation("SetText", &SwitchImages::SetText)
      .Operation("FalseActiveAll", &SwitchImages::FalseActiveAll);
}

}  // namespace game

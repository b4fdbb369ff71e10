// The main menu's registrations.
#include "game/menu/MenuTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"
#include "engine/l10n/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/menu/BetaTasks.h"
#include "game/menu/EndGameScreen.h"
#include "game/menu/LevelOpens.h"
#include "game/menu/LoadSave.h"
#include "game/menu/MainMenuNavigation.h"
#include "game/menu/MenuModelView.h"
#include "game/menu/MenuQuit.h"
#include "game/menu/MyChageLanguag.h"
#include "game/menu/ScrollToSelected.h"
#include "game/menu/UnlockChapter.h"
#include "game/menu/Window.h"
#include "game/menu/soundAndOther.h"

namespace game {

// Makes the main menu's components known to the engine's type registry in two steps. The
// constructor registers each component class under a text name and keeps the builder it gets back
// in this struct. AddFields later takes those builders and attaches field names and operation
// names to member pointers. The builders are the only state carried from one step to the other, so
// the object has to live until AddFields has run. The struct is defined here, out of the header,
// which keeps the builder template and the component classes away from code that only includes the
// header.
struct MenuTypes::Builders {
  // The members are filled by position from the braces in the constructor, so a new component goes
  // at the same place in both lists.
  engine::TypeBuilder<MainMenuNavigation> navigation;
  engine::TypeBuilder<Window> window;
  engine::TypeBuilder<ScrollToSelected> scrollToSelected;
  engine::TypeBuilder<LoadSave> loadSave;
  engine::TypeBuilder<BetaTasks> betaTasks;
  engine::TypeBuilder<UnlockChapter> unlockChapter;
  // Registered by name only: AddFields attaches no field or operation to it.
  engine::TypeBuilder<LevelOpens> levelOpens;
  engine::TypeBuilder<soundAndOther> sound;
  engine::TypeBuilder<MyChageLanguag> language;
  engine::TypeBuilder<EndGameScreen> endGame;
  engine::TypeBuilder<MenuQuit> quit;
  engine::TypeBuilder<MenuModelView> modelView;
};

// A braced list is evaluated from left to right, so the types are registered in the order of the
// members of Builders, starting with MainMenuNavigation and ending with MenuModelView. The
// registry reference is used only during construction; what stays is the set of builders, owned by
// m_builders.
MenuTypes::MenuTypes(engine::TypeRegistry& registry)
    : m_builders(new Builders{registry.Register<MainMenuNavigation>("MainMenuNavigation"),
                              registry.Register<Window>("Window"),
                              registry.Register<ScrollToSelected>("ScrollToSelected"),
                              registry.Register<LoadSave>("LoadSave"), registry.Register<BetaTasks>("BetaTasks"),
                              registry.Register<UnlockChapter>("UnlockChapter"),
                              registry.Register<LevelOpens>("LevelOpens"),
                              registry.Register<soundAndOther>("soundAndOther"),
                              registry.Register<MyChageLanguag>("MyChageLanguag"),
                              registry.Register<EndGameScreen>("EndGameScreen"),
                              registry.Register<MenuQuit>("MenuQuit"),
                              registry.Register<MenuModelView>("MenuModelView")}) {}

// Defaulted here and not in the header because unique_ptr needs the complete Builders to delete
// it, and the header only declares that struct.
MenuTypes::~MenuTypes() = default;

// Each chain works on one component's builder. The member pointer is checked by the compiler, but
// the text name beside it is not: renaming a member forces a change to the pointer while the
// string can silently stay behind, or be changed without the data that uses it. The fields follow
// the order in which the component's header declares them, so a new field belongs at the matching
// place in its chain.
void MenuTypes::AddFields() {
  Builders& b = *m_builders;
  // Window::ShowWindow reads durationShow from here and passes it to the navigation's own
  // ShowWindow. That method is not registered in this chain; the buttons reach it through the
  // operation of the same name on Window, which supplies the canvas group and the duration.
  b.navigation.Field("durationShow", &MainMenuNavigation::durationShow)
      .Field("durationFadeOut", &MainMenuNavigation::durationFadeOut)
      .Field("defaultOpenWindow", &MainMenuNavigation::defaultOpenWindow)
      .Field("defaultCG", &MainMenuNavigation::defaultCG)
      .Field("windows", &MainMenuNavigation::windows)
      .Field("canvasGroups", &MainMenuNavigation::canvasGroups)
      .Operation("HideWindows", &MainMenuNavigation::HideWindows);
  // The menu's buttons are bound to ShowWindow in the menu scene.
  b.window.Field("horizontalScroll", &Window::horizontalScroll)
      .Field("verticalScroll", &Window::verticalScroll)
      .Field("canvasHScroll", &Window::canvasHScroll)
      .Field("canvasVScroll", &Window::canvasVScroll)
      .Field("hScroll", &Window::hScroll)
      .Field("vScroll", &Window::vScroll)
      .Field("contentRect", &Window::contentRect)
      .Field("scrollRect", &Window::scrollRect)
      .Field("menuNav", &Window::menuNav)
      .Field("curCG", &Window::curCG)
      .Field("u", &Window::u)
      .Field("m_selectedButton", &Window::m_selectedButton)
      .Operation("ShowWindow", &Window::ShowWindow);
  // Of these fields only maskTransform keeps a value set before creation, because Reset returns
  // early when it is set. OnCreate looks mScrollRect up again on its own object, and when it finds
  // one it replaces mScrollTransform and mContent as well.
  b.scrollToSelected.Field("maskTransform", &ScrollToSelected::maskTransform)
      .Field("mScrollRect", &ScrollToSelected::mScrollRect)
      .Field("mScrollTransform", &ScrollToSelected::mScrollTransform)
      .Field("mContent", &ScrollToSelected::mContent)
      .Operation("Reset", &ScrollToSelected::Reset);
  // OpenLevelFromMenu and CheckAllLevels are the two entry points that can be bound by name on
  // this component.
  b.loadSave.Field("levelLocks", &LoadSave::levelLocks)
      .Field("blockFiles", &LoadSave::blockFiles)
      .Field("myTasksValue", &LoadSave::myTasksValue)
      .Field("chapter", &LoadSave::chapter)
      .Operation("CheckAllLevels", &LoadSave::CheckAllLevels)
      .Operation("OpenLevelFromMenu", &LoadSave::OpenLevelFromMenu);
  // The names myTasksValue and CheckAllLevels also appear on LoadSave. They do not clash, since
  // each builder describes its own class and the member pointers lead to different members.
  b.betaTasks.Field("myTasksValue", &BetaTasks::myTasksValue)
      .Field("levelList", &BetaTasks::levelList)
      .Operation("CheckAllLevels", &BetaTasks::CheckAllLevels);
  // The fields come in groups, each running from chapter two to chapter five: the keys, then the
  // buttons, then the blocking objects. SetStoryIndex only stores a number and OpenStoryIndex acts
  // on it, so a control bound to both has to call them in that order. OpenEarnedChapters and
  // OpenChapterThings are left out: the component calls them itself.
  b.unlockChapter.Field("chapterTwo", &UnlockChapter::chapterTwo)
      .Field("chapterThree", &UnlockChapter::chapterThree)
      .Field("chapterFour", &UnlockChapter::chapterFour)
      .Field("chapterFive", &UnlockChapter::chapterFive)
      .Field("chapterTwoLocks", &UnlockChapter::chapterTwoLocks)
      .Field("chapterThreeLocks", &UnlockChapter::chapterThreeLocks)
      .Field("chapterFourLocks", &UnlockChapter::chapterFourLocks)
      .Field("chapterFiveLocks", &UnlockChapter::chapterFiveLocks)
      .Field("blockTwoFiles", &UnlockChapter::blockTwoFiles)
      .Field("blockThreeFiles", &UnlockChapter::blockThreeFiles)
      .Field("blockFourFiles", &UnlockChapter::blockFourFiles)
      .Field("blockFiveFiles", &UnlockChapter::blockFiveFiles)
      .Field("windowStroies", &UnlockChapter::windowStroies)
      .Field("windowIndex", &UnlockChapter::windowIndex)
      .Operation("CheckChapter", &UnlockChapter::CheckChapter)
      .Operation("OpenChapterTwo", &UnlockChapter::OpenChapterTwo)
      .Operation("OpenChapterThree", &UnlockChapter::OpenChapterThree)
      .Operation("OpenChapterFour", &UnlockChapter::OpenChapterFour)
      .Operation("OpenChapterFive", &UnlockChapter::OpenChapterFive)
      .Operation("SetStoryIndex", &UnlockChapter::SetStoryIndex)
      .Operation("OpenStoryIndex", &UnlockChapter::OpenStoryIndex);
  // The names repeat the members' exact spelling, including artcileNumber and the lower-case
  // setArticle and nextArticle. Correcting a spelling therefore means changing the class, this
  // string and whatever refers to the name together.
  b.sound.Field("sliderMusic", &soundAndOther::sliderMusic)
      .Field("sliderTextMusic", &soundAndOther::sliderTextMusic)
      .Field("sliderEffects", &soundAndOther::sliderEffects)
      .Field("sliderTextEffects", &soundAndOther::sliderTextEffects)
      .Field("sliderFov", &soundAndOther::sliderFov)
      .Field("fovTextValue", &soundAndOther::fovTextValue)
      .Field("musicValue", &soundAndOther::musicValue)
      .Field("effectsValue", &soundAndOther::effectsValue)
      .Field("fovValue", &soundAndOther::fovValue)
      .Field("hatEnabledValue", &soundAndOther::hatEnabledValue)
      .Field("myAudioSources", &soundAndOther::myAudioSources)
      .Field("artcileNumber", &soundAndOther::artcileNumber)
      .Field("maxArticles", &soundAndOther::maxArticles)
      .Field("articlesAll", &soundAndOther::articlesAll)
      .Field("chapterButtons", &soundAndOther::chapterButtons)
      .Field("statTexts", &soundAndOther::statTexts)
      .Field("myAsyncAudio", &soundAndOther::myAsyncAudio)
      .Field("myTestGO", &soundAndOther::myTestGO)
      .Field("myMainCamera", &soundAndOther::myMainCamera)
      .Operation("ApplyVolumeValues", &soundAndOther::ApplyVolumeValues)
      .Operation("MusicChangeValue", &soundAndOther::MusicChangeValue)
      .Operation("EffectsChangeValue", &soundAndOther::EffectsChangeValue)
      .Operation("CameraFovChangeValue", &soundAndOther::CameraFovChangeValue)
      .Operation("DeleteAllPreferences", &soundAndOther::DeleteAllPreferences)
      .Operation("ExitGame", &soundAndOther::ExitGame)
      .Operation("SetStats", &soundAndOther::SetStats)
      .Operation("setArticle", &soundAndOther::setArticle)
      .Operation("nextArticle", &soundAndOther::nextArticle)
      .Operation("SetLastNews", &soundAndOther::SetLastNews)
      .Operation("OpenNews", &soundAndOther::OpenNews)
      .Operation("SetLastChapter", &soundAndOther::SetLastChapter)
      .Operation("DeactivateAllChapters", &soundAndOther::DeactivateAllChapters);
  // dpadKEY, gesturesKey and speedKey are plain strings with defaults in the class, and being
  // registered they can be given other values. The first two are values stored under the control
  // scheme's key, while speedKey is itself a preference key, so changing any of them affects how
  // stored options are read. GESTURES and DPAD are objects to switch on and off, not strings.
  b.language.Field("topMenu", &MyChageLanguag::topMenu)
      .Field("settingsMenu", &MyChageLanguag::settingsMenu)
      .Field("langLbl_01", &MyChageLanguag::langLbl_01)
      .Field("langLbl_02", &MyChageLanguag::langLbl_02)
      .Field("lblGestures", &MyChageLanguag::lblGestures)
      .Field("lblDPad", &MyChageLanguag::lblDPad)
      .Field("lblSpeed", &MyChageLanguag::lblSpeed)
      .Field("lblSuperSpeed", &MyChageLanguag::lblSuperSpeed)
      .Field("GESTURES", &MyChageLanguag::GESTURES)
      .Field("DPAD", &MyChageLanguag::DPAD)
      .Field("dpadKEY", &MyChageLanguag::dpadKEY)
      .Field("gesturesKey", &MyChageLanguag::gesturesKey)
      .Field("speedKey", &MyChageLanguag::speedKey)
      .Operation("LanguageChange", &MyChageLanguag::LanguageChange)
      .Operation("DropdownChanged", &MyChageLanguag::DropdownChanged)
      .Operation("ControlsChange", &MyChageLanguag::ControlsChange)
      .Operation("SpeedChange", &MyChageLanguag::SpeedChange)
      .Operation("ChangeSpacing", &MyChageLanguag::ChangeSpacing);
  b.endGame.Field("localizeEnd", &EndGameScreen::localizeEnd).Operation("PlayEnding", &EndGameScreen::PlayEnding);
  // Only Quit needs a name to be bound to; hiding the control happens in the creation hook.
  b.quit.Operation("Quit", &MenuQuit::Quit);
  // Fields only: this component offers no operation to bind.
  b.modelView.Field("stand", &MenuModelView::stand)
      .Field("window", &MenuModelView::window)
      .Field("model", &MenuModelView::model)
      .Field("eye", &MenuModelView::eye)
      .Field("backdrop", &MenuModelView::backdrop)
      .Field("idleSpeed", &MenuModelView::idleSpeed)
      .Field("idleDelay", &MenuModelView::idleDelay)
      .Field("idleEase", &MenuModelView::idleEase);
}

}  // namespace game

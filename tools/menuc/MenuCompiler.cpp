// The menu compiler: windows as scroll views whose rows stack from the top, buttons bound by name.
#include "tools/menuc/MenuCompiler.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

namespace menuc {
namespace {

using Json = nlohmann::ordered_json;

// Layout in canvas units of the reference screen (the canvas scales to the real one).
constexpr float kMargin = 16;
// Separates stacked rows, the level buttons within a band and the shortcuts in their bar.
constexpr float kGap = 10;
constexpr float kTitleHeight = 56;
constexpr float kButtonHeight = 52;  // at least 48 units: a finger's touch target
constexpr float kLevelHeight = 84;
// The level buttons derive their width from this: the 328 unit row of a 360 unit screen gives 328
// / 3 - 10, about 99 units each, and four columns would leave 72.
constexpr int kLevelColumns = 3;
constexpr float kStatHeight = 34;
constexpr float kSliderHeight = 72;
constexpr float kScrollbarWidth = 8;
constexpr float kModelRowHeight = 96;
constexpr float kCaptionHeight = 26;

const Json kTextColor = {0.95, 0.96, 0.97, 1};
const Json kTitleColor = {0.98, 0.8, 0.36, 1};
const Json kBackground = {0.06, 0.08, 0.11, 1};
// A window with the model: the camera behind the canvas clears to the background's colour instead.
const Json kSeeThrough = {0.06, 0.08, 0.11, 0};
const Json kButtonNormal = {0.22, 0.27, 0.34, 1};
const Json kButtonHighlighted = {0.29, 0.35, 0.44, 1};
const Json kButtonPressed = {0.15, 0.18, 0.23, 1};
const Json kButtonSelected = {0.05, 0.36, 0.58, 1};
const Json kButtonDisabled = {0.22, 0.27, 0.34, 0.45};
const Json kLockColor = {0.03, 0.04, 0.06, 0.94};
const Json kBarColor = {0.62, 0.67, 0.73, 0.7};

Json Vec(float x, float y) { return Json::array({x, y}); }

// Anchors are fractions of the parent, from its lower left (0, 0) to its upper right (1, 1). The
// size is added to the span between them, so it is a plain size where the anchors meet and an
// inset, when negative, where they lie apart.
Json Rect(Json anchorMin, Json anchorMax, Json pivot, Json size, Json position) {
  return {{"type", "RectTransform"},
          {"fields",
           {{"anchorMin", std::move(anchorMin)},
            {"anchorMax", std::move(anchorMax)},
            {"pivot", std::move(pivot)},
            {"sizeDelta", std::move(size)},
            {"anchoredPosition", std::move(position)}}}};
}
// The rectangle stays centred, so an inset of 4 takes 8 from the width and the height and leaves 4
// on each side.
Json Stretch(float inset = 0) { return Rect(Vec(0, 0), Vec(1, 1), Vec(0.5f, 0.5f), Vec(-2 * inset, -2 * inset), Vec(0, 0)); }
// A band across the parent from fraction `from` to `to` of its width, at the parent's full height.
Json Columns(float from, float to, float gap) {
  // The gap comes off the width of a centred band, half on each side: neighbours end up a full gap
  // apart, and the outermost bands sit half a gap in from the parent's edges.
  return Rect(Vec(from, 0), Vec(to, 1), Vec(0.5f, 0.5f), Vec(-gap, 0), Vec(0, 0));
}
Json Component(const std::string& type, Json fields = Json::object()) {
  return {{"type", type}, {"fields", std::move(fields)}};
}
// Without a component the reference is to the object itself. The object need not be written yet:
// an id taken from NextId is enough.
Json Ref(int object, const std::string& component = "") {
  Json ref = {{"object", object}};
  if (!component.empty()) ref["component"] = component;
  return ref;
}
// The text is no raycast target, so a label lying over a button leaves the tap to the button.
// Localized labels leave the text empty and carry their key in a LocalizedText component beside
// it.
Json TextComponent(int size, const std::string& alignment, const Json& color, const std::string& text = "") {
  return Component("Text", {{"text", text},
                            {"fontSize", size},
                            {"alignment", alignment},
                            {"color", color},
                            {"raycastTarget", false}});
}

// One call of a binding, written "[Target/]Component.Operation[=argument]".
struct Call {
  std::string target;  // a window's or a named row's name; empty for the menu's root
  std::string component;
  std::string operation;
  Json argument;  // null when none
};

// Cuts the text from the outside in: target, then argument, then component and operation.
// "#window/LoadSave.OpenLevelFromMenu=1_0" gives the target "#window", the component LoadSave, the
// operation OpenLevelFromMenu and the argument "1_0".
bool ParseCall(const std::string& text, Call& call) {
  std::string rest = text;
  const std::size_t slash = rest.find('/');
  if (slash != std::string::npos) {
    call.target = rest.substr(0, slash);
    rest = rest.substr(slash + 1);
  }
  // The argument is cut off before the dot is looked for, so a dot inside the argument cannot
  // split the component from the operation.
  const std::size_t equals = rest.find('=');
  if (equals != std::string::npos) {
    const std::string value = rest.substr(equals + 1);
    rest = rest.substr(0, equals);
    // Digits and minus signs alone make a number: "5" becomes the integer 5, while "1_0" has an
    // underscore and "0.5" a dot, so both stay text.
    const bool number = !value.empty() && value.find_first_not_of("-0123456789") == std::string::npos;
    if (number) call.argument = std::stoi(value);
    else if (value == "true" || value == "false") call.argument = value == "true";
    else call.argument = value;
  }
  const std::size_t dot = rest.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == rest.size()) return false;
  call.component = rest.substr(0, dot);
  call.operation = rest.substr(dot + 1);
  return true;
}

// Builds the scene as one flat list of objects that refer to each other by id. Windows are built
// in source order, and each row appends its objects and moves the cursor down. What can't be known
// yet is collected on the way: button calls in m_pending, script fields in m_unlock, m_sound and
// m_language, and window components in m_windowExtras. ResolveBindings and FinishRoot write the
// button calls and script fields in at the end, and BuildWindow writes in the window components.
class Writer {
 public:
  // The source and the error are held by reference, so both must outlive the writer.
  Writer(const Json& source, std::string templatesFolder, std::string& error)
      : m_source(source), m_templates(std::move(templatesFolder)), m_error(error) {}

  Json Build() {
    const Json reference = m_source.value("reference", Json::array({360, 640}));
    // Only the width of the reference matters to the rows; the height goes to the canvas scaler
    // alone.
    m_columnWidth = reference[0].get<float>();
    // The three ids are taken before any object is added, because windows refer to the root and
    // the canvas while they are built.
    m_root = NextId();
    m_canvas = NextId();
    const int events = NextId();
    // The root has to be the first entry, since FinishRoot takes it as m_objects[0]. Its
    // components stay empty until then because they list references gathered from all windows.
    Add(m_root, "Menu", 0, Json::array());
    Add(events, "EventSystem", m_root, Json::array({Component("EventSystem")}));
    Add(m_canvas, "MenuCanvas", m_root,
        Json::array({Component("RectTransform"), Component("Canvas", {{"renderMode", "ScreenSpaceOverlay"}}),
                     Component("CanvasScaler", {{"uiScaleMode", "ScaleWithScreenSize"},
                                                {"referenceResolution", reference},
                                                {"screenMatchMode", "Expand"}})}));
    m_objects.push_back({{"id", NextId()}, {"instance", "LoadingScreen"}, {"name", "LoadingScreen"}});
    // The music player kept across every load starts with the menu, the game's first scene.
    if (std::filesystem::exists(std::filesystem::path(m_templates) / "MusicPlayer.json")) {
      m_objects.push_back({{"id", NextId()}, {"instance", "MusicPlayer"}, {"name", "MusicPlayer"}});
    }
    // An empty list passes and gives a menu without windows; a missing one, or one of another
    // type, fails.
    if (!m_source.contains("windows") || !m_source["windows"].is_array()) return Fail("no \"windows\" list");
    for (const Json& window : m_source["windows"]) {
      if (!BuildWindow(window)) return Json();
    }
    // Calls are resolved after the last window, so a button may show a window that comes later in
    // the source.
    if (!ResolveBindings()) return Json();
    FinishRoot(events);
    return {{"format", 1}, {"objects", m_objects}};
  }

 private:
  // Ids count up from 1 and are never reused, which leaves 0 free to mean no object: no parent, or
  // no first button yet.
  int NextId() { return m_nextId++; }

  // Returns the entry's index, which stays valid because entries are only appended. A reference to
  // the entry would not survive the next append. The parent and active keys are written only where
  // they differ from the default of no parent and active.
  std::size_t Add(int id, const std::string& name, int parent, Json components, bool active = true) {
    Json object = {{"id", id}, {"name", name}};
    if (parent != 0) object["parent"] = parent;
    if (!active) object["active"] = false;
    object["components"] = std::move(components);
    m_objects.push_back(std::move(object));
    return m_objects.size() - 1;
  }

  // The first message wins, so a later failure can't hide the cause. The null result lets Build
  // return it directly.
  Json Fail(const std::string& message) {
    if (m_error.empty()) m_error = message;
    return Json();
  }

  // A row of the current window's content at the cursor: one column of the reference width less
  // the margins, centred. The canvas keeps the whole reference area in sight, so the column fits
  // every screen, and the content spans the view's width: only a long window scrolls, upwards.
  Json RowRect(float height) {
    // The anchors and the pivot sit at the top centre, so the cursor, which counts downwards,
    // becomes a negative y. A reference width of 360 gives rows of 360 - 2 * 16 = 328.
    Json rect = Rect(Vec(0.5f, 1), Vec(0.5f, 1), Vec(0.5f, 1), Vec(m_columnWidth - 2 * kMargin, height), Vec(0, -m_cursor));
    // Calling this takes up the space at once, so it must be called once per row and in the order
    // the rows appear. After a title of height 56 the cursor goes from 16 to 82.
    m_cursor += height + kGap;
    return rect;
  }

  // Adds exactly one object, and adds it last. SummaryRow and OptionRow rely on that when they
  // reach for m_objects.back() straight after the call.
  int Label(int parent, const std::string& key, int size, const std::string& alignment, const Json& color,
            Json rect, const std::string& name = "Label") {
    const int id = NextId();
    Json components = Json::array({std::move(rect), TextComponent(size, alignment, color)});
    components.push_back(Component("LocalizedText", {{"key", key}}));
    Add(id, name, parent, std::move(components));
    return id;
  }

  // A button with its label; its clicks are bound once every window has its id.
  int Button(int parent, Json rect, const Json& row, const std::string& name) {
    const int id = NextId();
    Json button = Component("Button", {{"targetGraphic", Ref(id, "Image")},
                                       {"normalColor", kButtonNormal},
                                       {"highlightedColor", kButtonHighlighted},
                                       {"pressedColor", kButtonPressed},
                                       {"selectedColor", kButtonSelected},
                                       {"disabledColor", kButtonDisabled}});
    // Copied only when the row sets it, as ChaptersRow does for the chapters that start locked.
    if (row.contains("interactable")) button["fields"]["interactable"] = row["interactable"];
    Json components = Json::array({std::move(rect), Component("Image", {{"color", Json::array({1, 1, 1, 1})}}),
                                   std::move(button)});
    if (row.value("quit", false)) components.push_back(Component("MenuQuit"));
    // Esc or a gamepad's B presses a window's way back, obeying the button as a tap does.
    if (row.value("cancel", false)) components.push_back(Component("ButtonKey", {{"inputButton", "Cancel"}, {"button", Ref(id, "Button")}}));
    // The index is kept from here because the label below becomes the newest entry, and the
    // bindings have to go on the button.
    const std::size_t index = Add(id, name, parent, std::move(components));
    // A button without this key gets no label of its own; level buttons and options add their own
    // texts instead.
    if (row.contains("button")) {
      Label(id, row["button"].get<std::string>(), row.value("size", 20), "MiddleCenter", kTextColor, Stretch(4));
    }
    Pending pending{index, {}};
    // "show" is shorthand for a call: "Options" becomes "Options/Window.ShowWindow". It goes in
    // ahead of the row's own calls.
    if (row.contains("show")) pending.calls.push_back(row["show"].get<std::string>() + "/Window.ShowWindow");
    for (const Json& call : row.value("calls", Json::array())) pending.calls.push_back(call.get<std::string>());
    m_pending.push_back(std::move(pending));
    // The id makes the button a possible target of other buttons' calls, under the same names as
    // the windows.
    if (row.contains("id")) m_named[row["id"].get<std::string>()] = id;
    // The first button, slider or dropdown built in a window becomes the one it selects, so the
    // order of the rows decides.
    if (m_firstButton == 0) m_firstButton = id;
    return id;
  }

  // Covers the whole parent, which is the button it locks. The id is returned so that the caller
  // can list the overlay next to that button for the script that handles the locks.
  int LockOverlay(int parent, const std::string& key, const std::string& alignment) {
    const int id = NextId();
    Add(id, "Lock", parent, Json::array({Stretch(), Component("Image", {{"color", kLockColor}})}));
    Label(id, key, 14, alignment, kTextColor, Stretch(6));
    return id;
  }

  // Adds the window, a clipping viewport and a content object, stacks the rows in the content,
  // then fills in the window's components once the rows have settled the content height, the first
  // button and the background.
  bool BuildWindow(const Json& window) {
    if (!window.contains("name") || !window["name"].is_string()) {
      Fail("a window without a \"name\"");
      return false;
    }
    const std::string name = window["name"];
    const int id = NextId();
    const int viewport = NextId();
    const int content = NextId();
    m_named[name] = id;
    m_windows.push_back(id);
    // These are the state of one window: without the reset, a window would start at the previous
    // one's cursor, select its button or keep its see-through background.
    m_firstButton = 0;
    m_cursor = kMargin;
    m_windowId = id;
    m_seeThrough = false;
    // The window enters the list before everything inside it, because OwnerWindow finds a button's
    // window by that order. Its components are written at the end through the saved index.
    m_windowIndex = Add(id, name, m_canvas, Json::array());
    Add(viewport, "Viewport", id, Json::array({Stretch(), Component("RectMask2D")}));
    const std::size_t contentIndex =
        Add(content, "Content", viewport, Json::array({Rect(Vec(0, 1), Vec(1, 1), Vec(0.5f, 1), Vec(0, 0), Vec(0, 0))}));
    if (window.contains("title")) {
      Label(content, window["title"], 26, "MiddleCenter", kTitleColor, RowRect(kTitleHeight), "Title");
    }
    for (const Json& row : window.value("rows", Json::array())) {
      // A row that fails without a message, such as an option with an unknown name, is reported as
      // being of no known kind; one that gave its own message has it prefixed with the window's
      // name.
      if (!BuildRow(content, row)) {
        if (m_error.empty()) m_error = "window " + name + ": a row of no known kind: " + row.dump();
        else m_error = "window " + name + ": " + m_error;
        return false;
      }
    }
    if (window.contains("back")) {
      // The way back is an ordinary button made from a made-up row, so it gets its label, its call
      // and its Cancel key as any other would. Coming after the rows, it is selected first only
      // when they hold no button, slider or dropdown.
      const Json back = {{"button", "menu.back"}, {"show", window["back"]}, {"cancel", true}};
      Button(content, RowRect(kButtonHeight), back, "Back");
    }
    // The height is known only now. A window with just a title and a way back ends with the cursor
    // at 16 + 66 + 62 = 144, so its content is 160 high. The component index 0 is the rectangle
    // given when the content was added.
    m_objects[contentIndex]["components"][0]["fields"]["sizeDelta"] = Vec(0, m_cursor + kMargin);
    const int horizontal = Scrollbar(id, true);
    const int vertical = Scrollbar(id, false);
    // The window refers to the root's MainMenuNavigation, which FinishRoot adds later; the root's
    // id and the component's name are enough for that.
    Json components = Json::array(
        {Stretch(), Component("Image", {{"color", m_seeThrough ? kSeeThrough : kBackground}}), Component("CanvasGroup"),
         Component("ScrollRect", {{"content", Ref(content, "RectTransform")},
                                  {"viewport", Ref(viewport, "RectTransform")},
                                  {"movementType", "Clamped"},
                                  {"horizontalScrollbar", Ref(horizontal, "Scrollbar")},
                                  {"verticalScrollbar", Ref(vertical, "Scrollbar")}}),
         Component("Window", {{"horizontalScroll", Ref(horizontal, "RectTransform")},
                              {"verticalScroll", Ref(vertical, "RectTransform")},
                              {"menuNav", Ref(m_root, "MainMenuNavigation")},
                              {"m_selectedButton", m_firstButton == 0 ? Json() : Ref(m_firstButton)}}),
         Component("ScrollToSelected")});
    // Components that a row needs on the window itself, such as the LoadSave of a level list. They
    // are cleared so that the next window starts without them.
    for (Json& extra : m_windowExtras) components.push_back(std::move(extra));
    m_windowExtras.clear();
    m_objects[m_windowIndex]["components"] = std::move(components);
    // Remembered for FinishRoot, which makes it the event system's first selection. It depends on
    // this exact window name.
    if (name == "Main_Menu") m_mainFirstButton = m_firstButton;
    return true;
  }

  // The handle's id is taken first because the scrollbar refers to its child. The bar starts with
  // an alpha of 0, and the window's components hold references to it.
  int Scrollbar(int window, bool horizontal) {
    const int id = NextId();
    const int handle = NextId();
    Json rect = horizontal ? Rect(Vec(0, 0), Vec(1, 0), Vec(0.5f, 0), Vec(0, kScrollbarWidth), Vec(0, 0))
                           : Rect(Vec(1, 0), Vec(1, 1), Vec(1, 0.5f), Vec(kScrollbarWidth, 0), Vec(0, 0));
    Add(id, horizontal ? "HorizontalScrollbar" : "VerticalScrollbar", window,
        Json::array({std::move(rect), Component("Image", {{"color", Json::array({0, 0, 0, 0.3})}}),
                     Component("Scrollbar", {{"handleRect", Ref(handle, "RectTransform")},
                                             {"direction", horizontal ? "LeftToRight" : "BottomToTop"}}),
                     Component("CanvasGroup", {{"alpha", 0}})}));
    Add(handle, "Handle", id, Json::array({Stretch(), Component("Image", {{"color", kBarColor}})}));
    return id;
  }

  // The first key that matches decides the kind, so a row with both "text" and "button" is a text.
  // "button" is tested last, and a new kind belongs above it if its rows may carry that key.
  bool BuildRow(int content, const Json& row) {
    if (row.contains("text")) return TextRow(content, row);
    if (row.contains("levels")) return LevelsRow(content, row);
    if (row.contains("chapters")) return ChaptersRow(content, row);
    if (row.contains("stats")) return StatsRow(content, row);
    if (row.contains("articles")) return ArticlesRow(content, row);
    if (row.contains("option")) return OptionRow(content, row);
    if (row.contains("slider")) return SliderRow(content, row);
    if (row.contains("bar")) return BarRow(content, row);
    if (row.contains("dropdown")) return DropdownRow(content, row);
    if (row.contains("template")) return TemplateRow(content, row);
    if (row.contains("shortcuts")) return ShortcutsRow(content, row);
    if (row.contains("summary")) return SummaryRow(content, row);
    if (row.contains("model")) return ModelRow(content, row);
    if (row.contains("button")) {
      Button(content, RowRect(kButtonHeight), row, row.value("name", "Button"));
      return true;
    }
    return false;
  }

  bool TextRow(int content, const Json& row) {
    Label(content, row["text"], row.value("size", 18), row.value("alignment", "UpperLeft"), kTextColor,
          RowRect(row.value("height", 60.0f)), row.value("name", "Text"));
    return true;
  }

  bool SummaryRow(int content, const Json& row) {
    // The height is reserved up front, 300 unless the row sets it, because the rows below are
    // placed before the text is known.
    const int id = Label(content, row["summary"], 18, "UpperLeft", kTextColor, RowRect(row.value("height", 300.0f)),
                         "Summary");
    // The label is the entry just added, so the EndGameScreen component joins the text it is to
    // fill in the same object.
    m_objects.back()["components"].push_back(Component("EndGameScreen", {{"localizeEnd", Ref(id, "LocalizedText")}}));
    // A fixed name, so a button can reach this row with a call that starts "Summary/".
    m_named["Summary"] = id;
    return true;
  }

  // The agent's model: its stand in this row (over an optional caption), where it stands unless a
  // larger free place beside or below the column holds it; a camera behind the canvas draws it,
  // so the window itself becomes see-through.
  bool ModelRow(int content, const Json& row) {
    if (row["model"] != "Agent") {
      Fail("the model view shows the \"Agent\"");
      return false;
    }
    const int id = NextId();
    Add(id, "ModelRow", content, Json::array({RowRect(row.value("height", kModelRowHeight))}));
    // The caption's height also shrinks the stand below; with no caption it is 0 and the stand
    // fills the row.
    const float caption = row.contains("caption") ? kCaptionHeight : 0;
    if (row.contains("caption")) {
      Label(id, row["caption"], row.value("size", 15), "LowerCenter", kTextColor,
            Rect(Vec(0, 0), Vec(1, 0), Vec(0.5f, 0), Vec(0, caption), Vec(0, 0)), "Caption");
    }
    // The stand is the part of the row above the caption. With a row of 96 and a caption of 26 it
    // is 70 high, and moving its centre up by 13 puts it from 26 to 96.
    const int stand = NextId();
    Add(stand, "Stand", id,
        Json::array({Rect(Vec(0, 0), Vec(1, 1), Vec(0.5f, 0.5f), Vec(0, -caption), Vec(0, caption / 2))}));
    const int camera = NextId();
    const int turntable = NextId();
    const int view = NextId();
    // Written without Add, which has no place for a tag, a position or a rotation. The camera, the
    // turntable and the view hang from the root, not the canvas, as they are not part of the
    // layout.
    m_objects.push_back({{"id", camera},
                         {"name", "Model Camera"},
                         {"parent", m_root},
                         {"tag", "MainCamera"},
                         {"position", Json::array({0, 1.2, 0})},
                         {"rotation", Json::array({8, 0, 0})},
                         {"components", Json::array()}});
    // Facing the camera at the start; the press test and the drag are RotateObject's.
    m_objects.push_back({{"id", turntable},
                         {"name", "Agent Model"},
                         {"parent", m_root},
                         {"rotation", Json::array({0, 180, 0})},
                         {"components", Json::array({Component("BoxCollider", {{"center", Json::array({0, 0.725, 0})},
                                                                               {"size", Json::array({0.95, 1.45, 0.95})}}),
                                                     Component("RotateObject", {{"rotSpeed", 2}})})}});
    // Ties the pieces together by reference: the stand and the window on the canvas side, the
    // turntable and the camera on the scene side. It also gets the background colour, which the
    // see-through window no longer paints.
    m_objects.push_back({{"id", view},
                         {"name", "Model View"},
                         {"parent", m_root},
                         {"components", Json::array({Component("MenuModelView", {{"stand", Ref(stand, "RectTransform")},
                                                                                 {"window", Ref(m_windowId, "RectTransform")},
                                                                                 {"model", Ref(turntable)},
                                                                                 {"eye", Ref(camera)},
                                                                                 {"backdrop", kBackground}})})}});
    // Read by BuildWindow after all the rows, so the model row may stand anywhere in the window.
    m_seeThrough = true;
    return true;
  }

  // Lays the levels out in bands of three. Each level is a button holding its number, its task
  // text and a lock, and its references go to one LoadSave component on the window.
  bool LevelsRow(int content, const Json& row) {
    const int chapter = row["levels"];
    const int count = row.value("count", 0);
    if (count <= 0) {
      Fail("a level list needs a \"count\"");
      return false;
    }
    Json locks = Json::array(), blocks = Json::array(), tasks = Json::array();
    // One band per step, with the last one filled as far as the count goes: 7 levels make bands of
    // 3, 3 and 1, and the single button keeps its third of the width.
    for (int first = 0; first < count; first += kLevelColumns) {
      const int band = NextId();
      Add(band, "Levels", content, Json::array({RowRect(kLevelHeight)}));
      for (int column = 0; column < kLevelColumns && first + column < count; ++column) {
        const int index = first + column;
        // The key counts from 0 while the player sees numbers from 1, so the first level of
        // chapter 2 has the key "2_0" and shows 1. The underscore also keeps ParseCall from
        // turning the key into a number.
        const std::string key = std::to_string(chapter) + "_" + std::to_string(index);
        // "#window" leads to the window's own LoadSave, so a window with a level list answers for
        // its own chapter.
        const Json cell = {{"calls", Json::array({"#window/LoadSave.OpenLevelFromMenu=" + key})}};
        const float from = static_cast<float>(column) / kLevelColumns;
        const int button = Button(band, Columns(from, from + 1.0f / kLevelColumns, kGap), cell, "Level " + key);
        const int number = NextId();
        Add(number, "Number", button,
            Json::array({Rect(Vec(0, 0.4f), Vec(1, 1), Vec(0.5f, 0.5f), Vec(0, 0), Vec(0, 0)),
                         TextComponent(28, "MiddleCenter", kTextColor, std::to_string(index + 1))}));
        const int done = Label(button, "menu.level.tasks", 15, "MiddleCenter", kTextColor,
                               Rect(Vec(0, 0), Vec(1, 0.4f), Vec(0.5f, 0.5f), Vec(0, 0), Vec(0, 0)), "Tasks");
        const int lock = LockOverlay(button, "menu.level.locked", "LowerCenter");
        // The three lists run in step: position i in each belongs to level i. An entry pushed to
        // one needs its match in the others.
        locks.push_back(Ref(button, "Button"));
        blocks.push_back(Ref(lock));
        tasks.push_back(Ref(done, "LocalizedText"));
      }
    }
    // It goes on the window and not on the row, because that is where the buttons' "#window" calls
    // look for it.
    m_windowExtras.push_back(Component("LoadSave", {{"levelLocks", locks},
                                                    {"blockFiles", blocks},
                                                    {"myTasksValue", tasks},
                                                    {"chapter", std::to_string(chapter) + "_"}}));
    return true;
  }

  // The tables start at the second chapter, since the first has no lock. Both are indexed by
  // chapter - 2, so their orders must agree.
  bool ChaptersRow(int content, const Json& row) {
    static const char* const kLocks[] = {"chapterTwoLocks", "chapterThreeLocks", "chapterFourLocks", "chapterFiveLocks"};
    static const char* const kBlocks[] = {"blockTwoFiles", "blockThreeFiles", "blockFourFiles", "blockFiveFiles"};
    int chapter = 1;
    for (const Json& entry : row["chapters"]) {
      Json button = entry;
      // Set on a copy of the entry, and it replaces any value the source gives. Later chapters
      // start out unavailable, and the references below let UnlockChapter find them.
      if (chapter > 1) button["interactable"] = false;
      const int id = Button(content, RowRect(kButtonHeight), button, "Chapter " + std::to_string(chapter));
      // Keeps chapter - 2 within the four table entries, 0 to 3.
      if (chapter > 1 && chapter <= 5) {
        const int lock = LockOverlay(id, "menu.chapter.locked", "LowerRight");
        // A field's first use creates a null value, which the push turns into a list.
        m_unlock[kLocks[chapter - 2]].push_back(Ref(id, "Button"));
        m_unlock[kBlocks[chapter - 2]].push_back(Ref(lock));
      }
      ++chapter;
    }
    return true;
  }

  // The references are pushed in the order of the keys, so a text's position in statTexts is its
  // key's position in the row. Reordering the source moves the numbers with it.
  bool StatsRow(int content, const Json& row) {
    std::size_t index = 0;
    for (const Json& key : row["stats"]) {
      const int band = NextId();
      Add(band, "Statistic", content, Json::array({RowRect(kStatHeight)}));
      // The index counts from 0, so this is the tenth entry. Its whole text is handed over as the
      // value, where the other entries hand over only the right-hand column.
      if (index == 9) {
        // The achievement entry's translation places the count itself.
        const int text = Label(band, key, 17, "MiddleLeft", kTextColor, Stretch(), "Value");
        m_sound["statTexts"].push_back(Ref(text, "Text"));
      } else {
        Label(band, key, 17, "MiddleLeft", kTextColor, Columns(0, 0.78f, 0));
        const int value = NextId();
        Add(value, "Value", band, Json::array({Columns(0.78f, 1, 0), TextComponent(17, "MiddleRight", kTitleColor, "0")}));
        m_sound["statTexts"].push_back(Ref(value, "Text"));
      }
      ++index;
    }
    return true;
  }

  // All articles fill the same area, one on top of the other, and only the first starts active, so
  // the row's height doesn't depend on how many there are.
  bool ArticlesRow(int content, const Json& row) {
    const float height = row.value("height", 420.0f);
    const int area = NextId();
    Add(area, "Articles", content, Json::array({RowRect(height)}));
    bool first = true;
    for (const Json& article : row["articles"]) {
      const int id = NextId();
      Add(id, "Article", area, Json::array({Stretch()}), first);
      Label(id, article["title"], 22, "UpperLeft", kTitleColor,
            Rect(Vec(0, 1), Vec(1, 1), Vec(0.5f, 1), Vec(0, 60), Vec(0, 0)), "Headline");
      // The body hangs from 66 below the top, past the 60 unit headline, and is 66 shorter than
      // the area, so it ends at the bottom edge: 354 units in an area of 420.
      Label(id, article["body"], 17, "UpperLeft", kTextColor,
            Rect(Vec(0, 0), Vec(1, 1), Vec(0.5f, 1), Vec(0, -66), Vec(0, -66)), "Body");
      m_sound["articlesAll"].push_back(Ref(id));
      first = false;
    }
    m_sound["maxArticles"] = row.value("available", 1);
    return true;
  }

  // An option is a button that shows one of two state labels. The table gives the operation to
  // call and the two MyChageLanguag fields that receive the labels.
  bool OptionRow(int content, const Json& row) {
    struct Option {
      const char* operation;
      const char* first;
      const char* second;
    };
    static const std::map<std::string, Option> kOptions = {
        {"language", {"LanguageChange", "langLbl_01", "langLbl_02"}},
        {"controls", {"ControlsChange", "lblDPad", "lblGestures"}},
        {"speed", {"SpeedChange", "lblSpeed", "lblSuperSpeed"}}};
    const auto found = kOptions.find(row["option"].get<std::string>());
    // Checked before any object is added or any space taken. No message is set, so BuildWindow
    // names the row itself in its report.
    if (found == kOptions.end() || !row.contains("states") || row["states"].size() != 2) return false;
    // The call has no target, so it goes to the root, where FinishRoot puts the MyChageLanguag
    // component.
    Json button = {{"calls", Json::array({std::string("MyChageLanguag.") + found->second.operation})}};
    const int id = Button(content, RowRect(kButtonHeight), button, row.value("name", "Option"));
    Label(id, row["label"], 18, "MiddleLeft", kTextColor, Columns(0.04f, 0.6f, 0), "Label");
    const int first = Label(id, row["states"][0], 18, "MiddleRight", kTitleColor, Columns(0.6f, 0.96f, 0), "State");
    const int second = Label(id, row["states"][1], 18, "MiddleRight", kTitleColor, Columns(0.6f, 0.96f, 0), "State");
    // Both states share one place, so the second starts hidden. It is the entry just added, which
    // makes back() the right one; an object added in between would be hidden instead.
    m_objects.back()["active"] = false;
    m_language[found->second.first] = Ref(first);
    m_language[found->second.second] = Ref(second);
    return true;
  }

  // The label and the value share the upper part of the row and the slider takes the lower half.
  // The slider and its value text are handed to the soundAndOther component under the field names
  // in the table.
  bool SliderRow(int content, const Json& row) {
    struct Slider {
      const char* slider;
      const char* text;
      float min;
      float max;
    };
    // A new slider needs a line here with its two field names and its range; a name not listed
    // fails as a row of no known kind.
    static const std::map<std::string, Slider> kSliders = {{"music", {"sliderMusic", "sliderTextMusic", 0, 100}},
                                                           {"effects", {"sliderEffects", "sliderTextEffects", 0, 100}},
                                                           {"fov", {"sliderFov", "fovTextValue", 30, 90}}};
    const auto found = kSliders.find(row["slider"].get<std::string>());
    if (found == kSliders.end()) return false;
    const int band = NextId();
    Add(band, "Slider Row", content, Json::array({RowRect(kSliderHeight)}));
    Label(band, row["label"], 18, "MiddleLeft", kTextColor,
          Rect(Vec(0, 0.55f), Vec(0.75f, 1), Vec(0.5f, 0.5f), Vec(0, 0), Vec(0, 0)));
    const int value = NextId();
    Add(value, "Value", band,
        Json::array({Rect(Vec(0.75f, 0.55f), Vec(1, 1), Vec(0.5f, 0.5f), Vec(0, 0), Vec(0, 0)),
                     TextComponent(18, "MiddleRight", kTitleColor)}));
    const int slider = NextId();
    // The ids of the fill and the handle are taken before the slider is written, because it refers
    // to both of its children.
    const int fill = NextId();
    const int handle = NextId();
    // Half of the 72 unit row less 8 leaves a track 28 high.
    Add(slider, found->first + " Slider", band,
        Json::array({Rect(Vec(0, 0), Vec(1, 0.5f), Vec(0.5f, 0.5f), Vec(0, -8), Vec(0, 0)),
                     Component("Image", {{"color", Json::array({0.16, 0.19, 0.24, 1})}}),
                     Component("Slider", {{"fillRect", Ref(fill, "RectTransform")},
                                          {"handleRect", Ref(handle, "RectTransform")},
                                          {"minValue", found->second.min},
                                          {"maxValue", found->second.max},
                                          {"wholeNumbers", true},
                                          {"targetGraphic", Ref(handle, "Image")},
                                          {"normalColor", kTextColor},
                                          {"selectedColor", kTitleColor}})}));
    Add(fill, "Fill", slider, Json::array({Stretch(), Component("Image", {{"color", kButtonSelected}})}));
    // The handle is 20 wide and stands 12 taller than its track, so 40 against 28, which gives a
    // finger more to hold.
    Add(handle, "Handle", slider,
        Json::array({Rect(Vec(0, 0), Vec(0, 1), Vec(0.5f, 0.5f), Vec(20, 12), Vec(0, 0)),
                     Component("Image", {{"color", Json::array({1, 1, 1, 1})}})}));
    m_sound[found->second.slider] = Ref(slider, "Slider");
    m_sound[found->second.text] = Ref(value, "Text");
    if (m_firstButton == 0) m_firstButton = slider;
    return true;
  }

  // A bar of buttons side by side, placed by a horizontal layout group.
  bool BarRow(int content, const Json& row) {
    const int bar = NextId();
    Add(bar, row.value("name", "Bar"), content,
        Json::array({RowRect(kButtonHeight), Component("HorizontalLayoutGroup", {{"spacing", 60},
                                                                                 {"childControlWidth", true},
                                                                                 {"childForceExpandWidth", true},
                                                                                 {"childControlHeight", true},
                                                                                 {"childForceExpandHeight", true}})}));
    // Counts only the entries marked as languages: in a bar of a plain button and two language
    // buttons, the two get the ids 0 and 1.
    int languageId = 0;
    for (const Json& entry : row["bar"]) {
      const int id = Button(bar, Rect(Vec(0, 0), Vec(0, 1), Vec(0.5f, 0.5f), Vec(100, 0), Vec(0, 0)), entry,
                            entry.value("name", "Button"));
      if (entry.value("language", false)) {
        // The button has to be looked up by id, as back() may be its label. The lookup can't miss,
        // because Button has just added it.
        m_objects[static_cast<std::size_t>(IndexOf(id))]["components"].push_back(
            Component("LanguageButton", {{"languageId", languageId}}));
        ++languageId;
      }
    }
    // A bar's id names a MyChageLanguag field that receives its layout group. Unlike a button's
    // id, it is not a name that calls can target.
    if (row.contains("id")) m_language[row["id"].get<std::string>()] = Ref(bar, "HorizontalLayoutGroup");
    return true;
  }

  bool DropdownRow(int content, const Json& row) {
    const int id = NextId();
    const int caption = NextId();
    // The change binding is written here and not through m_pending, as its target is the root,
    // whose id is known from the start.
    Add(id, "Language Dropdown", content,
        Json::array({RowRect(kButtonHeight), Component("Image", {{"color", Json::array({1, 1, 1, 1})}}),
                     Component("Dropdown", {{"captionText", Ref(caption, "Text")},
                                            {"options", row["dropdown"]},
                                            {"targetGraphic", Ref(id, "Image")},
                                            {"normalColor", kButtonNormal},
                                            {"highlightedColor", kButtonHighlighted},
                                            {"selectedColor", kButtonSelected},
                                            {"onValueChanged", Json::array({{{"target", Ref(m_root, "MyChageLanguag")},
                                                                              {"operation", "DropdownChanged"}}})}})}));
    Add(caption, "Caption", id, Json::array({Stretch(6), TextComponent(18, "MiddleCenter", kTextColor)}));
    // A dropdown can be the window's first selection as well, just like a button or a slider.
    if (m_firstButton == 0) m_firstButton = id;
    return true;
  }

  // An optional template another part of the game ships, in a folder of the templates: left out
  // while its file is missing, and otherwise copied in whole under a holder of the row's height.
  // The scene format names templates without folders, so the copy takes the file's place: its
  // ids are renumbered into the scene's, and its references with them.
  bool TemplateRow(int content, const Json& row) {
    const std::string name = row["template"];
    const std::filesystem::path file = std::filesystem::path(m_templates) / (name + ".json");
    // Tested before RowRect is called, so a missing template takes no space and leaves no gap
    // between its neighbours.
    if (!std::filesystem::exists(file)) return true;
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, text that is no JSON gives a discarded value, which is reported
    // below as a failure of the row.
    const Json tree = Json::parse(text.str(), nullptr, false);
    if (tree.is_discarded() || !tree.contains("objects") || !tree["objects"].is_array()) {
      Fail("the template " + file.string() + " is not a template file");
      return false;
    }
    const int holder = NextId();
    // The holder is named after the last part of the path: "extras/Banner" becomes "Banner".
    // Without a slash, rfind gives npos and adding 1 wraps it to 0, which keeps the whole name.
    Add(holder, name.substr(name.rfind('/') + 1), content, Json::array({RowRect(row.value("height", 200.0f))}));
    std::map<int, int> ids;
    // Every id gets its new number before any object is copied, so an object may refer to one
    // further down in the template.
    for (const Json& object : tree["objects"]) ids[object.value("id", 0)] = NextId();
    for (Json object : tree["objects"]) {
      // Must come before the parent is set: the holder's id already belongs to the scene, and if
      // the template used the same number, it would be swapped for another object's.
      Renumber(object, ids);
      // Objects without a parent are the template's top level and go under the holder; the others
      // keep their renumbered parent.
      if (!object.contains("parent")) object["parent"] = holder;
      m_objects.push_back(std::move(object));
    }
    return true;
  }

  // Renumbers every object id in the entry: its own, its parent and each reference's.
  static void Renumber(Json& value, const std::map<int, int>& ids) {
    if (value.is_object()) {
      for (auto& [key, item] : value.items()) {
        if ((key == "object" || key == "id" || key == "parent") && item.is_number_integer()) {
          const auto found = ids.find(item.get<int>());
          // A number that is not in the map stays as it is.
          if (found != ids.end()) item = found->second;
          continue;
        }
        Renumber(item, ids);
      }
    } else if (value.is_array()) {
      for (Json& item : value) Renumber(item, ids);
    }
  }

  // The shortcuts share one bar: hidden ones take no room, shown ones stand side by side.
  bool ShortcutsRow(int content, const Json& row) {
    const int bar = NextId();
    Add(bar, "Shortcuts", content,
        Json::array({RowRect(kButtonHeight), Component("HorizontalLayoutGroup", {{"spacing", kGap},
                                                                                 {"childControlWidth", true},
                                                                                 {"childForceExpandWidth", true},
                                                                                 {"childControlHeight", true},
                                                                                 {"childForceExpandHeight", true}})}));
    for (const Json& entry : row["shortcuts"]) {
      // The layout group controls the size, so the 100 unit width given here is only a starting
      // value.
      const int id = Button(bar, Rect(Vec(0, 0), Vec(0, 1), Vec(0.5f, 0.5f), Vec(100, 0), Vec(0, 0)), entry, "Shortcut");
      // Each shortcut starts hidden, and its reference in chapterButtons lets the soundAndOther
      // component reach it.
      m_objects[static_cast<std::size_t>(IndexOf(id))]["active"] = false;
      m_sound["chapterButtons"].push_back(Ref(id));
    }
    return true;
  }

  // A linear search, needed because Button returns an id and not an index. It gives -1 for an
  // unknown id, so callers that cast the result must pass the id of an object already added.
  long IndexOf(int id) const {
    for (std::size_t i = 0; i < m_objects.size(); ++i) {
      if (m_objects[i].value("id", 0) == id) return static_cast<long>(i);
    }
    return -1;
  }

  // The window a "#window" target means: the one whose button it is.
  int OwnerWindow(std::size_t objectIndex) const {
    // Each window is added ahead of its contents and finished before the next one starts, so the
    // last window at or before the button's index is the one that holds it.
    int owner = 0;
    for (std::size_t i = 0; i <= objectIndex; ++i) {
      const int id = m_objects[i].value("id", 0);
      for (int window : m_windows) {
        if (window == id) owner = id;
      }
    }
    return owner;
  }

  // Turns the collected call texts into bindings. The first bad call stops the build with a
  // message that quotes it.
  bool ResolveBindings() {
    for (const Pending& pending : m_pending) {
      Json bindings = Json::array();
      for (const std::string& text : pending.calls) {
        Call call;
        if (!ParseCall(text, call)) {
          Fail("a call not written Component.Operation: \"" + text + "\"");
          return false;
        }
        // A call without a target goes to the root, where the menu-wide scripts such as
        // MyChageLanguag and UnlockChapter live.
        int target = m_root;
        if (call.target == "#window") {
          target = OwnerWindow(pending.index);
        } else if (!call.target.empty()) {
          const auto found = m_named.find(call.target);
          // A misspelt window or row name ends up here, so it fails the compile and does not leave
          // a button that does nothing.
          if (found == m_named.end()) {
            Fail("a call to \"" + call.target + "\", which names no window or row: \"" + text + "\"");
            return false;
          }
          target = found->second;
        }
        Json binding = {{"target", Ref(target, call.component)}, {"operation", call.operation}};
        if (!call.argument.is_null()) binding["argument"] = call.argument;
        bindings.push_back(std::move(binding));
      }
      // The button component is found by its type, as its place in the list is not a promise. A
      // button without calls gets an empty list.
      for (Json& component : m_objects[pending.index]["components"]) {
        if (component["type"] == "Button") component["fields"]["onClick"] = bindings;
      }
    }
    return true;
  }

  // Writes the root's scripts from what the windows left behind, so it has to run after all of
  // them are built.
  void FinishRoot(int events) {
    Json windows = Json::array();
    for (int window : m_windows) windows.push_back(Ref(window));
    Json unlock = {{"chapterTwo", "ChapterTwo2Unlocked"},
                   {"chapterThree", "ChapterThree3Unlocked"},
                   {"chapterFour", "ChapterFour4Unlocked"},
                   {"chapterFive", "ChapterFive5Unlocked"}};
    // Only the fields that were filled are added: a menu with two chapters gets chapterTwoLocks
    // and blockTwoFiles but no fields for the later ones.
    for (auto& [field, refs] : m_unlock) unlock[field] = refs;
    Json stories = Json::array();
    for (const Json& story : m_source.value("stories", Json::array())) {
      const auto found = m_named.find(story.get<std::string>());
      // A story whose name matches nothing is left out without an error, unlike the target of a
      // call.
      if (found != m_named.end()) stories.push_back(Ref(found->second, "Window"));
    }
    unlock["windowStroies"] = stories;
    Json& root = m_objects[0];
    root["components"] = Json::array({Component("MainMenuNavigation", {{"windows", windows}}),
                                      Component("UnlockChapter", unlock), Component("soundAndOther", m_sound),
                                      Component("MyChageLanguag", m_language), Component("LevelOpens"),
                                      Component("MyAchievs")});
    for (Json& object : m_objects) {
      // Without a Main_Menu window, or with one that has nothing to select, the event system gets
      // no first selection.
      if (object.value("id", 0) == events && m_mainFirstButton != 0)
        object["components"][0]["fields"]["firstSelected"] = Ref(m_mainFirstButton);
    }
  }

  // A button's calls, kept as text until all the names they may use are known.
  struct Pending {
    std::size_t index;  // of the button's entry
    std::vector<std::string> calls;
  };

  const Json& m_source;
  std::string m_templates;
  std::string& m_error;
  // The scene's objects in the order they were added. Saved indexes and OwnerWindow depend on that
  // order, so nothing may be inserted or removed in the middle.
  Json m_objects = Json::array();
  int m_nextId = 1;
  int m_root = 0;
  int m_canvas = 0;
  std::size_t m_windowIndex = 0;
  int m_windowId = 0;
  bool m_seeThrough = false;  // the window being built shows the model behind it
  int m_firstButton = 0;
  int m_mainFirstButton = 0;
  // How far down the current window's rows reach, in canvas units from the top of the content; it
  // grows downwards.
  float m_cursor = 0;
  float m_columnWidth = 360;
  std::vector<int> m_windows;
  // Windows and rows share this one set of names, and the last to take a name keeps it.
  std::map<std::string, int> m_named;
  std::vector<Pending> m_pending;
  std::vector<Json> m_windowExtras;
  // Lists of references by UnlockChapter field name, merged into that component by FinishRoot.
  std::map<std::string, Json> m_unlock;
  // The fields of the one soundAndOther component on the root. Rows in different windows add to
  // it, so two rows with statistics would extend the same list.
  Json m_sound = Json::object();
  Json m_language = Json::object();
};

}  // namespace

nlohmann::ordered_json MenuCompiler::Compile(const nlohmann::json& source, const std::string& templatesFolder,
                                             std::string& error) {
  error.clear();
  // The plain JSON source is converted to the ordered kind in a temporary that lives until the end
  // of this statement. The writer keeps a reference to it, so Build has to be called here; a
  // writer stored in a variable would be left with a dangling reference.
  Json scene = Writer(source, templatesFolder, error).Build();
  // The error text decides, not the scene.
  if (!error.empty()) return Json();
  return scene;
}

// Returns an empty string on success and otherwise a message that starts with the path it
// concerns: the source for reading and compiling, the scene for writing.
std::string MenuCompiler::CompileFile(const std::string& sourcePath, const std::string& templatesFolder,
                                      const std::string& scenePath) {
  std::ifstream in(sourcePath);
  if (!in) return sourcePath + ": cannot be read";
  std::stringstream text;
  text << in.rdbuf();
  const nlohmann::json source = nlohmann::json::parse(text.str(), nullptr, false);
  if (source.is_discarded()) return sourcePath + ": not JSON";
  std::string error;
  const Json scene = Compile(source, templatesFolder, error);
  if (!error.empty()) return sourcePath + ": " + error;
  // Opened only after the compile has succeeded, since opening empties the file; a mistake in the
  // source leaves the previous scene as it was.
  std::ofstream out(scenePath);
  out << scene.dump(1) << "\n";
  if (!out) return scenePath + ": cannot be written";
  return "";
}

}  // namespace menuc

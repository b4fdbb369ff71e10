// The console's commands.
#include "game/console/ConsoleCommands.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/GameServices.h"
#include "game/console/ConsoleValue.h"
#include "game/console/ObjectPath.h"
#include "game/console/PlayRecorder.h"
#include "game/console/ScenarioReplay.h"

namespace game {
namespace {

// Turns a typed line into one command: Run splits it on whitespace, picks a handler by the first
// word, and the handler checks its own words. Select stores an object in m_selected; get, set and
// call then reach one of its components through Target, so a select has to come first. Typed
// values go through ParseConsoleValue on their way in, and PathWriter and NoReferences decide what
// happens to references when fields are printed or set.
constexpr const char* kPrefix = "console: ";

std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  std::istringstream in{std::string(line)};
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The rest of the line after the first `skip` words, as typed (a text value may hold spaces).
std::string Rest(std::string_view line, size_t skip) {
  size_t at = 0;
  for (size_t word = 0; word < skip; ++word) {
    // With skip 2, "set Door.label  two words" moves at to 3, the end of the first word, then to
    // 14, the end of the second; the spaces after that are dropped and "two words" is returned
    // with its inner space kept.
    at = line.find_first_not_of(' ', at);
    at = line.find(' ', at);
    // The line ended within or before a skipped word, so nothing is left to return.
    if (at == std::string_view::npos) return "";
  }
  at = line.find_first_not_of(' ', at);
  return at == std::string_view::npos ? "" : std::string(line.substr(at));
}

// References print as the object's path; the console sets no references (scene data does).
class PathWriter final : public engine::FieldWriter {
 public:
  engine::Value WriteObject(const engine::Object* object) override {
    return object ? engine::Value(PathOf(*object)) : engine::Value(nullptr);
  }
  engine::Value WriteComponent(const engine::Component* component) override {
    // A null reference prints as null. Otherwise the type name follows the path, because the path
    // alone names the object and not which of its components is meant.
    if (component == nullptr) return nullptr;
    return PathOf(component->GetObject()) + " (" + component->GetTypeInfo().Name() + ")";
  }
  engine::Value WriteTemplate(const engine::Object* templateObject) override {
    return templateObject ? engine::Value(templateObject->Name()) : engine::Value(nullptr);
  }
};

// The reader Set hands to SetField. Each kind of reference is refused without touching the output
// pointer, and the text left in error ends up in the warning that Set logs.
class NoReferences final : public engine::FieldReader {
 public:
  bool ReadObject(const engine::Value&, engine::Object*&, std::string& error) override {
    return Refuse(error);
  }
  bool ReadComponent(const engine::Value&, const engine::TypeInfo&, engine::Component*&,
                     std::string& error) override {
    return Refuse(error);
  }
  bool ReadTemplate(const engine::Value&, engine::Object*&, std::string& error) override {
    return Refuse(error);
  }

 private:
  static bool Refuse(std::string& error) {
    error = "references are set by scene data, not by the console";
    return false;
  }
};

std::string Describe(const engine::TypeInfo& type) {
  std::string text = "type " + type.Name();
  if (type.Base() != nullptr) text += " : " + type.Base()->Name();
  std::string fields;
  for (const engine::FieldInfo* field : type.AllFields()) {
    // The separator depends on whether the list is still empty, so no comma leads it. A list that
    // stays empty is printed as "none" below.
    fields += (fields.empty() ? "" : ", ") + field->name + " " + engine::FieldTypeName(field->type);
  }
  std::string operations;
  for (const engine::OperationInfo* operation : type.AllOperations()) {
    operations += (operations.empty() ? "" : ", ") + operation->name + "()";
  }
  text += "; fields: " + (fields.empty() ? std::string("none") : fields);
  text += "; operations: " + (operations.empty() ? std::string("none") : operations);
  return text;
}

}  // namespace

ConsoleCommands::ConsoleCommands(engine::World& world, ScenarioReplay& replay)
    : m_world(world), m_replay(replay) {}

void ConsoleCommands::Run(std::string_view line) {
  const Words words = SplitWords(line);
  if (words.empty()) return;
  // Echoed before the dispatch, so the typed line stands above its answer in the log.
  engine::Log::Info("> ", line);
  const std::string& command = words[0];
  if (command == "help") return Help();
  if (command == "type") return Type(words);
  if (command == "select") return Select(words);
  if (command == "get") return Get(words);
  // Set and Call receive a rebuilt list of exactly three words, which lets them index words[1] and
  // words[2] without a size check. A missing word arrives as empty text, and the third keeps the
  // spaces inside a value.
  if (command == "set") return Set({words[0], words.size() > 1 ? words[1] : "", Rest(line, 2)});
  if (command == "call") return Call({words[0], words.size() > 1 ? words[1] : "", Rest(line, 2)});
  if (command == "load") return Load(words);
  if (command == "timescale") return TimeScale(words);
  if (command == "replay") return Replay(words);
  if (command == "record") return Record(words);
  if (command == "log") return Log(words);
  // Services needs both forms: the word count to reject extra words after signin and the like, and
  // the rest of the line for an achievement name with spaces.
  if (command == "services") return Services(words, Rest(line, 2));
  engine::Log::Warning(kPrefix, "no command \"", command, "\"; try help");
}

void ConsoleCommands::Help() {
  engine::Log::Info(
      kPrefix,
      "type NAME | select PATH | get TYPE.FIELD | set TYPE.FIELD VALUE | call TYPE.OPERATION [ARG] | "
      "load SCENE | timescale X | replay FILE | record save | log all|info|warning | services "
      "signin|achievements|leaderboards|unlock NAME");
}

void ConsoleCommands::Type(const Words& words) {
  if (words.size() != 2) return engine::Log::Warning(kPrefix, "type NAME");
  const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find(words[1]);
  if (type == nullptr) return engine::Log::Warning(kPrefix, "no type named \"", words[1], "\"");
  engine::Log::Info(kPrefix, Describe(*type));
}

void ConsoleCommands::Select(const Words& words) {
  if (words.size() != 2) return engine::Log::Warning(kPrefix, "select PATH");
  engine::Object* object = FindObjectAtPath(m_world, words[1]);
  if (object == nullptr) return engine::Log::Warning(kPrefix, "no active object at \"", words[1], "\"");
  // A failed lookup has returned by now, so a mistyped path keeps the earlier selection. Later
  // commands resolve the Ref again, and Target treats a null result as nothing selected.
  m_selected = engine::Ref<engine::Object>(object);
  std::string types;
  for (const auto& component : object->Components()) {
    types += (types.empty() ? "" : ", ") + component->GetTypeInfo().Name();
  }
  engine::Log::Info(kPrefix, "selected ", PathOf(*object), " (", types, ")");
}

// Checks the text, the selection, the type name and the component in that order, so the single
// warning names the first thing that fails. The member name is passed on unchecked: Get and Set
// look the field up themselves, and Call leaves that to CallOperation.
engine::Component* ConsoleCommands::Target(const std::string& text, const char* usage,
                                           std::string& member) const {
  const size_t dot = text.find('.');
  // "Door.open" splits into "Door" and "open"; "Door", ".open" and "Door." get the usage line. The
  // split is at the first dot, so a later one stays in the member name.
  if (dot == std::string::npos || dot == 0 || dot + 1 == text.size()) {
    engine::Log::Warning(kPrefix, usage);
    return nullptr;
  }
  engine::Object* object = m_selected.Get();
  if (object == nullptr) {
    engine::Log::Warning(kPrefix, "no object selected: select PATH first");
    return nullptr;
  }
  const std::string typeName = text.substr(0, dot);
  member = text.substr(dot + 1);
  // Asked before the component search, so that a misspelt type gets a different answer from a
  // known type this object does not carry.
  if (engine::TypeRegistry::Instance().Find(typeName) == nullptr) {
    engine::Log::Warning(kPrefix, "no type named \"", typeName, "\"");
    return nullptr;
  }
  engine::Component* component = engine::FindComponentByTypeName(*object, typeName);
  if (component == nullptr) engine::Log::Warning(kPrefix, object->Name(), " has no ", typeName);
  return component;
}

void ConsoleCommands::Get(const Words& words) {
  if (words.size() != 2) return engine::Log::Warning(kPrefix, "get TYPE.FIELD");
  std::string field;
  engine::Component* component = Target(words[1], "get TYPE.FIELD", field);
  if (component == nullptr) return;
  if (component->GetTypeInfo().FindField(field) == nullptr) {
    return engine::Log::Warning(kPrefix, component->GetTypeInfo().Name(), " has no field \"", field, "\"");
  }
  PathWriter writer;
  // dump writes the value as JSON, so text shows in quotes and a reference shows as the path
  // PathWriter made of it.
  engine::Log::Info(kPrefix, words[1], " = ", engine::GetField(*component, field, writer).dump());
}

void ConsoleCommands::Set(const Words& words) {
  std::string field;
  // Run passes an empty third word when no value was typed. This is tested before Target, so a
  // missing value gets the usage line even with nothing selected.
  if (words[2].empty()) return engine::Log::Warning(kPrefix, "set TYPE.FIELD VALUE");
  engine::Component* component = Target(words[1], "set TYPE.FIELD VALUE", field);
  if (component == nullptr) return;
  const engine::FieldInfo* info = component->GetTypeInfo().FindField(field);
  if (info == nullptr) {
    return engine::Log::Warning(kPrefix, component->GetTypeInfo().Name(), " has no field \"", field, "\"");
  }
  NoReferences reader;
  std::string error;
  if (!engine::SetField(*component, field, ParseConsoleValue(words[2]), reader, error)) {
    return engine::Log::Warning(kPrefix, words[1], " kept its value: ", error);
  }
  PathWriter writer;
  // Read back from the component instead of echoing the typed text, so the answer shows what the
  // field now holds.
  engine::Log::Info(kPrefix, words[1], " = ", engine::GetField(*component, field, writer).dump());
}

void ConsoleCommands::Call(const Words& words) {
  std::string operation;
  engine::Component* component = Target(words[1], "call TYPE.OPERATION [ARG]", operation);
  if (component == nullptr) return;
  // CallOperation says itself, in one warning, when there is no such operation or the argument misfits.
  const engine::Argument argument =
      words[2].empty() ? engine::Argument{} : ArgumentOfValue(ParseConsoleValue(words[2]));
  // The argument is optional here, so unlike in Set an empty third word is no error. Success is
  // logged only when CallOperation returns true.
  if (engine::CallOperation(*component, operation, argument)) engine::Log::Info(kPrefix, "called ", words[1]);
}

void ConsoleCommands::Load(const Words& words) {
  if (words.size() != 2) return engine::Log::Warning(kPrefix, "load SCENE");
  auto* scenes = m_world.FindModule<engine::SceneManager>();
  if (scenes == nullptr) return engine::Log::Warning(kPrefix, "this game loads no scenes");
  // The scene manager takes only the names of shipped scenes ("../" names none) and says why not.
  if (scenes->LoadScene(words[1])) engine::Log::Info(kPrefix, "loaded ", words[1]);
}

void ConsoleCommands::TimeScale(const Words& words) {
  // -1 stands for "no usable number": a wrong word count leaves it in place, and the range check
  // below turns it into the one warning.
  float scale = -1;
  if (words.size() == 2) {
    // from_chars for floats is missing from the web build's standard library; strtof reads the same.
    const std::string& text = words[1];
    char* end = nullptr;
    scale = std::strtof(text.c_str(), &end);
    // strtof stops at the first character it cannot use. For "2x" it reads 2 but end is short of
    // the text's end, so the whole word is refused.
    if (text.empty() || end != text.c_str() + text.size()) scale = -1;
  }
  // Beyond 100 a frame would run thousands of fixed steps.
  if (!std::isfinite(scale) || scale < 0 || scale > 100) {
    return engine::Log::Warning(kPrefix, "timescale takes a number from 0 to 100");
  }
  m_world.GetTime().SetTimeScale(scale);
  engine::Log::Info(kPrefix, "time scale ", scale, " from the next frame");
}

void ConsoleCommands::Replay(const Words& words) {
  if (words.size() != 2) return engine::Log::Warning(kPrefix, "replay FILE");
  // The name is one word: a file name with a space counts as extra words and gets the usage line.
  m_replay.Start(words[1]);
}

// The play since the scene loaded, saved where F9 saves it; the file's name is the recorder's own.
void ConsoleCommands::Record(const Words& words) {
  if (words.size() != 2 || words[1] != "save") return engine::Log::Warning(kPrefix, "record save");
  auto* recorder = m_world.FindModule<PlayRecorder>();
  if (recorder == nullptr) return engine::Log::Warning(kPrefix, "no play is recorded in this game");
  recorder->Save();
}

// Inside this class a bare Log means this command, so the logging calls are written engine::Log.
void ConsoleCommands::Log(const Words& words) {
  // A wrong word count gives an empty level, which matches no branch and ends in the usage warning
  // with the filter unchanged.
  const std::string level = words.size() == 2 ? words[1] : "";
  if (level == "all") {
    m_filter = LogFilter::All;
  } else if (level == "info") {
    m_filter = LogFilter::Info;
  } else if (level == "warning") {
    m_filter = LogFilter::Warning;
  } else {
    return engine::Log::Warning(kPrefix, "log all|info|warning");
  }
  engine::Log::Info(kPrefix, "showing ", level, " lines");
}

void ConsoleCommands::Services(const Words& words, const std::string& name) {
  engine::GameServicesClient& client = engine::GameServices::Client();
  const std::string what = words.size() >= 2 ? words[1] : "";
  // Tested first because unlock is the one form that may run past two words. A bare "services
  // unlock" has no name, fails here, passes the count test and reaches the usage line in the last
  // branch.
  if (what == "unlock" && !name.empty()) {
    client.UnlockAchievement(name);
  } else if (words.size() != 2) {
    return engine::Log::Warning(kPrefix, "services signin|achievements|leaderboards|unlock NAME");
  } else if (what == "signin") {
    client.ManagedInitialisation();
  } else if (what == "achievements") {
    client.ShowAchievements();
  } else if (what == "leaderboards") {
    client.ShowLeaderboards();
  } else {
    return engine::Log::Warning(kPrefix, "services signin|achievements|leaderboards|unlock NAME");
  }
  // The sign-in state is read right after the request, so it tells how things stand at this moment
  // and not whether the request succeeded.
  engine::Log::Info(kPrefix, "services ", what, client.IsInitialised() ? " (signed in)" : " (not signed in)");
}

}  // namespace game

// The recording of a play and its scenario file.
#include "game/console/PlayRecorder.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/DataFiles.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "game/keys/DeveloperOptions.h"
#include "game/keys/PreferenceKeys.h"

namespace game {
namespace {

constexpr engine::Key kRecordingSaveKey = engine::Key::F9;
constexpr const char* kRecorderPrefix = "recorder: ";
constexpr int kTasksPerLevel = 3;

// A composed key of the level: its pattern with the level's key, and a task's number, put in.
std::string ComposeLevelPreference(std::string_view pattern, const std::string& level, int task) {
  std::string key(pattern);
  const std::string_view levelPart = "<chapter>_<index>";
  if (const size_t at = key.find(levelPart); at != std::string::npos)
    key.replace(at, levelPart.size(), level);
  const std::string_view taskPart = "<task>";
  if (const size_t at = key.find(taskPart); at != std::string::npos)
    key.replace(at, taskPart.size(), std::to_string(task));
  return key;
}

// A level's key: "chapter_index", two numbers.
bool IsLevelSceneName(const std::string& scene) {
  const size_t line = scene.find('_');
  auto digits = [](std::string_view part) {
    return !part.empty() &&
           std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  return line != std::string::npos && digits(std::string_view(scene).substr(0, line)) &&
         digits(std::string_view(scene).substr(line + 1));
}

}  // namespace

PlayRecorder::PlayRecorder(engine::World& world) : m_world(world) {
  engine::Input& input = m_world.Module<engine::Input>();
  input.SetQueueListener([this](const engine::Input::Event& event) { Hear(event); });
  if (auto* scenes = m_world.FindModule<engine::SceneManager>()) {
    scenes->SetBeforeActivate([this](const std::string& scene) { Start(scene); });
  }
  m_world.AddSystem(engine::FrameSlot::Input, [this] { Update(); });
}

PlayRecorder::~PlayRecorder() {
  if (auto* input = m_world.FindModule<engine::Input>()) input->SetQueueListener(nullptr);
  if (auto* scenes = m_world.FindModule<engine::SceneManager>()) scenes->SetBeforeActivate(nullptr);
}

void PlayRecorder::Start(const std::string& scene) {
  m_recording = {};
  // A player's game records nothing until the developer features are turned on: from the next
  // scene on, as the settings' switch is found in the menu.
  if (!DeveloperOptions::On()) return;
  m_recording.scene = scene;
  // The random numbers as the scene's own hooks are about to draw from them; the runner sets its
  // world's to the same before it loads the scene. Taken, not set: a recording changes no draw.
  m_recording.random = m_world.GetRandom().GetState();
  m_recording.clock = m_world.ReadClock();
  KeepOptions(scene);
  m_firstFrame = m_world.GetTime().FrameCount() + 1;
}

// The stored options and counts the scene may read: every fixed key, and the level's own.
void PlayRecorder::KeepOptions(const std::string& scene) {
  const engine::PreferenceStore& store = engine::Preferences::Store();
  auto keep = [&](const std::string& key, PreferenceType type) {
    if (!store.HasKey(key)) return;
    engine::Value value;
    if (type == PreferenceType::Int) value = store.GetInt(key);
    if (type == PreferenceType::Float) value = static_cast<double>(store.GetFloat(key));
    if (type == PreferenceType::String) value = store.GetString(key);
    m_recording.preferences.emplace_back(key, value);
  };
  const bool level = IsLevelSceneName(scene);
  for (const PreferenceKey& entry : kPreferenceKeys) {
    if (entry.form == KeyForm::Fixed) {
      keep(std::string(entry.key), entry.type);
    } else if (level) {
      const bool perTask = entry.key.find("<task>") != std::string_view::npos;
      for (int task = 1; task <= (perTask ? kTasksPerLevel : 1); ++task)
        keep(ComposeLevelPreference(entry.key, scene, task), entry.type);
    }
  }
}

void PlayRecorder::Hear(const engine::Input::Event& event) {
  if (!IsRecording()) return;
  // The save key is the recorder's, not the play's: a replay must not save again.
  if (event.kind == engine::Input::Event::Kind::Key && event.code == static_cast<int>(kRecordingSaveKey))
    return;
  // Queued now, applied at the start of the next frame.
  const uint64_t frame = m_world.GetTime().FrameCount() + 1;
  if (frame < m_firstFrame) return;
  m_recording.frameInputs.push_back({frame - m_firstFrame + 1, event});
}

void PlayRecorder::Update() {
  const engine::Input& input = m_world.Module<engine::Input>();
  const std::vector<engine::Key>& pressed = input.KeysPressed();
  const bool saveKey = std::find(pressed.begin(), pressed.end(), kRecordingSaveKey) != pressed.end();
  if (saveKey && DeveloperOptions::On()) Save();
  if (!IsRecording()) return;
  // The screen as the host gave it for the first frame: a scene loaded before the window's first
  // frame is activated before the host has told the input its size.
  const engine::Vector2 screen = input.ScreenSize();
  if (m_recording.frameSeconds.empty() && screen.x >= 1 && screen.y >= 1) {
    m_recording.screen = engine::ScenarioScreen{static_cast<int>(screen.x), static_cast<int>(screen.y),
                                                input.DevicePixelRatio()};
  }
  m_recording.frameSeconds.push_back(m_world.GetTime().UnscaledDeltaTime());
}

bool PlayRecorder::Save(const std::string& name) {
  if (!IsRecording() || m_recording.frameSeconds.empty()) {
    engine::Log::Warning(kRecorderPrefix,
                         "nothing to save yet: a play is recorded from its scene's first frame");
    return false;
  }
  engine::Scenario saved = m_recording;
  // Only the frames played to the end: this frame's events land after the state hashed here.
  const uint64_t played = saved.frameSeconds.size();
  std::erase_if(saved.frameInputs,
                [played](const engine::FrameInput& input) { return input.frame > played; });
  if (m_hash) saved.stateHash = m_hash(m_world);
  engine::DataFiles& files = engine::DataFiles::Current();
  if (!files.Write(name, engine::WriteScenario(saved))) {
    engine::Log::Warning(kRecorderPrefix, "could not save ", files.Describe(name));
    return false;
  }
  engine::Log::Info(kRecorderPrefix, "saved ", files.Describe(name), ": scene ", saved.scene, ", ", played,
                    " frames, ", saved.frameInputs.size(), " inputs, state hash ",
                    saved.stateHash.empty() ? std::string("none") : saved.stateHash);
  return true;
}

}  // namespace game

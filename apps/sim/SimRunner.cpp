// Runs a scenario through the real headless game.
#include "apps/sim/SimRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "apps/common/GameState.h"
#include "apps/common/StateHash.h"
#include "apps/sim/StateDump.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/KeyboardDirections.h"
#include "engine/input/SwipeGesture.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/FolderDataFiles.h"
#include "engine/prefs/MemoryDataFiles.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/session/GameSession.h"
#include "game/session/LevelCatalog.h"

namespace sim {
namespace {

// Plays one scenario from start to end without a display, writing log lines, state snapshots and a
// final JSON dump to the output stream. RunScenario sets up the store, preferences, session,
// screen, clock and random state before it loads the scene, then steps the world frame by frame.
// Input takes two paths: directions and component calls run from a system inside the step, while
// keys, clicks and recorded events are queued before it. Both paths measure time by the same
// running sum of frame durations. The log sink refers to the caller's stream, so it is removed on
// both ways out.
constexpr float kFrameDuration = engine::HeadlessHost::kDefaultFrameDuration;
constexpr double kDefaultSeconds = 10;

void UseStore(const std::string& store) {
  auto warn = [](std::string_view line) { engine::Log::Warning(line); };
  // The word "memory" keeps everything in the process; other text is the path of an SQLite file.
  // Making that path absolute first gives a bare file name a parent folder, the current one.
  if (store == "memory") {
    engine::Preferences::Use(
        std::make_unique<engine::MemoryPreferenceStore>(engine::MemoryPreferenceStoreDesc{warn}));
    engine::DataFiles::Use(std::make_unique<engine::MemoryDataFiles>());
  } else {
    engine::Preferences::Use(engine::SqlitePreferenceStore::Open({store, warn}));
    // The settings' small files live beside the store file, as on the desktop.
    engine::DataFiles::Use(
        std::make_unique<engine::FolderDataFiles>(std::filesystem::absolute(store).parent_path()));
  }
}

std::string FormatLine(const engine::LogLine& line) {
  char stamp[64];
  // Gives a prefix such as "[12 0.200] ". Only the numbers go through the fixed buffer; the text
  // is appended as a string, so its length has no limit here.
  std::snprintf(stamp, sizeof stamp, "[%llu %.3f] ", static_cast<unsigned long long>(line.frame),
                line.gameTime);
  return std::string(stamp) + (line.level == engine::LogLevel::Warning ? "warning: " : "") + line.text;
}

// A click goes the way a person's goes: the pointer pressed over the widget's centre in one frame
// and released in the next, so the event system hit-tests it like any other.
bool ClickPosition(engine::World& world, const std::string& path, engine::Vector2& position) {
  engine::Object* object = FindObjectByPath(world, path);
  engine::RectTransform* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
  // A missing object also leaves rect null, so the first test keeps the second from following a
  // null pointer.
  if (rect == nullptr || !object->ActiveInHierarchy()) {
    engine::Log::Warning("sidestep-sim: nothing active on screen to click at \"", path, "\"");
    return false;
  }
  const engine::Vector3 centre = rect->WorldCenter();
  position = {centre.x, centre.y};
  return true;
}

engine::Argument ArgumentOf(const engine::Value& value) {
  if (value.is_boolean()) return value.get<bool>();
  // Integers are tested before numbers in general, so 3 is passed as an int and 3.5 as a float.
  // Null, arrays and objects end as an empty argument.
  if (value.is_number_integer()) return value.get<int>();
  if (value.is_number()) return value.get<float>();
  if (value.is_string()) return value.get<std::string>();
  return std::monostate{};
}

void Call(engine::World& world, const TimedCall& call) {
  engine::Object* object = FindObjectByPath(world, call.objectPath);
  engine::Component* component = object ? engine::FindComponentByTypeName(*object, call.component) : nullptr;
  if (component == nullptr) {
    engine::Log::Warning("sidestep-sim: no ", call.component, " at \"", call.objectPath, "\"");
    return;
  }
  engine::CallOperation(*component, call.operation, ArgumentOf(call.argument));
}

// The first length given wins: recorded frame durations, then a frame count, then seconds, then
// the default seconds. A part of a frame counts as a whole one, so 2.5 frames become 3. The small
// subtraction stops rounding noise from adding a frame: 60.0000001 gives 60, not 61.
uint64_t FrameCount(const Scenario& scenario) {
  if (!scenario.frameSeconds.empty()) return scenario.frameSeconds.size();
  if (scenario.frames) return *scenario.frames;
  const double seconds = scenario.seconds.value_or(kDefaultSeconds);
  return static_cast<uint64_t>(std::ceil(seconds / kFrameDuration - 1e-6));
}

// What lands in one frame, in the order the scenario gave it.
struct Pending {
  // Each list must be sorted by time, because its index only moves forward and stops at the first
  // entry not yet due. Inputs holds keys and clicks as well as directions.
  std::vector<TimedInput> inputs;
  std::vector<TimedCall> calls;
  size_t nextInput = 0;
  size_t nextCall = 0;
};

// A recorded play's options, stored as its host had them when its scene loaded.
void StorePreferences(const Scenario& scenario) {
  // This writes to whichever store is in use, so UseStore has to run first.
  engine::PreferenceStore& store = engine::Preferences::Store();
  for (const auto& [key, value] : scenario.preferences) {
    if (value.is_number_integer()) {
      store.SetInt(key, value.get<int>());
    } else if (value.is_number()) {
      store.SetFloat(key, value.get<float>());
    } else {
      store.SetString(key, value.get<std::string>());
    }
  }
}

// The recorded play's screen, so the interface is laid out as it was and its taps land where they did.
void UseScreen(const Scenario& scenario, engine::Input& input) {
  if (!scenario.screen) return;
  engine::Platform::Install(std::make_unique<engine::HeadlessBackend>(
      engine::HeadlessScreenDesc{scenario.screen->width, scenario.screen->height, {}, false}));
  input.SetScreenSize(scenario.screen->width, scenario.screen->height);
  input.SetDevicePixelRatio(scenario.screen->pixelRatio);
}

// A recorded play's end: the hash of the level's state, beside the recording host's.
void ReportHash(engine::World& world, const Scenario& scenario, engine::Value& state) {
  // A scenario with neither recorded frame durations nor an expected hash gets no hash in its
  // dump. A mismatch is only logged as a warning and does not change the run's exit code.
  if (scenario.frameSeconds.empty() && scenario.stateHash.empty()) return;
  const std::string hash = StateHash(world);
  state["stateHash"] = hash;
  if (scenario.stateHash.empty()) {
    engine::Log::Info("state hash ", hash);
  } else if (scenario.stateHash == hash) {
    engine::Log::Info("state hash ", hash, ", the recording's");
  } else {
    engine::Log::Warning("state hash ", hash, ", not the recording's ", scenario.stateHash);
  }
}

}  // namespace

std::string DataFolderOf(const std::string& folder) { return folder.empty() ? SIDESTEP_DATA_FOLDER : folder; }

void RaiseDirection(engine::World& world, const std::string& text) {
  // Enabled swipe gestures come first, and the keyboard components hear the text only when there
  // are none. The list is complete before the first Invoke, so a handler that disables a gesture
  // changes neither who hears this direction nor the choice of path.
  std::vector<engine::SwipeGesture*> gestures;
  for (auto* gesture : world.FindComponents<engine::SwipeGesture>()) {
    if (gesture->Enabled()) gestures.push_back(gesture);
  }
  if (!gestures.empty()) {
    for (auto* gesture : gestures) gesture->swiped.Invoke(text);
    return;
  }
  bool raised = false;
  for (auto* keyboard : world.FindComponents<engine::KeyboardDirections>()) {
    if (!keyboard->Enabled()) continue;
    keyboard->pressed.Invoke(text);
    raised = true;
  }
  if (!raised) engine::Log::Warning("sidestep-sim: no active direction input for \"", text, "\"");
}

int RunScenario(const Scenario& scenario, std::ostream& out, std::ostream& err) {
  const std::string dataFolder = DataFolderOf(scenario.dataFolder);
  engine::Log::SetCapture(false);
  engine::Log::SetSink([&out](const engine::LogLine& line) { out << FormatLine(line) << "\n"; });
  UseStore(scenario.store);
  // Preferences are written before the session exists, so they are already in place when the scene
  // loads.
  StorePreferences(scenario);

  game::GameSession session({dataFolder, game::LevelCatalog::SceneFolders(dataFolder).sceneFolders});
  engine::World& world = session.GetWorld();
  world.GetRandom().Seed(scenario.seed);
  engine::SceneManager& scenes = session.GetScenes();
  engine::Input& input = world.Module<engine::Input>();
  UseScreen(scenario, input);
  if (scenario.clock) world.SetClock(*scenario.clock);
  // A recorded random state is set after the seed and replaces it.
  if (scenario.random) world.GetRandom().SetState(*scenario.random);

  // These are copies, so sorting leaves the scenario as it was. The stable sort keeps entries with
  // equal times in the order they were given.
  Pending pending{scenario.inputs, scenario.calls};
  std::stable_sort(pending.inputs.begin(), pending.inputs.end(),
                   [](auto& a, auto& b) { return a.at < b.at; });
  std::stable_sort(pending.calls.begin(), pending.calls.end(), [](auto& a, auto& b) { return a.at < b.at; });
  std::vector<engine::Key> releaseNextFrame;

  // Seconds of the run before the frame being played: the sum of the frames before it.
  double frameStart = 0;
  // Inputs land in the first frame that starts at or after their time, in the input slot.
  world.AddSystem(engine::FrameSlot::Input, [&] {
    // The sum of frame durations can fall just short of a round time. With an input at 0.5 and a
    // frame starting at 0.4999999995, the tolerance still lets the input land in that frame.
    const double due = frameStart + 1e-9;
    for (; pending.nextInput < pending.inputs.size() && pending.inputs[pending.nextInput].at <= due;
         ++pending.nextInput) {
      const TimedInput& timed = pending.inputs[pending.nextInput];
      // Keys and clicks are passed over here, but the index still moves past them; the frame loop
      // queues them from its own list.
      if (timed.kind == TimedInput::Kind::Direction) RaiseDirection(world, timed.value);
    }
    // Calls run after all the directions due in the same frame, even when a call has the earlier
    // time.
    for (; pending.nextCall < pending.calls.size() && pending.calls[pending.nextCall].at <= due;
         ++pending.nextCall) {
      Call(world, pending.calls[pending.nextCall]);
    }
  });

  if (!scenes.LoadScene(scenario.scene)) {
    err << "sidestep-sim: the scene \"" << scenario.scene << "\" did not load\n";
    engine::Log::SetSink(nullptr);
    return 1;
  }
  const uint64_t frames = FrameCount(scenario);
  // Keys and clicks go through the input queue, which the input slot of the frame applies:
  // pressed in their frame, released in the next.
  std::vector<TimedInput> queued;
  // The inputs are already sorted, so this list comes out in time order too.
  for (const TimedInput& timed : pending.inputs) {
    if (timed.kind != TimedInput::Kind::Direction) queued.push_back(timed);
  }
  size_t nextQueued = 0;
  std::vector<engine::FrameInput> recorded = scenario.frameInputs;
  std::stable_sort(recorded.begin(), recorded.end(), [](auto& a, auto& b) { return a.frame < b.frame; });
  size_t nextRecorded = 0;
  std::vector<double> snapshots = scenario.snapshots;
  std::sort(snapshots.begin(), snapshots.end());
  size_t nextSnapshot = 0;
  bool releasePointer = false;
  engine::Vector2 pointer;
  for (uint64_t frame = 1; frame <= frames; ++frame) {
    // Releases are queued before new presses, so a key pressed in two frames running goes up and
    // then down again instead of staying held.
    for (engine::Key key : releaseNextFrame) input.QueueKey(key, false);
    releaseNextFrame.clear();
    if (releasePointer) input.QueuePointer(pointer, false);
    releasePointer = false;
    // Recorded events go by frame number, counted from 1, not by time.
    for (; nextRecorded < recorded.size() && recorded[nextRecorded].frame <= frame; ++nextRecorded) {
      input.Queue(recorded[nextRecorded].event);
    }
    for (; nextQueued < queued.size() && queued[nextQueued].at <= frameStart + 1e-9; ++nextQueued) {
      const TimedInput& timed = queued[nextQueued];
      if (timed.kind == TimedInput::Kind::Click) {
        // The position is looked up before the step, so it is where the widget stood after the
        // last frame. When nothing is found, neither a press nor a release is queued.
        if (ClickPosition(world, timed.value, pointer)) {
          input.QueuePointer(pointer, true);
          releasePointer = true;
        }
        continue;
      }
      const engine::Key key = engine::KeyFromName(timed.value);
      if (key == engine::Key::None) {
        engine::Log::Warning("sidestep-sim: no key named \"", timed.value, "\"");
        continue;
      }
      input.QueueKey(key, true);
      releaseNextFrame.push_back(key);
    }
    // Frames count from 1 and the durations from 0. The index stays in range because FrameCount
    // returns the number of durations when there are any.
    const float duration = scenario.frameSeconds.empty() ? kFrameDuration : scenario.frameSeconds[frame - 1];
    world.Step(duration);
    // The sum moves on only after the step, since the input system reads it as the start of the
    // frame being played.
    frameStart += duration;
    // A snapshot is taken at the end of the first frame that ends at or after its time.
    const double frameEnd = frameStart + 1e-9;
    // Several snapshots due in one frame each write their own line with the same state; times
    // after the last frame's end write none.
    for (; nextSnapshot < snapshots.size() && snapshots[nextSnapshot] <= frameEnd; ++nextSnapshot) {
      engine::Log::Info("state ", GameStateAsValue(ReadGameState(world)).dump());
    }
  }
  // The dump shows the scene after the last step and follows the run's log lines in the output.
  engine::Value state = DumpScene(world);
  state["game"] = GameStateAsValue(ReadGameState(world));
  ReportHash(world, scenario, state);
  out << state.dump(2) << "\n";
  engine::Log::SetSink(nullptr);
  return 0;
}

}  // namespace sim

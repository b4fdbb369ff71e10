// The OpenAL backend heard through OpenAL Soft's wave-file device: the board game run headless,
// where taking a briefcase must be heard and a plain step must not, the backend's own volume,
// stop and loop handling, the fall-back to silence when no device opens, and a shipped level
// played by its scripts, whose steps, an enemy's steps, catch, fall, loss and win are in the file
// where the script has them.
// OpenAL Soft reads its configuration once per process, so every run happens in a child process
// of its own and this process reads the file the device wrote.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/audio/openal/OpenAlAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/SwipeGesture.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "game/session/GameSession.h"
#include "game/session/LevelCatalog.h"
#include "tests/fixtures/FeatureLevel.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr int kRate = 22050;  // of the device and of the blips
constexpr float kBlipSeconds = 0.2f;
constexpr float kBlipAmplitude = 0.5f;
constexpr float kBlipHertz = 440;
// Quieter than this counts as silence: well under the quietest sound a case makes.
constexpr float kSilence = 0.01f;

// The repository keeps no sound files: each board sound is a short sine blip made here.
engine::AudioClip Blip(const std::string& path, float seconds = kBlipSeconds) {
  engine::AudioClip clip{path, kRate, 1, {}};
  clip.samples.resize(static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < clip.samples.size(); ++i) {
    clip.samples[i] = kBlipAmplitude * std::sin(2 * 3.14159265f * kBlipHertz * static_cast<float>(i) / kRate);
  }
  return clip;
}

std::string Slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

uint32_t U32(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes[at + static_cast<size_t>(i)]);
  return value;
}
uint16_t U16(const std::string& bytes, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
}

// What the wave device wrote, read chunk by chunk: it writes the extensible format header, and
// fills in the RIFF and data sizes only when the device closes.
struct WaveOutput {
  uint16_t tag = 0;
  uint16_t subFormat = 0;  // the first two bytes of the extensible header's format GUID
  int channels = 0;
  int rate = 0;
  int bits = 0;
  bool sizesFilledIn = false;
  std::vector<float> samples;  // 16-bit samples in -1..1

  static WaveOutput Read(const fs::path& file) {
    const std::string bytes = Slurp(file);
    WaveOutput wave;
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return wave;
    bool sizesRight = U32(bytes, 4) == bytes.size() - 8;
    for (size_t at = 12; at + 8 <= bytes.size();) {
      const std::string id = bytes.substr(at, 4);
      const size_t size = U32(bytes, at + 4);
      const size_t body = at + 8;
      if (id == "fmt " && size >= 16 && body + size <= bytes.size()) {
        wave.tag = U16(bytes, body);
        wave.channels = U16(bytes, body + 2);
        wave.rate = static_cast<int>(U32(bytes, body + 4));
        wave.bits = U16(bytes, body + 14);
        if (size >= 26) wave.subFormat = U16(bytes, body + 24);
      }
      if (id == "data") {
        sizesRight = sizesRight && body + size == bytes.size();
        const size_t end = std::min(bytes.size(), body + size);
        for (size_t i = body; i + 1 < end; i += 2) wave.samples.push_back(static_cast<int16_t>(U16(bytes, i)) / 32768.0f);
      }
      at = body + size + (size & 1);
    }
    wave.sizesFilledIn = sizesRight;
    return wave;
  }

  float Peak() const {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
  }
  // Seconds of samples louder than silence.
  float SoundingSeconds() const {
    size_t count = 0;
    for (float s : samples) count += std::fabs(s) > kSilence ? 1 : 0;
    return static_cast<float>(count) / static_cast<float>(std::max(rate * channels, 1));
  }
  // The peak from the seconds after the first sound on; 0 when nothing sounded.
  float PeakAfterOnset(float seconds) const {
    const auto onset = std::find_if(samples.begin(), samples.end(), [](float s) { return std::fabs(s) > kSilence; });
    const auto skip = static_cast<std::ptrdiff_t>(seconds * static_cast<float>(rate * channels));
    float peak = 0;
    for (auto it = samples.end() - onset > skip ? onset + skip : samples.end(); it != samples.end(); ++it)
      peak = std::max(peak, std::fabs(*it));
    return peak;
  }
  float Seconds() const { return static_cast<float>(samples.size()) / static_cast<float>(std::max(rate * channels, 1)); }
};

// What a child process reports, line by line.
using Report = std::vector<std::string>;

using Variables = std::vector<std::pair<std::string, std::string>>;

// One run in a child process, in a folder of its own: the device's configuration, the file it
// writes, the child's report and what OpenAL Soft printed. Runs go on side by side, as each
// spends most of its time waiting for its device.
class ChildRun {
 public:
  using Body = std::function<void(Report&)>;

  explicit ChildRun(fs::path folder) : m_folder(std::move(folder)) { fs::create_directories(m_folder); }
  // A test that stopped early still waits for its child before the folder goes.
  ~ChildRun() {
    if (m_child > 0) waitpid(m_child, nullptr, 0);
  }
  ChildRun(const ChildRun&) = delete;
  ChildRun& operator=(const ChildRun&) = delete;

  fs::path WaveFile() const { return m_folder / "out.wav"; }
  // A configuration for OpenAL Soft's wave device, writing to the file when one is given.
  std::string WaveConfig(bool withFile) const {
    const fs::path config = m_folder / (withFile ? "wave.conf" : "nofile.conf");
    std::ofstream(config) << "[general]\ndrivers = wave\nchannels = mono\nsample-type = int16\nfrequency = "
                          << kRate << "\n[wave]\n" << (withFile ? "file = " + WaveFile().string() + "\n" : "");
    return config.string();
  }
  // The environment of a run on the wave device.
  Variables OnWaveDevice() const { return {{"ALSOFT_CONF", WaveConfig(true)}, {"ALSOFT_DRIVERS", ""}}; }

  // Starts the body in a child process with the variables set (an empty value unsets one).
  void Start(const Variables& variables, const Body& body) {
    std::fflush(nullptr);
    m_child = fork();
    if (m_child != 0) return;
    if (!std::freopen((m_folder / "openal.txt").c_str(), "w", stderr)) _exit(3);
    for (const auto& [name, value] : variables) {
      if (value.empty()) unsetenv(name.c_str());
      else setenv(name.c_str(), value.c_str(), 1);
    }
    Report report;
    body(report);
    std::ofstream out(m_folder / "report.txt");
    for (const std::string& line : report) out << line << '\n';
    out.close();
    _exit(out ? 0 : 4);
  }
  // Waits for the child; what its body reported, with "exit N" last.
  Report Finish() {
    int status = -1;
    if (m_child > 0) waitpid(m_child, &status, 0);
    m_child = -1;
    Report report;
    std::ifstream in(m_folder / "report.txt");
    for (std::string line; std::getline(in, line);) report.push_back(line);
    report.push_back("exit " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1));
    return report;
  }

 private:
  fs::path m_folder;
  pid_t m_child = -1;
};

class OpenAlAudioTest : public ::testing::Test {
 protected:
  // A new run in a folder of its own under the test's folder; it lives as long as the test.
  ChildRun& NewRun() {
    m_runs.push_back(std::make_unique<ChildRun>(m_folder.Path() / std::to_string(m_runs.size())));
    return *m_runs.back();
  }

 private:
  testsupport::TempFolder m_folder{"audio-openal"};
  std::vector<std::unique_ptr<ChildRun>> m_runs;
};

// Waits, in real time, until the device has written the seconds of sound past what the file
// held when the wait began: the wave device writes at the pace of a sound card.
void WaitForOutput(const fs::path& wave, float seconds) {
  std::error_code error;
  const auto start = fs::file_size(wave, error);
  const auto wanted = start + static_cast<std::uintmax_t>(seconds * kRate * 2);  // mono, 16-bit
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (fs::file_size(wave, error) < wanted && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

// Plays the board fixture with a briefcase on N02, one step in the direction, on the device;
// every board sound is a blip. Reports which backend played, the log of setting it up, whether the
// step was made, and with the silent backend the sounds it was asked for.
void PlayBoard(const std::string& direction, const fs::path& wave, Report& report,
               const std::string& deviceName = "") {
  fixtures::FeatureLevel level([](fixtures::FeatureBuilder& features) {
    game::Board& board = features.Board();
    board.caseNodeTwo = features.Node("N02");
    board.myCaseTwo = &features.AddModel("CaseTwo").GetObject();
  });
  engine::Audio& audio = level.World().Module<engine::Audio>();
  for (const char* clip : fixtures::kBoardClips) audio.Clips().Put(Blip(clip));
  engine::Log::Clear();  // the report holds the audio set-up's lines, not the level's own
  const bool heard = engine::OpenAlAudioBackend::Install(level.World(), {deviceName});
  report.push_back(heard ? "backend openal" : "backend silent");
  for (const std::string& line : engine::Log::Texts()) report.push_back("log " + line);
  level.Level().Start();
  report.push_back(level.Level().Play(direction) ? "step made" : "no step");
  level.Level().Host().RunSeconds(1);
  if (heard) WaitForOutput(wave, kBlipSeconds + 0.3f);
  if (!heard) {
    for (const engine::PlayedSound& sound : audio.Silent()->Played()) report.push_back("played " + sound.clip);
  }
  audio.SetBackend(std::make_unique<engine::SilentAudioBackend>());  // closes the device
}

TEST_F(OpenAlAudioTest, TakingABriefcaseIsHeardAndAPlainStepIsNot) {
  struct Case {
    const char* direction;
    bool heard;
    ChildRun* run = nullptr;
  };
  Case cases[] = {{"Up", true}, {"Right", false}};
  for (Case& c : cases) {
    c.run = &NewRun();
    const fs::path wave = c.run->WaveFile();
    const std::string direction = c.direction;
    c.run->Start(c.run->OnWaveDevice(), [wave, direction](Report& out) { PlayBoard(direction, wave, out); });
  }
  for (Case& c : cases) {
    SCOPED_TRACE(c.direction);
    ASSERT_THAT(c.run->Finish(), ElementsAre("backend openal", "step made", "exit 0"));
    const WaveOutput wave = WaveOutput::Read(c.run->WaveFile());
    EXPECT_EQ(wave.tag, 0xFFFE);
    EXPECT_EQ(wave.subFormat, 1) << "PCM";
    EXPECT_EQ(wave.bits, 16);
    EXPECT_EQ(wave.channels, 1);
    EXPECT_EQ(wave.rate, kRate);
    EXPECT_TRUE(wave.sizesFilledIn) << "the device was closed";
    EXPECT_GT(wave.Seconds(), kBlipSeconds + 0.3f);
    if (c.heard) {
      EXPECT_NEAR(wave.Peak(), kBlipAmplitude, 0.05f);
      // A sine is above the silence level for nearly all of its length.
      EXPECT_NEAR(wave.SoundingSeconds(), kBlipSeconds, 0.03f);
    } else {
      EXPECT_LT(wave.Peak(), kSilence) << "the device dithers, so silence is a bit or two of noise";
    }
  }
}

TEST_F(OpenAlAudioTest, WithoutADeviceTheGamePlaysOnInSilenceAfterOneLogLine) {
  struct Case {
    const char* label;
    std::function<Variables(const ChildRun&)> variables;
    std::string deviceName;
    std::string line;
    ChildRun* run = nullptr;
  };
  const std::string noDefault = "log Cannot open the default audio device; the game plays without sound";
  Case cases[] = {
      {"no such driver", [](const ChildRun&) { return Variables{{"ALSOFT_CONF", ""}, {"ALSOFT_DRIVERS", "nosuchdriver"}}; },
       "", noDefault},
      {"wave device without a file",
       [](const ChildRun& run) { return Variables{{"ALSOFT_CONF", run.WaveConfig(false)}, {"ALSOFT_DRIVERS", ""}}; },
       "", noDefault},
      {"no such device", [](const ChildRun&) { return Variables{{"ALSOFT_CONF", ""}, {"ALSOFT_DRIVERS", "null"}}; },
       "No Such Device", "log Cannot open audio device \"No Such Device\"; the game plays without sound"},
  };
  for (Case& c : cases) {
    c.run = &NewRun();
    const fs::path wave = c.run->WaveFile();
    const std::string deviceName = c.deviceName;
    c.run->Start(c.variables(*c.run), [wave, deviceName](Report& out) { PlayBoard("Up", wave, out, deviceName); });
  }
  for (Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_THAT(c.run->Finish(), ElementsAre("backend silent", c.line, "step made", "played sounds/pickup.wav", "exit 0"));
  }
}

// Waits for the seconds of output of the run's device.
using Wait = std::function<void(float)>;
using Script = std::function<void(engine::World&, engine::AudioSource&, const Wait&)>;

// A bare world with one source on the wave device, driven by the script; reports the backend
// and the lines logged.
void PlayOnSource(const Script& script, const fs::path& wave, Report& report) {
  engine::RegisterAudioTypes(engine::TypeRegistry::Instance());
  engine::Log::Clear();
  engine::World world;
  engine::Audio& audio = world.Module<engine::Audio>();
  audio.Clips().SetFolder(wave.parent_path());
  audio.Clips().Put(Blip("blip.wav"));
  audio.Clips().Put(Blip("half.wav", 0.5f));
  audio.Clips().Put(Blip("long.wav", 1.3f));
  // Three channels, the blip on the first alone.
  const engine::AudioClip mono = Blip("three.wav");
  engine::AudioClip three{"three.wav", kRate, 3, std::vector<float>(mono.samples.size() * 3, 0.0f)};
  for (size_t i = 0; i < mono.samples.size(); ++i) three.samples[i * 3] = mono.samples[i];
  audio.Clips().Put(std::move(three));
  auto* source = world.CreateObject("Speaker").AddComponent<engine::AudioSource>();
  report.push_back(engine::OpenAlAudioBackend::Install(world) ? "backend openal" : "backend silent");
  script(world, *source, [&wave](float seconds) { WaitForOutput(wave, seconds); });
  audio.SetBackend(std::make_unique<engine::SilentAudioBackend>());  // closes the device
  for (const std::string& line : engine::Log::Texts()) report.push_back("log " + line);
}

TEST_F(OpenAlAudioTest, VolumesStopRestartPauseLoopAndUnloadAreHeard) {
  using engine::AudioSource;
  using engine::World;
  struct Case {
    const char* label;
    Script script;
    float peak;
    float soundingSeconds;  // how long the output is louder than silence
    float latePeak;         // the peak from a second after the sound began
    std::vector<std::string> log = {};
    ChildRun* run = nullptr;
  };
  Case cases[] = {
      {"one-shot at half volume",
       [](World&, AudioSource& source, const Wait& wait) {
         source.SetVolume(0.5f);
         source.PlayOneShot({"blip.wav"});
         wait(0.5f);
       },
       0.25f, kBlipSeconds, 0},
      {"one-shot scaled, then the source's volume lowered",
       [](World&, AudioSource& source, const Wait& wait) {
         source.PlayOneShot({"long.wav"}, 0.8f);
         wait(0.3f);
         source.SetVolume(0.25f);
         wait(1.2f);
       },
       0.4f, 1.3f, 0.1f},
      {"master volume",
       [](World& world, AudioSource& source, const Wait& wait) {
         world.Module<engine::Audio>().SetMasterVolume(0.4f);
         source.SetClip({"blip.wav"});
         source.Play();
         wait(0.5f);
       },
       0.2f, kBlipSeconds, 0},
      {"stop silences a looping clip",
       [](World&, AudioSource& source, const Wait& wait) {
         source.SetClip({"blip.wav"});
         source.SetLoop(true);
         source.Play();
         wait(0.6f);
         source.Stop();
         wait(0.4f);
       },
       0.5f, 0.6f, 0},
      {"a restart plays the clip from its start again",
       [](World&, AudioSource& source, const Wait& wait) {
         source.SetClip({"half.wav"});
         source.Play();
         wait(0.3f);
         source.Play();
         wait(0.8f);
       },
       0.5f, 0.8f, 0},
      {"a pause holds the sound until it goes on",
       [](World&, AudioSource& source, const Wait& wait) {
         source.SetClip({"long.wav"});
         source.SetLoop(true);
         source.Play();
         wait(0.3f);
         source.Pause();
         wait(0.8f);
         source.UnPause();
         wait(0.3f);
         source.Stop();
         wait(0.2f);
       },
       0.5f, 0.6f, 0.5f},
      {"a clip put in place of the playing one silences it",
       [](World& world, AudioSource& source, const Wait& wait) {
         source.SetClip({"long.wav"});
         source.Play();
         wait(0.3f);
         world.Module<engine::Audio>().Clips().Put(Blip("long.wav", 0.1f));
         wait(1.2f);
       },
       0.5f, 0.3f, 0},
      {"a destroyed source falls silent",
       [](World& world, AudioSource& source, const Wait& wait) {
         source.SetClip({"long.wav"});
         source.SetLoop(true);
         source.Play();
         wait(0.3f);
         world.Destroy(source.GetObject());
         world.Step(1.0f / 60);
         wait(1.2f);
       },
       0.5f, 0.3f, 0},
      {"a clip that cannot be read is silence",
       [](World&, AudioSource& source, const Wait& wait) {
         source.SetClip({"missing.wav"});
         source.Play();
         source.PlayOneShot({"missing.wav"});
         wait(0.3f);
       },
       0, 0, 0, {"log Cannot load audio clip \"missing.wav\": no such file; it plays as silence"}},
      {"more than two channels are mixed down to mono",
       [](World&, AudioSource& source, const Wait& wait) {
         source.PlayOneShot({"three.wav"});
         wait(0.5f);
       },
       kBlipAmplitude / 3, kBlipSeconds, 0,
       {"log Audio clip \"three.wav\" has 3 channels; it plays mixed down to mono"}},
      {"a loop goes on past its clip's end",
       [](World&, AudioSource& source, const Wait& wait) {
         source.SetClip({"blip.wav"});
         source.SetLoop(true);
         source.Play();
         wait(1.3f);
       },
       0.5f, 1.3f, 0.5f},
  };
  for (Case& c : cases) {
    c.run = &NewRun();
    const fs::path wave = c.run->WaveFile();
    const Script script = c.script;
    c.run->Start(c.run->OnWaveDevice(), [script, wave](Report& out) { PlayOnSource(script, wave, out); });
  }
  for (Case& c : cases) {
    SCOPED_TRACE(c.label);
    Report expected = {"backend openal"};
    expected.insert(expected.end(), c.log.begin(), c.log.end());
    expected.push_back("exit 0");
    ASSERT_THAT(c.run->Finish(), ElementsAreArray(expected));
    const WaveOutput output = WaveOutput::Read(c.run->WaveFile());
    ASSERT_TRUE(output.sizesFilledIn);
    EXPECT_NEAR(output.Peak(), c.peak, 0.05f);
    // The device writes at its own pace, so the times a script waits for are met within a period or so.
    EXPECT_NEAR(output.SoundingSeconds(), c.soundingSeconds, 0.15f);
    EXPECT_NEAR(output.PeakAfterOnset(1), c.latePeak, 0.03f);
  }
}

}  // namespace

namespace {

constexpr float kLevelFrame = 1.0f / 60.0f;

struct HeardAt {
  std::string clip;
  float seconds = 0;
};

// A shipped level played by its script in a game session, frame by frame; with `paced` each frame
// waits for the wall clock, as the wave device writes in real time. The music is muted in the
// store so that only the effects are in the file. Gives when each listed clip started.
std::vector<HeardAt> PlayScript(const std::string& script, bool paced, bool onDevice) {
  engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>());
  engine::Preferences::Store().SetFloat("mySoundMusic", 0);
  std::ifstream in(std::string(SIDESTEP_DATA_FOLDER) + "/levels/" + script + ".json");
  const nlohmann::json scenario = nlohmann::json::parse(in);
  game::GameSession session(
      {SIDESTEP_DATA_FOLDER, game::LevelCatalog::SceneFolders(SIDESTEP_DATA_FOLDER).sceneFolders});
  engine::World& world = session.GetWorld();
  if (onDevice) engine::OpenAlAudioBackend::Install(world);
  auto* recorder = new engine::SilentAudioBackend;
  if (!onDevice) world.Module<engine::Audio>().SetBackend(std::unique_ptr<engine::SilentAudioBackend>(recorder));
  session.LoadLevel(scenario["scene"].get<std::string>());
  const auto start = std::chrono::steady_clock::now();
  const int frames = static_cast<int>(scenario["seconds"].get<double>() / kLevelFrame);
  size_t next = 0;
  for (int frame = 0; frame < frames; ++frame) {
    const double now = frame * static_cast<double>(kLevelFrame);
    const auto& inputs = scenario["inputs"];
    if (next < inputs.size() && inputs[next]["at"].get<double>() <= now) {
      world.FindComponent<engine::SwipeGesture>()->swiped.Invoke(inputs[next]["direction"].get<std::string>());
      ++next;
    }
    session.Step(kLevelFrame);
    if (paced) std::this_thread::sleep_until(start + std::chrono::microseconds(static_cast<long>((now + kLevelFrame) * 1e6)));
  }
  std::vector<HeardAt> heard;
  if (!onDevice) {
    for (const engine::PlayedSound& sound : recorder->Played()) {
      heard.push_back({sound.clip, static_cast<float>(sound.frame) * kLevelFrame});
    }
  }
  world.Module<engine::Audio>().SetBackend(std::make_unique<engine::SilentAudioBackend>());  // closes the device
  return heard;
}

// The loudest sample in the seconds from..to of the file.
float PeakBetween(const WaveOutput& wave, float from, float to) {
  const auto first = static_cast<size_t>(std::max(0.0f, from) * static_cast<float>(wave.rate));
  const auto last = std::min(wave.samples.size(), static_cast<size_t>(to * static_cast<float>(wave.rate)));
  float peak = 0;
  for (size_t i = first; i < last; ++i) peak = std::max(peak, std::fabs(wave.samples[i]));
  return peak;
}

TEST_F(OpenAlAudioTest, ShippedLevelsScriptedRunsLeaveTheirSoundsInTheFileAtTheirTimes) {
  struct Case {
    const char* script;
    std::vector<std::string> clips;  // each heard at every time it started
    ChildRun* run = nullptr;
  };
  Case cases[] = {{"1_1.win", {"sounds/step", "sounds/win"}}, {"1_2.lose", {"sounds/step", "sounds/enemy-step", "sounds/catch", "sounds/death", "sounds/lose"}}};
  for (Case& c : cases) {
    c.run = &NewRun();
    const std::string script = c.script;
    c.run->Start(c.run->OnWaveDevice(), [script](Report& out) {
      PlayScript(script, true, true);
      out.push_back("played");
    });
  }
  for (Case& c : cases) {
    SCOPED_TRACE(c.script);
    // Where the script has them: the same run, told to the silent backend.
    const std::vector<HeardAt> expected = PlayScript(c.script, false, false);
    ASSERT_THAT(c.run->Finish(), ElementsAre("played", "exit 0"));
    const WaveOutput wave = WaveOutput::Read(c.run->WaveFile());
    ASSERT_GT(wave.rate, 0);
    // Nothing plays before the first move: the muted music leaves the file silent there.
    EXPECT_LT(PeakBetween(wave, 0.2f, 1.4f), kSilence);
    for (const std::string& clip : c.clips) {
      int times = 0;
      for (const HeardAt& at : expected) {
        if (at.clip != clip) continue;
        ++times;
        // A tenth of a second either side of its start, for the device's own clock and buffering.
        EXPECT_GT(PeakBetween(wave, at.seconds - 0.1f, at.seconds + 0.15f), 0.05f) << clip << " at " << at.seconds;
      }
      EXPECT_GT(times, 0) << clip << " is in the script";
    }
    // And the file is silent wherever no sound of any kind started in the second before.
    int loudWhereNothingStarted = 0;
    for (float t = 0; t + 0.1f < wave.Seconds(); t += 0.1f) {
      const bool started = std::any_of(expected.begin(), expected.end(), [t](const HeardAt& at) {
        return at.seconds > t - 1.2f && at.seconds < t + 0.25f;
      });
      if (!started && PeakBetween(wave, t, t + 0.1f) >= kSilence) {
        ++loudWhereNothingStarted;
        ADD_FAILURE() << "sound at " << t << " s, peak " << PeakBetween(wave, t, t + 0.1f);
      }
    }
    EXPECT_EQ(loudWhereNothingStarted, 0);
  }
}

}  // namespace

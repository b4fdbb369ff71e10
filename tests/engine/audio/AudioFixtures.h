// Helpers for the audio tests: a world with the audio types registered, clips made in memory,
// tiny WAVE files written byte by byte, a private temporary folder and a mock backend.
#pragma once

#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/HeadlessHost.h"

namespace audiotest {

// A fresh folder for one test, removed at its end.
class TempFolder : public testsupport::TempFolder {
 public:
  TempFolder() : testsupport::TempFolder("audio") {}
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(Path() / name, std::ios::binary) << bytes;
  }
};

// Builds a RIFF file chunk by chunk, little-endian, each chunk padded to an even length.
class WaveBytes {
 public:
  WaveBytes& Chunk(const std::string& id, const std::string& body, int declaredSize = -1) {
    m_body += id;
    U32(m_body, declaredSize >= 0 ? static_cast<uint32_t>(declaredSize) : static_cast<uint32_t>(body.size()));
    m_body += body;
    if (body.size() % 2 == 1) m_body += '\0';
    return *this;
  }
  // A format chunk: tag 1 PCM, 3 float, 0xFFFE extensible (then subTag names the real format).
  WaveBytes& Format(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits, uint16_t subTag = 0) {
    std::string body;
    U16(body, tag);
    U16(body, channels);
    U32(body, rate);
    U32(body, rate * channels * bits / 8);
    U16(body, static_cast<uint16_t>(channels * bits / 8));
    U16(body, bits);
    if (tag == 0xFFFE) {
      U16(body, 22);  // extra bytes
      U16(body, bits);
      U32(body, 0);  // channel mask
      U16(body, subTag);
      body += std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    }
    return Chunk("fmt ", body);
  }
  WaveBytes& Pcm16(const std::vector<int16_t>& samples) {
    std::string body;
    for (int16_t s : samples) U16(body, static_cast<uint16_t>(s));
    return Chunk("data", body);
  }
  WaveBytes& Float32(const std::vector<float>& samples) {
    std::string body;
    for (float s : samples) {
      uint32_t bits = 0;
      std::memcpy(&bits, &s, 4);
      U32(body, bits);
    }
    return Chunk("data", body);
  }
  std::string File() const {
    std::string file = "RIFF";
    U32(file, static_cast<uint32_t>(4 + m_body.size()));
    return file + "WAVE" + m_body;
  }

 private:
  static void U16(std::string& out, uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
  }
  static void U32(std::string& out, uint32_t v) {
    U16(out, static_cast<uint16_t>(v & 0xFFFF));
    U16(out, static_cast<uint16_t>(v >> 16));
  }
  std::string m_body;
};

class MockAudioBackend : public engine::AudioBackend {
 public:
  using Source = const engine::AudioSource&;
  using Clip = const engine::AudioClip&;
  MOCK_METHOD(void, Start, (Source, Clip, float, bool), (override));
  MOCK_METHOD(void, StartOneShot, (Source, Clip, float, float), (override));
  MOCK_METHOD(void, Stop, (Source), (override));
  MOCK_METHOD(void, Pause, (Source), (override));
  MOCK_METHOD(void, Resume, (Source), (override));
  MOCK_METHOD(void, SetVolume, (Source, float), (override));
  MOCK_METHOD(void, SetLoop, (Source, bool), (override));
  MOCK_METHOD(void, Forget, (Source), (override));
  MOCK_METHOD(void, Unload, (Clip), (override));
  MOCK_METHOD(void, SetMasterVolume, (float), (override));
  MOCK_METHOD(void, SetListener, (const engine::Vector3&, const engine::Quaternion&), (override));
};

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::RegisterAudioTypes(engine::TypeRegistry::Instance());
    engine::Log::Clear();
  }

  // A silent clip of the given length kept in memory under the path (100 frames a second).
  void PutClip(const std::string& path, float seconds) {
    engine::AudioClip clip;
    clip.path = path;
    clip.sampleRate = 100;
    clip.channels = 1;
    clip.samples.assign(static_cast<size_t>(seconds * 100 + 0.5f), 0.0f);
    audio().Clips().Put(std::move(clip));
  }

  // An active source on a new root object, playing nothing yet.
  engine::AudioSource& Source(const std::string& objectName, const std::string& clip = "") {
    engine::Object& object = world.CreateObject(objectName);
    auto* source = object.AddComponent<engine::AudioSource>();
    if (!clip.empty()) source->SetClip({clip});
    return *source;
  }

  engine::Audio& audio() { return world.Module<engine::Audio>(); }
  const std::vector<engine::PlayedSound>& Played() { return audio().Silent()->Played(); }

  engine::World world;
  engine::HeadlessHost host{world};
};

}  // namespace audiotest

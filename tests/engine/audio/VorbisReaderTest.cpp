// Ogg Vorbis decoding of files encoded here with libvorbisenc, and the clip cache reading them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <vorbis/vorbisenc.h>

#include <cmath>

#include "AudioFixtures.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/VorbisReader.h"
#include "engine/math/MathUtil.h"

namespace audiotest {
namespace {

using engine::AudioClip;
using engine::VorbisReader;

// Encodes tones to Ogg Vorbis in memory with libvorbis and checks what the decoder gives back.
// EncodeVorbis makes the bytes; the tests pass them to VorbisReader::Decode, whole or cut short,
// or write them to a temporary folder for AudioClips to load. The codec is lossy, so samples are
// compared by RMS difference, while channels and length must match exactly.
constexpr int kRate = 22050;
using engine::kPi;

// An Ogg Vorbis file of the interleaved samples, as an encoder writes one to disk.
std::string EncodeVorbis(const std::vector<float>& samples, int channels, int rate) {
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, channels, rate, 0.6f) != 0) return "";
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);

  std::string file;
  ogg_page page;
  // A page only points into the stream's own storage, which later calls reuse, so its bytes are
  // copied at once.
  auto append = [&file](const ogg_page& p) {
    file.append(reinterpret_cast<const char*>(p.header), static_cast<size_t>(p.header_len));
    file.append(reinterpret_cast<const char*>(p.body), static_cast<size_t>(p.body_len));
  };
  ogg_packet headers[3];
  vorbis_analysis_headerout(&dsp, &comment, &headers[0], &headers[1], &headers[2]);
  // The flush after this loop writes the headers out even though they fill no page, so the audio
  // starts on a fresh page, as Ogg Vorbis requires.
  for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
  while (ogg_stream_flush(&stream, &page) != 0) append(page);

  const int frames = static_cast<int>(samples.size()) / channels;
  // The encoder takes one array per channel, so the samples are taken apart: in stereo, frame 3 of
  // channel 1 comes from samples[7].
  float** buffer = vorbis_analysis_buffer(&dsp, frames);
  for (int frame = 0; frame < frames; ++frame) {
    for (int channel = 0; channel < channels; ++channel)
      buffer[channel][frame] = samples[static_cast<size_t>(frame * channels + channel)];
  }
  vorbis_analysis_wrote(&dsp, frames);
  // Without this the encoder would hold back its last block, and the final page would not carry
  // the true length that the decode test checks.
  vorbis_analysis_wrote(&dsp, 0);  // the end of the stream
  ogg_packet packet;
  while (vorbis_analysis_blockout(&dsp, &block) == 1) {
    vorbis_analysis(&block, nullptr);
    vorbis_bitrate_addblock(&block);
    while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
      ogg_stream_packetin(&stream, &packet);
      while (ogg_stream_pageout(&stream, &page) != 0) append(page);
    }
  }
  while (ogg_stream_flush(&stream, &page) != 0) append(page);

  // The block goes before the DSP state it was made from, and info last, since the others refer to
  // it.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return file;
}

// Half a second of a 440 Hz tone on the left and a quieter 660 Hz tone on the right.
std::vector<float> TwoTones() {
  std::vector<float> samples;
  for (int i = 0; i < kRate / 2; ++i) {
    const float t = static_cast<float>(i) / kRate;
    samples.push_back(0.5f * std::sin(2 * kPi * 440 * t));
    samples.push_back(0.25f * std::sin(2 * kPi * 660 * t));
  }
  return samples;
}

// Reads b at each index of a, so b must be at least as long; an empty a would give NaN.
float RmsDifference(const std::vector<float>& a, const std::vector<float>& b) {
  double sum = 0;
  for (size_t i = 0; i < a.size(); ++i) sum += (a[i] - b[i]) * (a[i] - b[i]);
  return static_cast<float>(std::sqrt(sum / static_cast<double>(a.size())));
}

TEST(VorbisReaderTest, AnEncodedStreamDecodesToItsChannelsRateLengthAndSound) {
  const std::vector<float> tones = TwoTones();
  const std::string file = EncodeVorbis(tones, 2, kRate);
  ASSERT_FALSE(file.empty());
  AudioClip clip;
  std::string error;
  ASSERT_TRUE(VorbisReader::Decode(file, clip, error)) << error;
  EXPECT_EQ(clip.channels, 2);
  EXPECT_EQ(clip.sampleRate, kRate);
  ASSERT_EQ(clip.samples.size(), tones.size()) << "the stream ends at its last sample, not at a block's end";
  // Lossy, but close: far closer than the tones are to each other or to silence.
  EXPECT_LT(RmsDifference(clip.samples, tones), 0.02f);
  // Exchanged channels must be far off: tones of 0.5 and 0.25 differ by about sqrt(0.125 + 0.031)
  // = 0.40 RMS, well above the 0.2 asked for.
  std::vector<float> swapped(tones.size());
  for (size_t i = 0; i + 1 < tones.size(); i += 2) {
    swapped[i] = tones[i + 1];
    swapped[i + 1] = tones[i];
  }
  EXPECT_GT(RmsDifference(clip.samples, swapped), 0.2f);
}

TEST(VorbisReaderTest, BytesThatAreNoVorbisStreamAreRefused) {
  const std::string file = EncodeVorbis(TwoTones(), 2, kRate);
  struct Case {
    const char* name;
    std::string bytes;
  };
  // An Ogg page header with one segment takes 28 bytes, so 40 bytes end 12 bytes into the 30-byte
  // identification packet. The junk needs its length given, as it holds a zero byte.
  const Case cases[] = {
      {"an Ogg page header and junk", std::string("OggS\x00\x02 rest of an Ogg page", 26)},
      {"the identification header cut short", file.substr(0, 40)},
      {"empty", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AudioClip clip;
    std::string error;
    EXPECT_FALSE(VorbisReader::Decode(c.bytes, clip, error));
    EXPECT_THAT(error, testing::StartsWith("it is not an Ogg Vorbis stream (stb_vorbis error "));
  }
}

TEST_F(AudioTest, OggClipsAreReadFromTheDataFolder) {
  TempFolder folder;
  std::vector<float> tone(kRate / 4);
  for (size_t i = 0; i < tone.size(); ++i) tone[i] = 0.5f * std::sin(2 * kPi * 440 * static_cast<float>(i) / kRate);
  folder.Write("theme.ogg", EncodeVorbis(tone, 1, kRate));
  engine::AudioClips clips;
  clips.SetFolder(folder.Path());
  const AudioClip& theme = clips.Load({"theme.ogg"});
  EXPECT_EQ(theme.path, "theme.ogg");
  EXPECT_EQ(theme.channels, 1);
  EXPECT_EQ(theme.FrameCount(), tone.size());
  EXPECT_THAT(engine::Log::Texts(), testing::IsEmpty());
}

}  // namespace
}  // namespace audiotest

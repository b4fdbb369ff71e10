// Decoding with libavformat/libavcodec, pictures through libswscale, sound through libswresample
// into one OpenAL buffer.
#include "engine/video/ffmpeg/FfmpegVideoBackend.h"

#include <AL/al.h>
#include <AL/alc.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/World.h"
#include "engine/video/Video.h"

namespace engine {
namespace {

// The video's sound, decoded whole, as one OpenAL source over one buffer.
class VideoSound {
 public:
  VideoSound(const std::vector<std::int16_t>& samples, int channels, int rate) {
    // The game's audio context is current when it has one; without it the video is silent.
    if (samples.empty() || alcGetCurrentContext() == nullptr) return;
    alGenBuffers(1, &m_buffer);
    // OpenAL copies the samples, so the vector may go once the constructor returns. The size is in
    // bytes: 48000 stereo frames are 96000 samples, or 192000 bytes.
    alBufferData(m_buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), rate);
    alGenSources(1, &m_source);
    alSourcei(m_source, AL_BUFFER, static_cast<ALint>(m_buffer));
    // Heard where the listener is, wherever the camera looks.
    alSourcei(m_source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(m_source, AL_POSITION, 0, 0, 0);
  }
  ~VideoSound() {
    if (m_source == 0 || alcGetCurrentContext() == nullptr) return;
    alSourceStop(m_source);
    // The source goes first, since OpenAL refuses to delete a buffer that is still attached to
    // one.
    alDeleteSources(1, &m_source);
    alDeleteBuffers(1, &m_buffer);
  }
  VideoSound(const VideoSound&) = delete;
  VideoSound& operator=(const VideoSound&) = delete;

  void Start() {
    if (m_source == 0) return;
    // A source that is only paused would play on from where it stood, so it is taken back to its
    // first sample.
    alSourceStop(m_source);
    alSourceRewind(m_source);
    alSourcePlay(m_source);
  }
  void Stop() {
    if (m_source != 0) alSourceStop(m_source);
  }
  void Pause() {
    if (m_source != 0) alSourcePause(m_source);
  }
  void Resume() {
    if (m_source != 0) alSourcePlay(m_source);
  }
  void SetVolume(float volume) {
    if (m_source != 0) alSourcef(m_source, AL_GAIN, volume);
  }

 private:
  ALuint m_buffer = 0;
  // Stays 0 when the constructor had nothing to play or no context; the methods test it and then
  // do nothing.
  ALuint m_source = 0;
};

// One open file with its picture decoder and its sound. Open decodes the sound through the same
// file position, m_frame and m_packet that the pictures use afterwards. From then on m_frame holds
// at most one decoded picture that is waiting for its time.
class FfmpegVideoStream : public VideoStream {
 public:
  // Also clears up after an Open that stopped halfway: these FFmpeg calls accept pointers that are
  // still null.
  ~FfmpegVideoStream() override {
    sws_freeContext(m_scale);
    av_frame_free(&m_frame);
    av_frame_free(&m_rgba);
    av_packet_free(&m_packet);
    avcodec_free_context(&m_decoder);
    avformat_close_input(&m_format);
  }

  bool Open(const std::string& path, std::string& error) {
    if (avformat_open_input(&m_format, path.c_str(), nullptr, nullptr) < 0) {
      error = "no such file, or not a video";
      return false;
    }
    if (avformat_find_stream_info(m_format, nullptr) < 0) {
      error = "its streams cannot be read";
      return false;
    }
    const AVCodec* codec = nullptr;
    m_videoStream = av_find_best_stream(m_format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (m_videoStream < 0 || codec == nullptr) {
      error = "it has no picture track";
      return false;
    }
    m_decoder = OpenDecoder(codec, m_format->streams[m_videoStream]->codecpar);
    m_frame = av_frame_alloc();
    m_packet = av_packet_alloc();
    if (m_decoder == nullptr || m_frame == nullptr || m_packet == nullptr) {
      error = "its picture track cannot be decoded";
      return false;
    }
    m_timeBase = av_q2d(m_format->streams[m_videoStream]->time_base);
    // The container's duration counts microseconds: 12500000 gives 12.5 seconds. A missing one
    // becomes 0 and is refused below.
    m_length = m_format->duration > 0 ? static_cast<double>(m_format->duration) / AV_TIME_BASE : 0.0;
    DecodeSound();
    // Reading the sound has left the file at its end, so the pictures need it taken back.
    Rewind();
    // HasEnded does not hold for a length of 0, so a video without one would never reach its end.
    return m_length > 0 || Fail(error, "its length is unknown");
  }

  double Length() const override { return m_length; }
  void Start() override {
    Rewind();
    if (m_sound) m_sound->Start();
  }
  void Stop() override {
    if (m_sound) m_sound->Stop();
  }
  void Pause() override {
    if (m_sound) m_sound->Pause();
  }
  void Resume() override {
    if (m_sound) m_sound->Resume();
  }
  void SetVolume(float volume) override {
    if (m_sound) m_sound->SetVolume(volume);
  }

  // With pictures due at 0, 0.04 and 0.08 and none shown yet, a call for 0.05 converts the first
  // two in turn and keeps the third pending for a later call. When the track runs out, the last
  // picture stays. An earlier time does not bring back an older picture; only Start rewinds.
  void Advance(double time, VideoPicture& picture) override {
    // Every picture due by now is decoded; the last of them is shown.
    while (true) {
      if (!m_pending && !DecodePicture()) return;
      if (m_pendingTime > time) return;
      ShowPicture(picture);
      m_pending = false;
    }
  }

 private:
  static bool Fail(std::string& error, const char* reason) {
    error = reason;
    return false;
  }

  // Serves both the picture and the sound track. The caller owns the decoder it gets; on failure
  // the half-made one is freed and null returned.
  static AVCodecContext* OpenDecoder(const AVCodec* codec, const AVCodecParameters* parameters) {
    AVCodecContext* decoder = avcodec_alloc_context3(codec);
    if (decoder == nullptr) return nullptr;
    if (avcodec_parameters_to_context(decoder, parameters) < 0 ||
        avcodec_open2(decoder, codec, nullptr) < 0) {
      avcodec_free_context(&decoder);
      return nullptr;
    }
    return decoder;
  }

  void Rewind() {
    av_seek_frame(m_format, m_videoStream, 0, AVSEEK_FLAG_BACKWARD);
    // The decoder may still hold pictures from the old position, and once drained it takes no more
    // packets until it is flushed.
    avcodec_flush_buffers(m_decoder);
    m_pending = false;
    m_flushed = false;
  }

  // The next picture into m_frame; false at the end of the track.
  bool DecodePicture() {
    while (true) {
      // Asked before anything is sent, because the decoder may already hold a finished picture.
      // EAGAIN means it needs another packet; any other failure ends the track.
      const int received = avcodec_receive_frame(m_decoder, m_frame);
      if (received == 0) {
        const std::int64_t stamp = m_frame->best_effort_timestamp;
        // Stamps count in the stream's time base: 512 at 1/12800 is 0.04 seconds. A picture
        // without a stamp takes the time of the one before it.
        m_pendingTime = stamp == AV_NOPTS_VALUE ? m_pendingTime : static_cast<double>(stamp) * m_timeBase;
        m_pending = true;
        return true;
      }
      if (received != AVERROR(EAGAIN) || m_flushed) return false;
      if (av_read_frame(m_format, m_packet) < 0) {
        avcodec_send_packet(m_decoder, nullptr);  // drains the pictures the decoder still holds
        m_flushed = true;
        continue;
      }
      if (m_packet->stream_index == m_videoStream) avcodec_send_packet(m_decoder, m_packet);
      // Each packet read is released, whichever stream it belongs to, before the next read reuses
      // m_packet.
      av_packet_unref(m_packet);
    }
  }

  void ShowPicture(VideoPicture& picture) {
    const int width = m_frame->width;
    const int height = m_frame->height;
    // The same scaler is handed back while size and format stay as they were; a change gets a new
    // one.
    m_scale = sws_getCachedContext(m_scale, width, height, static_cast<AVPixelFormat>(m_frame->format), width,
                                   height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    // On failure the picture and its version stay untouched, so the last one shown remains.
    if (m_scale == nullptr || !MakeRgba(width, height)) return;
    // The scaler's vector code writes past a row's end: it fills the padded frame, whose rows are
    // then copied out tight.
    sws_scale(m_scale, m_frame->data, m_frame->linesize, 0, height, m_rgba->data, m_rgba->linesize);
    const auto rowBytes = static_cast<std::size_t>(width) * 4;
    picture.width = width;
    picture.height = height;
    picture.pixels.resize(rowBytes * static_cast<std::size_t>(height));
    for (int row = 0; row < height; ++row) {
      // Source rows are padded and target rows are not: at a width of 500 a row holds 2000 bytes
      // but may take up 2048 in the frame.
      std::memcpy(picture.pixels.data() + rowBytes * static_cast<std::size_t>(row),
                  m_rgba->data[0] + static_cast<std::ptrdiff_t>(row) * m_rgba->linesize[0], rowBytes);
    }
    ++picture.version;
  }

  // One output frame serves as long as the picture size holds; another size replaces it.
  bool MakeRgba(int width, int height) {
    if (m_rgba != nullptr && m_rgba->width == width && m_rgba->height == height) return true;
    av_frame_free(&m_rgba);
    m_rgba = av_frame_alloc();
    if (m_rgba == nullptr) return false;
    m_rgba->format = AV_PIX_FMT_RGBA;
    m_rgba->width = width;
    m_rgba->height = height;
    return av_frame_get_buffer(m_rgba, 64) == 0;
  }

  // Reads the whole sound track into 16-bit samples (at most two channels) for one OpenAL buffer.
  void DecodeSound() {
    const AVCodec* codec = nullptr;
    const int stream = av_find_best_stream(m_format, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    // A video without a usable sound track still opens: m_sound stays empty and the calls on it
    // are skipped.
    if (stream < 0 || codec == nullptr) return;
    AVCodecContext* decoder = OpenDecoder(codec, m_format->streams[stream]->codecpar);
    if (decoder == nullptr) return;
    // The buffer is filled as mono or stereo, so six channels are mixed down to two while one
    // stays one.
    const int channels = std::min(decoder->ch_layout.nb_channels, 2);
    AVChannelLayout layout;
    av_channel_layout_default(&layout, channels);
    SwrContext* resample = nullptr;
    if (swr_alloc_set_opts2(&resample, &layout, AV_SAMPLE_FMT_S16, decoder->sample_rate, &decoder->ch_layout,
                            decoder->sample_fmt, decoder->sample_rate, 0, nullptr) < 0 ||
        swr_init(resample) < 0) {
      swr_free(&resample);
      avcodec_free_context(&decoder);
      return;
    }
    std::vector<std::int16_t> samples;
    const auto convert = [&](const std::uint8_t** input, int count) {
      // An upper bound per channel, counting samples the resampler still holds. If it is 1040 and
      // 1024 are made, a stereo vector grows by 2080 and is then cut back to 2048 new samples.
      const int room = swr_get_out_samples(resample, count);
      if (room <= 0) return;
      const std::size_t at = samples.size();
      samples.resize(at + static_cast<std::size_t>(room * channels));
      auto* out = reinterpret_cast<std::uint8_t*>(samples.data() + at);
      const int made = swr_convert(resample, &out, room, input, count);
      // A failed conversion returns a negative count, which adds nothing.
      samples.resize(at + static_cast<std::size_t>(std::max(made, 0) * channels));
    };
    const auto drain = [&] {
      while (avcodec_receive_frame(decoder, m_frame) == 0) {
        convert(const_cast<const std::uint8_t**>(m_frame->extended_data), m_frame->nb_samples);
      }
    };
    while (av_read_frame(m_format, m_packet) >= 0) {
      // Frames are taken out after each packet, so the decoder has room for the next.
      if (m_packet->stream_index == stream && avcodec_send_packet(decoder, m_packet) == 0) drain();
      av_packet_unref(m_packet);
    }
    // The empty packet makes the decoder give up its last frames. They pass through the resampler,
    // which is therefore emptied after it, by the call without input.
    avcodec_send_packet(decoder, nullptr);
    drain();
    convert(nullptr, 0);
    m_sound = std::make_unique<VideoSound>(samples, channels, decoder->sample_rate);
    swr_free(&resample);
    avcodec_free_context(&decoder);
  }

  AVFormatContext* m_format = nullptr;
  AVCodecContext* m_decoder = nullptr;
  AVFrame* m_frame = nullptr;
  AVFrame* m_rgba = nullptr;  // the scaler's padded output
  AVPacket* m_packet = nullptr;
  SwsContext* m_scale = nullptr;
  std::unique_ptr<VideoSound> m_sound;
  int m_videoStream = -1;
  double m_timeBase = 0;
  double m_length = 0;
  double m_pendingTime = 0;  // when the decoded picture in m_frame is due
  // Set while m_frame holds a picture not yet shown; decoding another would overwrite it.
  bool m_pending = false;
  // Set once the file is read out and the decoder told so, so that this happens once per run;
  // Rewind clears it.
  bool m_flushed = false;
};

}  // namespace

void FfmpegVideoBackend::Install(World& world) {
  world.Module<Video>().SetBackend(std::make_unique<FfmpegVideoBackend>());
}

// The log level belongs to the whole library, not to one stream, so it also covers decoding after
// this call.
std::unique_ptr<VideoStream> FfmpegVideoBackend::Open(const std::string& location, std::string& error) {
  // A damaged file is told in the player's one line, not in the decoder's own.
  av_log_set_level(AV_LOG_QUIET);
  auto stream = std::make_unique<FfmpegVideoStream>();
  // The stream owns whatever it had acquired by the time it failed, and its destructor releases it
  // on this return.
  if (!stream->Open(location, error)) return nullptr;
  return stream;
}

}  // namespace engine

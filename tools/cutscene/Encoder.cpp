// Runs ffmpeg by its arguments, as a list, so no path is ever read by a shell.
#include "tools/cutscene/Encoder.h"

#include <sys/wait.h>
#include <unistd.h>

#include <initializer_list>
#include <utility>

namespace cutscene {

std::optional<Encoder> Encoder::Start(const EncoderDesc& desc) {
  const std::string size = std::to_string(desc.width) + "x" + std::to_string(desc.height);
  const std::string rate = std::to_string(desc.fps);
  // Real-time VP8 at its fastest setting, on one thread: the videos are small, and ffmpeg's worker
  // threads would spend more time waiting on each other than encoding.
  std::vector<std::string> arguments = {"ffmpeg", "-nostdin", "-y", "-loglevel", "error"};
  const auto add = [&arguments](std::initializer_list<std::string> group) {
    arguments.insert(arguments.end(), group);
  };
  add({"-f", "rawvideo", "-pix_fmt", "rgba", "-s", size, "-r", rate, "-i", "pipe:0"});  // the pictures
  add({"-i", desc.soundFile, "-map", "0:v", "-map", "1:a"});                            // and the sound
  add({"-c:v", "libvpx", "-b:v", "400k", "-deadline", "realtime", "-cpu-used", "8", "-g", rate});
  add({"-pix_fmt", "yuv420p", "-threads", "1", "-filter_threads", "1"});
  add({"-c:a", "libvorbis", "-q:a", "2", "-shortest", desc.outFile});
  int fds[2];
  if (pipe(fds) != 0) return std::nullopt;
  const pid_t child = fork();
  if (child < 0) {
    close(fds[0]);
    close(fds[1]);
    return std::nullopt;
  }
  if (child == 0) {
    dup2(fds[0], STDIN_FILENO);
    close(fds[0]);
    close(fds[1]);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    execvp("ffmpeg", argv.data());
    std::perror("sidestep-cutscene: ffmpeg");
    _exit(127);
  }
  close(fds[0]);
  std::FILE* stream = fdopen(fds[1], "wb");
  if (stream == nullptr) {
    close(fds[1]);
    waitpid(child, nullptr, 0);
    return std::nullopt;
  }
  return Encoder(stream, child);
}

Encoder::Encoder(Encoder&& other) noexcept
    : m_pipe(std::exchange(other.m_pipe, nullptr)), m_child(std::exchange(other.m_child, -1)) {}

Encoder::~Encoder() { Finish(); }

bool Encoder::Write(const std::vector<std::uint8_t>& pixels) {
  return m_pipe != nullptr && std::fwrite(pixels.data(), 1, pixels.size(), m_pipe) == pixels.size();
}

bool Encoder::Finish() {
  if (m_pipe != nullptr) std::fclose(std::exchange(m_pipe, nullptr));
  if (m_child < 0) return false;
  int status = 0;
  waitpid(std::exchange(m_child, -1), &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace cutscene

// The developer options every windowed program takes (picture size, quality level, a fixed run of
// frames, a screenshot, GPU error checks), read in one loop that hands the program's own options
// to the program.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace apps {

// What a program made of one of its own options.
enum class OptionUse {
  Unknown,    // not the program's option: the arguments are refused
  Flag,       // taken alone
  WithValue,  // taken with the argument after it
  BadValue,   // the program's option with a value it refuses
};

class HostOptions {
 public:
  // A program's own option with the argument after it, if any.
  using ProgramOption =
      std::function<OptionUse(std::string_view option, std::optional<std::string_view> value)>;

  // The frames a screenshot waits for when no --frames is given.
  static constexpr int kDefaultScreenshotFrames = 30;

  // Options of a picture of that size in screen units until --size says otherwise.
  HostOptions(int width, int height);

  // Reads --size WxH, --quality Low|Medium|High, --frames N, --screenshot FILE, --check-gl and
  // whatever `program` takes; false at the first argument neither knows or a value either refuses.
  bool Parse(int argc, char** argv, const ProgramOption& program);

  // A whole decimal integer, nothing before or after it.
  static bool ParseInt(std::string_view text, int& out);
  // "WxH" with both positive.
  static bool ParseSize(std::string_view text, int& width, int& height);

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  // The quality level's index, or -1 to leave the settings as they stand.
  int Quality() const { return m_quality; }
  // A fixed number of frames to run unpaced and then exit, or none to run until closed.
  const std::optional<int>& Frames() const { return m_frames; }
  // The file the last frame is saved to; empty for none.
  const std::string& Screenshot() const { return m_screenshot; }
  // Whether the GPU's errors are checked after every frame (and the run fails on any).
  bool CheckGl() const { return m_checkGl; }

 private:
  OptionUse ParseCommon(std::string_view option, std::optional<std::string_view> value);

  int m_width;
  int m_height;
  int m_quality = -1;
  std::optional<int> m_frames;
  std::string m_screenshot;
  bool m_checkGl = false;
};

}  // namespace apps

// The windowed programs' shared option loop.
#include "apps/common/HostOptions.h"

#include <charconv>

#include "engine/render/RenderQuality.h"

namespace apps {

// Walks the command line once, offering each argument first to the shared options and then to the
// program's callback, so a program cannot take over a shared name. Both answer with an OptionUse,
// which decides whether the following argument is skipped or parsing stops. Values are stored as
// they are read, so a false result can leave earlier options applied.
HostOptions::HostOptions(int width, int height) : m_width(width), m_height(height) {}

bool HostOptions::Parse(int argc, char** argv, const ProgramOption& program) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    const std::optional<std::string_view> value =
        i + 1 < argc ? std::optional<std::string_view>(argv[i + 1]) : std::nullopt;
    OptionUse use = ParseCommon(option, value);
    if (use == OptionUse::Unknown) use = program(option, value);
    if (use == OptionUse::Unknown || use == OptionUse::BadValue) return false;
    if (use == OptionUse::WithValue) ++i;
  }
  // Waits until the loop is over so the order of the options does not matter: --frames 5 stays 5
  // on either side of --screenshot.
  if (!m_screenshot.empty() && !m_frames) m_frames = kDefaultScreenshotFrames;
  return true;
}

OptionUse HostOptions::ParseCommon(std::string_view option, std::optional<std::string_view> value) {
  if (option == "--check-gl") {
    m_checkGl = true;
    return OptionUse::Flag;
  }
  const bool known =
      option == "--size" || option == "--quality" || option == "--frames" || option == "--screenshot";
  if (!known) return OptionUse::Unknown;
  if (!value) return OptionUse::BadValue;
  if (option == "--size")
    return ParseSize(*value, m_width, m_height) ? OptionUse::WithValue : OptionUse::BadValue;
  if (option == "--quality") {
    m_quality = engine::RenderQuality::FindLevel(*value);
    return m_quality >= 0 ? OptionUse::WithValue : OptionUse::BadValue;
  }
  if (option == "--frames") {
    int frames = 0;
    if (!ParseInt(*value, frames) || frames < 1) return OptionUse::BadValue;
    m_frames = frames;
    return OptionUse::WithValue;
  }
  m_screenshot = *value;
  return OptionUse::WithValue;
}

bool HostOptions::ParseInt(std::string_view text, int& out) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  // from_chars stops at the first character it cannot use, so "12a" is refused by the end check
  // and an out-of-range number by the error.
  return error == std::errc() && end == text.data() + text.size();
}

bool HostOptions::ParseSize(std::string_view text, int& width, int& height) {
  // Splits at the first x, so "5x4x3" fails because "4x3" is not a whole integer.
  const std::size_t x = text.find('x');
  return x != std::string_view::npos && ParseInt(text.substr(0, x), width) &&
         ParseInt(text.substr(x + 1), height) && width > 0 && height > 0;
}

}  // namespace apps

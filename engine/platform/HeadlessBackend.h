// The backend of headless runs and tests: a pretend screen of a chosen size and no real cursor.
#pragma once

#include <vector>

#include "engine/platform/PlatformBackend.h"

namespace engine {

// What the pretend screen looks like; the zero value means a 1280 x 720 window at 60 Hz.
struct HeadlessScreenDesc {
  int width = 0;
  int height = 0;
  std::vector<Resolution> resolutions;  // empty: the one mode width x height at 60 Hz
  bool fullScreen = false;
};

// There is no display and no mouse, so everything is remembered rather than done: a resolution
// change only changes the size reported back, and the cursor flag is only kept. That is what the
// game's menus need to run and be tested the same way as on a desktop.
class HeadlessBackend : public PlatformBackend {
 public:
  explicit HeadlessBackend(HeadlessScreenDesc desc = {});

  int ScreenWidth() const override { return m_width; }
  int ScreenHeight() const override { return m_height; }
  std::vector<Resolution> Resolutions() const override { return m_resolutions; }
  bool IsFullScreen() const override { return m_fullScreen; }
  void SetResolution(int width, int height, bool fullScreen) override;
  bool IsCursorVisible() const override { return m_cursorVisible; }
  void SetCursorVisible(bool visible) override { m_cursorVisible = visible; }

 private:
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;
  static constexpr int kDefaultRefreshRate = 60;

  int m_width;
  int m_height;
  std::vector<Resolution> m_resolutions;
  bool m_fullScreen;
  bool m_cursorVisible = true;  // a desktop starts with the cursor shown
};

}  // namespace engine

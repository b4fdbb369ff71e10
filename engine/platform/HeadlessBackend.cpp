// The headless backend: remembers the screen mode and cursor flag it is given.
#include "engine/platform/HeadlessBackend.h"

namespace engine {

HeadlessBackend::HeadlessBackend(HeadlessScreenDesc desc)
    : m_width(desc.width > 0 ? desc.width : kDefaultWidth),
      m_height(desc.height > 0 ? desc.height : kDefaultHeight),
      m_resolutions(std::move(desc.resolutions)),
      m_fullScreen(desc.fullScreen) {
  if (m_resolutions.empty()) m_resolutions.push_back({m_width, m_height, kDefaultRefreshRate});
}

void HeadlessBackend::SetResolution(int width, int height, bool fullScreen) {
  m_width = width;
  m_height = height;
  m_fullScreen = fullScreen;
}

}  // namespace engine

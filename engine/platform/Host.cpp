// The part of a frame every host runs the same way.
#include "engine/platform/Host.h"

#include "engine/core/World.h"

namespace engine {

void Host::StepFrame(float seconds) {
  if (m_frameBody) {
    m_frameBody(seconds);
  } else {
    m_world.Step(seconds);
  }
  ++m_frames;
}

}  // namespace engine

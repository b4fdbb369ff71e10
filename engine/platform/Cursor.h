// The system mouse cursor: shown over menus and pauses, hidden while a level is played.
#pragma once

namespace engine {

class Cursor {
 public:
  static bool Visible();
  static void SetVisible(bool visible);
};

}  // namespace engine

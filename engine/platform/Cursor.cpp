// The cursor flag, kept by the installed backend.
#include "engine/platform/Cursor.h"

#include "engine/platform/Platform.h"

namespace engine {

bool Cursor::Visible() { return Platform::Backend().IsCursorVisible(); }

void Cursor::SetVisible(bool visible) { Platform::Backend().SetCursorVisible(visible); }

}  // namespace engine

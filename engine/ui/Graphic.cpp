// Graphic lookups.
#include "engine/ui/Graphic.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Both lookups search the object's components on each call and keep no pointer, so later
// reparenting needs no update.
RectTransform* Graphic::GetRectTransform() const { return GetObject().GetComponent<RectTransform>(); }

Canvas* Graphic::GetCanvas() const { return GetObject().GetComponentInParent<Canvas>(); }

}  // namespace engine

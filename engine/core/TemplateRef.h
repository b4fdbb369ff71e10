// A field that names a template object: a detached object tree the game makes copies of.
#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Object;

struct TemplateRef {
  Ref<Object> object;

  Object* Get() const { return object.Get(); }
  explicit operator bool() const { return static_cast<bool>(object); }
};

}  // namespace engine

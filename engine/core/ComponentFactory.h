// The registry's maker of fresh components of one registered type.
#pragma once

#include <memory>

namespace engine {

class Component;

using ComponentFactory = std::unique_ptr<Component> (*)();

}  // namespace engine

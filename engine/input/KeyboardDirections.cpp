// Arrow keys and W, A, S, D as direction texts.
#include "engine/input/KeyboardDirections.h"

#include <string>

#include "engine/core/World.h"
#include "engine/input/Direction.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

struct DirectionKeys {
  Key arrow;
  Key letter;
  const char* text;
};

constexpr DirectionKeys kDirectionKeys[] = {
    {Key::Up, Key::W, kDirectionUp},
    {Key::Down, Key::S, kDirectionDown},
    {Key::Left, Key::A, kDirectionLeft},
    {Key::Right, Key::D, kDirectionRight},
};

}  // namespace

void KeyboardDirections::OnUpdate() {
  const Input& input = GetWorld().Module<Input>();
  // Two keys of one direction pressed together (Up and W) raise it once.
  for (const DirectionKeys& keys : kDirectionKeys) {
    if (input.GetKeyDown(keys.arrow) || input.GetKeyDown(keys.letter)) pressed.Invoke(Argument(std::string(keys.text)));
  }
}

}  // namespace engine

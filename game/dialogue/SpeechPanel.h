// What the dialogue triggers share: writing a line to the speech panel's label and showing the panel.
#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace game {

// Shows the translation of the key on the label. A label with a localized label of its own (the
// speech panel's, which also carries the hero's name) is pointed at the key with `ghostName`
// filled in, so the line keeps both names and follows a language change; a plain label gets the
// translation with only `ghostName` filled, or none when `ghostName` is empty.
void ShowSpeech(const engine::Ref<engine::Text>& label, const engine::Ref<engine::Object>& panel,
                const std::string& key, const std::string* ghostName);

}  // namespace game

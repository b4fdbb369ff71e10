// Marks the root of an object tree made from a shared template file, so the scene writer can save
// it as an instance of that template with only its differences.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {

class TemplateLink : public Component {
 public:
  // The template file's name, without folder or extension ("Node" for templates/Node.json).
  std::string templateName;
  // True only on a scene's own copy of a template file, the one that template fields name; never
  // on its instances. Not a registered field, so copies made from that template do not inherit it.
  bool isSharedTemplate = false;
};

}  // namespace engine

// Registers the scene layer's own component types.
#include "engine/scene/SceneTypes.h"

#include "engine/core/CoreTypes.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/TemplateLink.h"

namespace engine {

void RegisterSceneTypes(TypeRegistry& registry) {
  RegisterCoreTypes(registry);
  registry.Register<TemplateLink>("TemplateLink").Field("templateName", &TemplateLink::templateName);
}

}  // namespace engine

/*
 * Loads the scene named by the component's own field, keeping nothing to wait on.
 */
#include "services/scene_loading/scene_opener.h"

#include "engine/core/scenes.h"

namespace Ormund {

void SceneOpener::Open() { engine::Scenes::current().load(sceneName); }

}  // namespace Ormund

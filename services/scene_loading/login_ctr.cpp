/*
 * Passes the start control's call to the current scene loader, keeping no handle on the load.
 */
#include "services/scene_loading/login_ctr.h"

#include "engine/core/scenes.h"

namespace Ormund {

void LoginCtr::StartGane() { engine::Scenes::current().loadAsync(1); }

}  // namespace Ormund

#pragma once
#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace Ormund {

// A reward token's two-stage flight: a quick scatter by a random offset of up
// to `spread` (half as much upward), then, after a short pause, a dash to where
// `target` is at that moment. `arrived` runs when the dash ends.
void ScatterThenFly(engine::Ref<engine::GameObject> token, float spread, engine::Ref<engine::Transform> target,
                    std::function<void()> arrived);

}  // namespace Ormund

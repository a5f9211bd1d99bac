#pragma once
#include "engine/platform/render_list.h"

namespace engine {

class World;

// Gathers what the active objects of the world show this frame.
void collectRenderList(const World& world, RenderList& list);

}  // namespace engine

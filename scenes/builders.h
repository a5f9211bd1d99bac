#pragma once
#include <vector>

#include "engine/core/scenes.h"

namespace Ormund {

// One builder per scene: which objects the scene holds and their authored values.
void buildStartScene();
void buildLoadingScene();
void buildMainScene();
void buildAutoBattlerScene();

// Start (0), Loading (1), Main (2), AutoBattler (3).
std::vector<engine::SceneEntry> buildList();

}  // namespace Ormund

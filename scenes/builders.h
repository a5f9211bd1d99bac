#pragma once
#include <vector>

#include "engine/core/scenes.h"

namespace Ormund {

// One builder per scene: which objects the scene holds and their authored values.
void buildStartScene();
void buildLoadingScene();
void buildMainScene();
void buildAutoBattlerScene();
// A renderer load test outside the games.
void buildStressScene();
// The monster alone, for the application icon.
void buildIconScene();

// Make the sounds a scene's build takes, on any thread; the build waits for them.
void prepareStartScene();
void prepareMainScene();
void prepareAutoBattlerScene();

// Start (0), Loading (1), Main (2), AutoBattler (3), then the Stress and Icon scenes.
std::vector<engine::SceneEntry> buildList();

}  // namespace Ormund

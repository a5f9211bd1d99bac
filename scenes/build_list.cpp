/*
 * Ties each scene's name to its builder and, for three of them, to the function that prepares its
 * sounds.
 */
#include "scenes/builders.h"

namespace Ormund {

std::vector<engine::SceneEntry> buildList() {
  // The position is the scene's number: AutoBattler must stay at 3.
  return {{"Start", buildStartScene, prepareStartScene},
          {"Loading", buildLoadingScene},
          {"Main", buildMainScene, prepareMainScene},
          {"AutoBattler", buildAutoBattlerScene, prepareAutoBattlerScene},
          {"Stress", buildStressScene},
          {"Icon", buildIconScene}};
}

}  // namespace Ormund

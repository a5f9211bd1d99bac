/*
 * Pairs each scene's name with its builder; the position in the list is the index.
 */
#include "scenes/builders.h"

namespace Ormund {

std::vector<engine::SceneEntry> buildList() {
  return {{"Start", buildStartScene}, {"Loading", buildLoadingScene}, {"Main", buildMainScene}, {"AutoBattler", buildAutoBattlerScene},
          {"Stress", buildStressScene}, {"Icon", buildIconScene}};
}

}  // namespace Ormund

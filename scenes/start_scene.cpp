#include "scenes/builders.h"
#include "scenes/start/start_parts.h"

namespace Ormund {

// The title screen: the monster on a candle-lit table, a way into each game.
void buildStartScene() {
  using namespace start_scene;
  engine::Camera& camera = BuildTable();
  BuildMonster({0.0f, 0.0f, 0.0f});
  BuildInterface(camera);
}

}  // namespace Ormund

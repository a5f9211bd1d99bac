#include "scenes/builders.h"
#include "scenes/start/start_parts.h"

namespace Ormund {

// The start screen's monster up close, square: the home-screen icon, rendered at build time.
void buildIconScene() {
  using namespace start_scene;
  engine::Camera& camera = BuildTable();
  BuildMonster({0.0f, 0.0f, 0.0f});
  camera.transform().setPosition({0.0f, 1.3f, 4.2f});
  camera.transform().lookAt({0.0f, 0.85f, 0.0f});
}

}  // namespace Ormund

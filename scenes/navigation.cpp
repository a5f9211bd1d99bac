#include "scenes/navigation.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"

namespace Ormund {

void goBack(engine::Engine& eng) {
  if (eng.scenes().activeScene() == eng.scenes().nameAt(0))
    engine::Application::quit();
  else
    eng.scenes().load(0);
}

}  // namespace Ormund

#include "scenes/navigation.h"

#include "engine/core/time.h"
#include "engine/loop/engine.h"
#include "scenes/overlay/game_overlay.h"
#include "scenes/runs/run_keeper.h"

namespace Ormund {

void goBack(engine::Engine& eng, bool canQuit) {
  if (GameOverlay* overlay = GameOverlay::find())
    overlay->back(canQuit);
  else if (eng.scenes().activeScene() == eng.scenes().nameAt(0)) {
    if (canQuit) engine::Application::quit();
  }
  else
    eng.scenes().load(0);
}

void focusChanged(bool focused) {
  GameOverlay::windowFocus(focused);
  // The app may not come back: a phone discards a page in the background.
  if (RunKeeper* keeper = RunKeeper::find(); keeper && !focused) keeper->saveNow();
}

}  // namespace Ormund

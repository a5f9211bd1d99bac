/*
 * Announces a watched run through TimedNotice, and hides the notice when playback stops or is
 * catching up.
 */
#include "scenes/overlay/watch_notice.h"

#include <string>

#include "engine/loop/engine.h"

namespace Ormund {

void WatchNotice::update() {
  if (!ready()) return;
  const engine::RunLog& runs = engine::Engine::current().runs();
  if (!runs.playing() || runs.catchingUp()) {
    hide();
    told_ = false;
    return;
  }
  // Resetting told_ above makes the next playback speak again; a changed refusal count repeats the
  // line.
  if (!told_ || runs.refused() != refusedSeen_) {
    told_ = true;
    refusedSeen_ = runs.refused();
    const std::string pace = runs.speed() > 1 ? " at ×" + std::to_string(runs.speed()) : "";
    show("Watching a saved run" + pace + ": it is yours to play once it ends.");
  }
  age(kShownSeconds);
}

}  // namespace Ormund

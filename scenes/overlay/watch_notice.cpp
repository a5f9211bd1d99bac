#include "scenes/overlay/watch_notice.h"

#include <string>

#include "engine/loop/engine.h"
#include "engine/core/game_object.h"
#include "scenes/overlay/overlay_kit.h"

namespace Ormund {

void WatchNotice::awake() {
  if (panel) panel->setActive(false);
}

void WatchNotice::update() {
  if (!panel || !text) return;
  const engine::RunLog& runs = engine::Engine::current().runs();
  if (!runs.playing() || runs.catchingUp()) {
    panel->setActive(false);
    told_ = false;
    return;
  }
  if (!told_ || runs.refused() != refusedSeen_) {
    told_ = true;
    refusedSeen_ = runs.refused();
    const std::string pace = runs.speed() > 1 ? " at ×" + std::to_string(runs.speed()) : "";
    text->text = "Watching a saved run" + pace + ": it is yours to play once it ends.";
    panel->setActive(true);
    shownFor_ = 0.0f;
  }
  if (!panel->activeSelf()) return;
  shownFor_ += overlay::SecondsOfUpdate();
  if (shownFor_ >= kShownSeconds) panel->setActive(false);
}

}  // namespace Ormund

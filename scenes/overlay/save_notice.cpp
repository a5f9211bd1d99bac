#include "scenes/overlay/save_notice.h"

#include "engine/core/game_object.h"
#include "engine/platform/prefs.h"
#include "scenes/overlay/overlay_kit.h"

namespace Ormund {

namespace {
// Failures already shown, in whichever scene: each is shown once.
int shownFailures = 0;
}  // namespace

void SaveNotice::awake() {
  if (panel) panel->setActive(false);
}

void SaveNotice::update() {
  if (!panel || !text) return;
  const std::string& failure = engine::Prefs::failure();
  if (engine::Prefs::failureCount() != shownFailures && !failure.empty()) {
    shownFailures = engine::Prefs::failureCount();
    text->text = "progress cannot be saved: " + failure;
    panel->setActive(true);
    shownFor_ = 0.0f;
  }
  if (!panel->activeSelf()) return;
  shownFor_ += overlay::SecondsOfUpdate();
  if (shownFor_ >= kShownSeconds || failure.empty()) panel->setActive(false);
}

}  // namespace Ormund

#include "scenes/overlay/save_notice.h"

#include "engine/platform/prefs.h"

namespace Ormund {

namespace {
// Failures already shown, in whichever scene: each is shown once.
int shownFailures = 0;
}  // namespace

void SaveNotice::update() {
  if (!ready()) return;
  const std::string& failure = engine::Prefs::failure();
  if (engine::Prefs::failureCount() != shownFailures && !failure.empty()) {
    shownFailures = engine::Prefs::failureCount();
    show("progress cannot be saved: " + failure);
  }
  if (failure.empty()) hide();
  age(kShownSeconds);
}

}  // namespace Ormund

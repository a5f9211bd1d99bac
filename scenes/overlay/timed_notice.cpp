/*
 * Starts hidden, and counts real time only while the panel is active; a derived notice calls age
 * at its updates.
 */
#include "scenes/overlay/timed_notice.h"

#include "scenes/overlay/overlay_kit.h"

namespace Ormund {

void TimedNotice::awake() { hide(); }

void TimedNotice::show(const std::string& line) {
  if (!ready()) return;
  text->text = line;
  panel->setActive(true);
  // A new line gets its full time, even over one still showing.
  shownFor_ = 0.0f;
}

void TimedNotice::hide() {
  if (panel) panel->setActive(false);
}

void TimedNotice::age(float seconds) {
  if (!panel || !panel->activeSelf()) return;
  shownFor_ += overlay::SecondsOfUpdate();
  if (shownFor_ >= seconds) hide();
}

}  // namespace Ormund

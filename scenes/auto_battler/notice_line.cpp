/*
 * Copies each notice into the text and counts showFor seconds down; a newer message replaces the
 * old one and restarts the countdown.
 */
#include "scenes/auto_battler/notice_line.h"

#include "engine/core/time.h"
#include "services/notice/notice.h"

namespace Ormund::battle_scene {

void NoticeLine::awake() {
  listener_ = services::Notice::addListener([this](const std::string& message) {
    text->text = message;
    left_ = showFor;
  });
}

// The listener captures this, so it must not outlive the component.
void NoticeLine::onDestroy() { services::Notice::removeListener(listener_); }

void NoticeLine::update() {
  if (left_ <= 0.0f) return;
  left_ -= engine::Time::deltaTime();
  if (left_ <= 0.0f) text->text.clear();
}

}  // namespace Ormund::battle_scene

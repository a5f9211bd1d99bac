/*
 * Steps through the help texts and keeps a marker over the control each one describes. While the
 * panel is closed, update() watches for the first chance to open it; while it is open, update()
 * re-aims the marker. Opening goes through the overlay, and hide() reports back to it, so that its
 * dialog state stays in step with the panel.
 */
#include "scenes/overlay/help_steps.h"

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/render/screen.h"
#include "scenes/overlay/game_overlay.h"

namespace Ormund {

bool HelpSteps::seen() const { return engine::Prefs::getInt(seenKey, 0) != 0; }

void HelpSteps::update() {
  if (!panel->activeSelf()) {
    // The dialog must be None, so the help does not open by itself over a menu or question.
    if (!seen() && ready && ready() && overlay->dialog() == GameOverlay::Dialog::None) overlay->openHelp();
    return;
  }
  // Targets hardly move: pointing a few times a second is enough, and spares
  // the camera search every frame.
  aimedAgo_ += engine::Time::deltaTime();
  // Re-aims after 0.25 seconds, or at once when the screen size changes.
  if (aimedAgo_ >= kAimEvery || engine::Screen::size() != aimedScreen_) pointAtTarget();
}

void HelpSteps::open() {
  step_ = 0;
  showStep();
}

void HelpSteps::showStep() {
  panel->setActive(!steps.empty());
  if (steps.empty()) return;
  text->text = steps.at(static_cast<std::size_t>(step_)).text;
  counter->text = std::to_string(step_ + 1) + " / " + std::to_string(steps.size());
  nextLabel->text = step_ + 1 < static_cast<int>(steps.size()) ? "Next" : "Done";
  const std::string& path = steps.at(static_cast<std::size_t>(step_)).target;
  // The path is looked up once per step; later aiming reuses the reference.
  target_ = path.empty() ? nullptr : engine::World::current().findByPath(path);
  pointAtTarget();
}

void HelpSteps::next() {
  // With three steps, the third press makes step_ 3, which ends the help instead of reading past
  // the list.
  if (++step_ >= static_cast<int>(steps.size())) {
    finish();
    return;
  }
  showStep();
}

void HelpSteps::skip() { finish(); }

void HelpSteps::finish() {
  engine::Prefs::setInt(seenKey, 1);
  hide();
}

void HelpSteps::hide() {
  panel->setActive(false);
  marker->gameObject().setActive(false);
  overlay->helpClosed();
}

void HelpSteps::pointAtTarget() {
  aimedAgo_ = 0.0f;
  aimedScreen_ = engine::Screen::size();
  engine::GameObject* target = target_.get();
  bool shown = target && target->activeInHierarchy();
  glm::vec2 aim{0.0f};
  if (shown) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&target->transform())) {
      aim = rect->screenCenter();
    } else {
      // Found once a step: searching for the camera every time costs a scan of the scene.
      if (!camera_) camera_ = engine::Camera::main();
      auto* collider = target->getComponent<engine::Collider>();
      // The collider's centre is preferred to the object's origin. Without a camera, the depth of
      // -1 hides the marker below.
      glm::vec3 at = camera_ ? camera_->worldToScreenPoint(collider ? collider->worldCenter() : target->transform().position())
                             : glm::vec3(0.0f, 0.0f, -1.0f);
      aim = glm::vec2(at);
      shown = at.z > 0.0f;
    }
  }
  marker->gameObject().setActive(shown);
  // Turns screen pixels into canvas units from the centre: on a 1440 x 1440 screen at scale 2,
  // (1080, 720) becomes (180, 0).
  if (shown) marker->setAnchoredPosition((aim - engine::Screen::size() * 0.5f) / canvas->scaleFactor());
}

}  // namespace Ormund

#include "scenes/overlay/help_steps.h"

#include "engine/core/world.h"
#include "engine/input/picking.h"
#include "engine/platform/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "scenes/overlay/game_overlay.h"

namespace Ormund {

bool HelpSteps::seen() const { return engine::Prefs::getInt(seenKey, 0) != 0; }

void HelpSteps::update() {
  if (!panel->activeSelf()) {
    if (!seen() && ready && ready() && overlay->dialog() == GameOverlay::Dialog::None) overlay->openHelp();
    return;
  }
  pointAtTarget();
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
  pointAtTarget();
}

void HelpSteps::next() {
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
  const std::string& path = steps.at(static_cast<std::size_t>(step_)).target;
  engine::GameObject* target = path.empty() ? nullptr : engine::World::current().findByPath(path);
  glm::vec2 aim;
  bool shown = target && target->activeInHierarchy() && engine::Picking::aimPoint(*target, aim);
  // Objects without a collider are pointed at where they stand.
  if (target && target->activeInHierarchy() && !shown)
    if (engine::Camera* camera = engine::Camera::main()) {
      glm::vec3 at = camera->worldToScreenPoint(target->transform().position());
      aim = glm::vec2(at);
      shown = at.z > 0.0f;
    }
  marker->gameObject().setActive(shown);
  if (shown) marker->setAnchoredPosition((aim - engine::Screen::size() * 0.5f) / canvas->scaleFactor());
}

}  // namespace Ormund

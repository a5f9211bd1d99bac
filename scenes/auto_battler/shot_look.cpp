/*
 * Each update sets the model above the shot by a height that depends on how much of the first
 * measured distance to the target is gone.
 */
#include "scenes/auto_battler/shot_look.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "auto_battler/units/projectile.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace Ormund::battle_scene {

void ShotLook::update() {
  const auto* shot = getComponent<Projectile>();
  if (!shot || !shot->TargetTransform() || !model) return;
  const glm::vec3 at = transform().position();
  const glm::vec3 goal = shot->TargetTransform()->position();
  if (!started_) {
    started_ = true;
    lift_ = at.y - goal.y;
    // The floor keeps the division below from dividing by zero.
    distance_ = std::max(glm::distance(at, goal), 1e-3f);
  }
  const float along = std::clamp(1.0f - glm::distance(at, goal) / distance_, 0.0f, 1.0f);
  // The arc term is zero at both ends and peaks halfway: with lift_ 2, arc 0.1 and distance_ 20,
  // the rise at 0.5 is 1 + 2 = 3.
  const float rise = lift_ * along + arc * distance_ * 4.0f * along * (1.0f - along);
  const glm::vec3 place = at + glm::vec3(0.0f, rise, 0.0f);
  const glm::vec3 heading = place - model->position();
  model->setPosition(place);
  if (glm::length(heading) > 1e-4f) model->lookAt(place + heading);
  turned_ += spin * engine::Time::deltaTime();
  if (spin != 0.0f) model->setRotation(model->rotation() * glm::angleAxis(glm::radians(turned_), glm::vec3(1.0f, 0.0f, 0.0f)));
}

}  // namespace Ormund::battle_scene

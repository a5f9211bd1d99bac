/*
 * Switches a model off while its object is within a radius of a place, on otherwise.
 */
#include "scenes/main/hidden_near.h"

#include "engine/core/transform.h"

namespace Ormund::main_scene {

void HiddenNear::update() {
  if (!model) return;
  const glm::vec3 centre = around ? around->transformPoint(place) : place;
  const bool unseen = glm::length(transform().position() - centre) < radius;
  // Equal flags mean the model is out of step, so setActive runs just on a change.
  if (model->activeSelf() == unseen) model->setActive(!unseen);
}

}  // namespace Ormund::main_scene

/*
 * Measures the distance to belly on each update and switches the model only when its visibility
 * has to change.
 */
#include "scenes/main/hide_in_urn.h"

#include "engine/core/transform.h"

namespace Ormund::main_scene {

void HideInUrn::update() {
  if (!model) return;
  const bool inside = glm::length(transform().position() - belly) < radius;
  if (model->activeSelf() == inside) model->setActive(!inside);
}

}  // namespace Ormund::main_scene

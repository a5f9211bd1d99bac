#pragma once
// A piece resting in the urn cannot be seen through its glaze, so its model is
// not drawn there; it shows again the moment it leaves.
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace Ormund::main_scene {

class HideInUrn : public engine::Component {
  ENGINE_COMPONENT(HideInUrn)
 public:
  engine::Ref<engine::GameObject> model;
  glm::vec3 belly{0.0f};  // the centre of the urn's belly
  float radius = 0.6f;

  void update() override;
  void visitRefs(engine::RefVisitor& v) override { v(model); }
};

}  // namespace Ormund::main_scene

#pragma once
// Hides a model while its object rests where no one can see it (a piece in
// the urn, the draw machine parked off the table); it shows again the moment
// the object leaves. Nothing there is drawn, so it costs no frame time.
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace Ormund::main_scene {

class HiddenNear : public engine::Component {
  ENGINE_COMPONENT(HiddenNear)
 public:
  engine::Ref<engine::GameObject> model;
  glm::vec3 place{0.0f};  // the centre of the unseen place
  // When set, the place moves with it (a prop the screen's shape moves).
  engine::Ref<engine::Transform> around;
  float radius = 0.6f;

  void update() override;
  bool onlyLooks() const override { return true; }
  void visitRefs(engine::RefVisitor& v) override { v(model)(around); }
};

}  // namespace Ormund::main_scene

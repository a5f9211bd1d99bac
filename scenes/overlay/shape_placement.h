#pragma once
// Moves interface rectangles to their place for a wide or a tall screen.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"

namespace Ormund {

class ShapePlacement : public engine::Component {
  ENGINE_COMPONENT(ShapePlacement)
 public:
  struct Place {
    engine::Ref<engine::RectTransform> rect;
    glm::vec2 wideAnchor{0.5f}, wideOffset{0.0f};
    glm::vec2 tallAnchor{0.5f}, tallOffset{0.0f};
    glm::vec2 wideSize{0.0f}, tallSize{0.0f};  // zero: as built
  };
  std::vector<Place> places;

  void start() override { update(); }
  void update() override;
  bool updatesWhilePaused() const override { return true; }
  void visitRefs(engine::RefVisitor& v) override {
    for (Place& p : places) v(p.rect);
  }
};

}  // namespace Ormund

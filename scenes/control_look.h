#pragma once
// What a framed control shows of its state beyond the tint of its face: its
// edge brightens under the pointer, its caption sinks while it is held and
// fades while it cannot be used (or is dimmed as out of reach).
#include "engine/core/component.h"
#include "engine/core/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

namespace Ormund {

class ControlLook : public engine::Component {
  ENGINE_COMPONENT(ControlLook)
 public:
  static constexpr float kSink = 3.0f;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Text> caption;
  // The gilt strips of the edge.
  std::vector<engine::Ref<engine::Image>> edge;

  void start() override;
  void update() override;
  bool onlyLooks() const override { return true; }
  bool updatesWhilePaused() const override { return true; }
  void visitRefs(engine::RefVisitor& v) override { v(button)(caption)(edge); }

 private:
  glm::vec2 rest_{0.0f};
  glm::vec4 captionColour_{1.0f};
  bool started_ = false;
};

}  // namespace Ormund

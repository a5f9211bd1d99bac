#pragma once
// Shows a box only while its text has something to say, so an empty
// description box does not hide the table's corner behind it; it also steps
// aside while a visitor it would hide (the enemy, on a tall screen) stands
// under it.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/ui/graphic.h"

namespace Ormund::main_scene {

class ShownWithText : public engine::Component {
  ENGINE_COMPONENT(ShownWithText)
 public:
  // Not the box itself: a hidden object does not update.
  engine::Ref<engine::GameObject> box;
  engine::Ref<engine::Text> text;
  // The visitor while it shows, and where it stands.
  engine::Ref<engine::GameObject> visitor;
  engine::Ref<engine::Collider> visitorArea;
  engine::Ref<engine::Camera> camera;

  void start() override { update(); }
  void update() override;
  bool onlyLooks() const override { return true; }
  void visitRefs(engine::RefVisitor& v) override { v(box)(text)(visitor)(visitorArea)(camera); }

 private:
  static constexpr float kMargin = 48.0f;  // pixels
  bool hidesVisitor() const;
  bool aside_ = false;
};

}  // namespace Ormund::main_scene

#pragma once
// Shows a box only while its text has something to say, so an empty
// description box does not hide the table's corner behind it.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"

namespace Ormund::main_scene {

class ShownWithText : public engine::Component {
  ENGINE_COMPONENT(ShownWithText)
 public:
  // Not the box itself: a hidden object does not update.
  engine::Ref<engine::GameObject> box;
  engine::Ref<engine::Text> text;

  void start() override { update(); }
  void update() override;
  void visitRefs(engine::RefVisitor& v) override { v(box)(text); }
};

}  // namespace Ormund::main_scene

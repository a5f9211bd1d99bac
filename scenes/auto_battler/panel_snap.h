#pragma once
// Puts every panel back on its shown or hidden marker, at the marker's size,
// when the screen changes shape: the layout moves and sizes the markers, and a
// panel would otherwise only follow them when it is next opened or closed.
#include "auto_battler/user_interface_manager.h"
#include "engine/core/component.h"

namespace Ormund::battle_scene {

class PanelSnap : public engine::Component {
  ENGINE_COMPONENT(PanelSnap)
 public:
  engine::Ref<UserInterfaceManager> ui;
  void update() override;
  bool onlyLooks() const override { return true; }
  void visitRefs(engine::RefVisitor& v) override { v(ui); }

 private:
  int shape_ = -1;  // -1 until the first frame, then 1 for a tall screen, 0 for a wide one
};

}  // namespace Ormund::battle_scene

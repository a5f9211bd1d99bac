#pragma once
// The foot of an end card: the game's records, or, once the run has been
// saved from the card, where it went. Each new ending shows the records again.
#include "engine/core/component.h"
#include "engine/ui/graphic.h"

namespace Ormund::main_scene {

class EndCardFoot : public engine::Component {
  ENGINE_COMPONENT(EndCardFoot)
 public:
  engine::Ref<engine::GameObject> records;
  engine::Ref<engine::Text> saved;

  void onEnable() override;
  void update() override;
  bool onlyLooks() const override { return true; }
  bool updatesWhilePaused() const override { return true; }
  void visitRefs(engine::RefVisitor& v) override { v(records)(saved); }
};

}  // namespace Ormund::main_scene

#pragma once
// Lights the base ring of the units the player is dealing with: the one on
// the tile under the pointer, the one being dragged and the one in the stats
// panel.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace Ormund::battle_scene {

class FigureHighlight : public engine::Component {
  ENGINE_COMPONENT(FigureHighlight)
 public:
  void update() override;
  bool onlyLooks() const override { return true; }
  void visitRefs(engine::RefVisitor& v) override { v(lit_); }

 private:
  std::vector<engine::Ref<engine::GameObject>> lit_;
};

}  // namespace Ormund::battle_scene

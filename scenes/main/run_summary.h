#pragma once
// Keeps a run's best power and writes a short summary of the run (years, best
// power, pieces on the board) on the victory and game-over panels.
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/graphic.h"

namespace Ormund::main_scene {

class RunSummary : public engine::Component {
  ENGINE_COMPONENT(RunSummary)
 public:
  std::vector<engine::Ref<engine::Text>> labels;  // shown with their panels

  void update() override;
  void visitRefs(engine::RefVisitor& v) override { v(labels); }

 private:
  int best_ = 0;
  int lastYear_ = 0;
};

}  // namespace Ormund::main_scene

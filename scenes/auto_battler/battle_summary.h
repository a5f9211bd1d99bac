#pragma once
// What a run came to, shown when it ends or the player leaves it: how it
// ended, rounds won, the round reached, the longest streak, units bought and
// combined, the strongest units, the records, and a chart of the gold each
// round began with (and the health left, on the Ladder) over a strip of the
// rounds won and lost. The run joins the history as the summary opens. It
// opens with a bell and a burst of gold sparks from its title; it moves over
// a paused game, so it keeps the frame's own time.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/rect_transform.h"
#include "engine/ui/graphic.h"
#include "scenes/charts/chart_view.h"

namespace Ormund {
class GameOverlay;
}

namespace Ormund::battle_scene {

class BattleSummary : public engine::Component {
  ENGINE_COMPONENT(BattleSummary)
 public:
  engine::Ref<engine::Text> outcome, won, reached, streak, units, strongest, healthLegend;
  engine::Ref<charts::ChartView> chart;
  engine::Ref<engine::RectTransform> panel;
  std::vector<engine::Ref<engine::Image>> sparks;
  float seconds = 1.0f;

  void open();
  void update() override;
  bool updatesWhilePaused() const override { return true; }
  void visitRefs(engine::RefVisitor& v) override {
    v(outcome)(won)(reached)(streak)(units)(strongest)(healthLegend)(chart)(panel)(sparks);
  }

 private:
  float age_ = -1.0f;  // < 0: the opening has played
  bool kept_ = false;  // in the history already
};

// Builds the summary on the overlay's canvas and has the overlay show it.
void BuildBattleSummary(GameOverlay& overlay);

}  // namespace Ormund::battle_scene

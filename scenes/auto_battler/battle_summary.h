#pragma once
// What a run came to, shown when the player leaves it: rounds won, the round
// reached, the longest streak, units bought and combined, and the records.
// It opens with a bell and a burst of gold sparks from its title; it moves
// over a paused game, so it keeps the frame's own time.
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace Ormund {
class GameOverlay;
}

namespace Ormund::battle_scene {

class BattleSummary : public engine::Component {
  ENGINE_COMPONENT(BattleSummary)
 public:
  engine::Ref<engine::Text> won, reached, streak, units;
  engine::Ref<engine::RectTransform> panel;
  std::vector<engine::Ref<engine::Image>> sparks;
  float seconds = 1.0f;

  void open();
  void update() override;
  bool updatesWhilePaused() const override { return true; }
  void visitRefs(engine::RefVisitor& v) override { v(won)(reached)(streak)(units)(panel)(sparks); }

 private:
  float age_ = -1.0f;  // < 0: the opening has played
};

// Builds the summary on the overlay's canvas and has the overlay show it.
void BuildBattleSummary(GameOverlay& overlay);

}  // namespace Ormund::battle_scene

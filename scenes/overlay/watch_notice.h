#pragma once
// While a saved run is being watched, says so as it begins and again at every
// press that would have made a move: the game is the record's until it ends,
// and then the watcher's. The notice lets every press through.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/ui/graphic.h"

namespace Ormund {

class WatchNotice : public engine::Component {
  ENGINE_COMPONENT(WatchNotice)
 public:
  static constexpr float kShownSeconds = 5.0f;

  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::Text> text;

  void awake() override;
  void update() override;
  bool updatesWhilePaused() const override { return true; }
  bool onlyLooks() const override { return true; }
  void visitRefs(engine::RefVisitor& v) override { v(panel)(text); }

 private:
  bool told_ = false;
  std::uint64_t refusedSeen_ = 0;
  float shownFor_ = 0.0f;
};

}  // namespace Ormund

#pragma once
// A line over the game that shows for a while and lets every press through:
// what the save and watch notices share. The time shown is real time, at any
// frame rate, speed or pause.
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"

namespace Ormund {

class TimedNotice : public engine::Component {
 public:
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::Text> text;

  void awake() override;
  bool updatesWhilePaused() const override { return true; }
  void visitRefs(engine::RefVisitor& v) override { v(panel)(text); }

 protected:
  bool ready() const { return panel && text; }
  void show(const std::string& line);
  void hide();
  // Hides the notice once it has shown `seconds`.
  void age(float seconds);

 private:
  float shownFor_ = 0.0f;
};

}  // namespace Ormund

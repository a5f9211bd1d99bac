#pragma once
// The start screen's controls for runs: continuing the run left in play, and
// each game's challenge of the day with its best result and streak. Each is
// labelled in its game's own language.
#include <functional>
#include <string>

#include "engine/automation/state_source.h"
#include "engine/core/component.h"
#include "engine/replay/run_record.h"
#include "engine/ui/graphic.h"

namespace Ormund {

class ContinueRun : public engine::Component {
  ENGINE_COMPONENT(ContinueRun)
 public:
  engine::Ref<engine::GameObject> control;
  engine::Ref<engine::Text> title, detail, refusal;
  // How each game is reached from the start screen, by its scene's name.
  std::function<void(const std::string& game)> open;

  void awake() override;
  void press();
  void visitRefs(engine::RefVisitor& v) override { v(control)(title)(detail)(refusal); }

 private:
  engine::RunRecord record_;
};

class DailyChallenge : public engine::Component {
  ENGINE_COMPONENT(DailyChallenge)
 public:
  std::string game;
  engine::Ref<engine::Text> line;
  std::function<void(const std::string& game)> open;

  void awake() override;
  void press();
  void visitRefs(engine::RefVisitor& v) override { v(line); }
};

}  // namespace Ormund

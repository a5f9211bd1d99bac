#pragma once
// Keeps the run of a game scene: begins it (fresh, today's challenge, one to
// continue or one to watch), has the game carry its moves out, and keeps its
// record written as it is played: in the preferences folder for the player's
// own run (to continue it after the app was closed or killed), and where
// `--record` asks.
#include <functional>
#include <string>

#include "engine/automation/state_source.h"
#include "engine/core/component.h"
#include "engine/replay/move.h"

namespace Ormund {

class GameOverlay;

class RunKeeper : public engine::Component, public engine::StateSource {
  ENGINE_COMPONENT(RunKeeper)
 public:
  std::string game;  // the scene
  std::function<void(const engine::Move&)> taker;

  static RunKeeper* find();
  // Begins the scene's run; first in its build, so that all it builds and
  // wakes already plays with the run's seed and settings.
  void begin();
  // Writes the record now (the window lost the player, the page is going).
  void saveNow();

  void update() override;
  void onApplicationQuit() override;
  void onDestroy() override;
  bool updatesWhilePaused() const override { return true; }
  void writeState(nlohmann::json& state) const override;
  void visitRefs(engine::RefVisitor& v) override { v(overlay_); }

 private:
  // Writes the record; `leftBehind`: the player gave the run up.
  void save(bool leftBehind);
  bool underway();

  bool own_ = true;  // the player's run, not one being watched
  bool played_ = false;  // from a record: pause where it ends
  engine::Ref<GameOverlay> overlay_;
  bool savedUnderway_ = false;
  std::uint64_t savedRevision_ = 0;
  std::uint64_t savedSteps_ = 0;
  double savedAt_ = -1.0e9;
};

// The scene's keeper, begun.
RunKeeper& BuildRunKeeper(const std::string& game, std::function<void(const engine::Move&)> taker);

}  // namespace Ormund

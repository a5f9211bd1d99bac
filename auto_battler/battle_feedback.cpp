#include "auto_battler/battle_feedback.h"

namespace Ormund {

namespace {
// The hub of the scene that is running; a scene has at most one.
BattleFeedback* activeHub = nullptr;
}  // namespace

void BattleFeedback::onEnable() { activeHub = this; }

void BattleFeedback::onDisable() {
  if (activeHub == this) activeHub = nullptr;
}

void BattleFeedback::Report(BattleCue cue, engine::GameObject* unit, int amount) {
  if (activeHub) activeHub->report(cue, unit, amount);
}

void BattleFeedback::report(BattleCue cue, engine::GameObject* unit, int amount) {
  const Sound& sound = sounds[std::size_t(cue)];
  if (source && sound.clip) source->playOneShot(sound.clip, sound.volume);
  if (show) show(cue, unit, amount);
}

}  // namespace Ormund

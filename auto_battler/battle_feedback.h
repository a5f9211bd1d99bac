#pragma once
// What the player hears and sees when something happens in the shop or a
// fight. The game reports each moment here; the scene gives the hub its sounds
// and its effects. A game built without a hub stays quiet.
#include <array>
#include <cstddef>
#include <functional>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/platform/audio_clip.h"

namespace Ormund {

// WindUp: an attack cycle began, its blow to land one attack point later;
// Swing and Shot: the blow lands or the shot leaves.
enum class BattleCue : std::size_t {
  Purchase, Sale, Placement, WindUp, Swing, Shot, Hit, Death, RoundStart, RoundWon, RoundLost, RoundDrawn, Combine, SynergyLit,
  Gold, RunOver, Count
};

class BattleFeedback : public engine::Component {
  ENGINE_COMPONENT(BattleFeedback)
 public:
  struct Sound {
    engine::AudioClipPtr clip;
    float volume = 1.0f;
  };

  // `unit` is the unit the moment happened to, if any (for a lit synergy tier,
  // the bubble that lit); `amount` is the damage, the gold gained (negative
  // when spent), the new star count or the tier lit.
  static void Report(BattleCue cue, engine::GameObject* unit = nullptr, int amount = 0);

  std::array<Sound, std::size_t(BattleCue::Count)> sounds{};
  engine::Ref<engine::AudioSource> source;
  // The scene's effects for a moment; called after its sound starts.
  std::function<void(BattleCue, engine::GameObject*, int)> show;

  void onEnable() override;
  void onDisable() override;
  void visitRefs(engine::RefVisitor& v) override { v(source); }

 private:
  void report(BattleCue cue, engine::GameObject* unit, int amount);
};

}  // namespace Ormund

#pragma once
// A press on the monster shows off its next action.
#include "services/monster_animation/monster_character_animation.h"
#include "engine/audio/audio_source.h"

namespace Ormund {

class MonsterPoke : public engine::Component {
  ENGINE_COMPONENT(MonsterPoke)
 public:
  engine::Ref<MonsterCharacterAnimation> monster;
  engine::Ref<engine::AudioSource> voice;  // may be none
  engine::AudioClipPtr sound;

  void onPointerDown(const engine::PointerEvent&) override;
  void visitRefs(engine::RefVisitor& v) override { v(monster)(voice); }

 private:
  int next_ = 0;
};

}  // namespace Ormund

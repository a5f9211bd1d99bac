#pragma once
#include "services/monster_animation/monster_character_animation.h"

namespace Ormund {

class MonsterAnimation : public MonsterCharacterAnimation {
  ENGINE_COMPONENT(MonsterAnimation)
 public:
  void SetAnimation(Ormund::MonsterActing acting) override;

  // The animator state of an action, or none outside the actions.
  static const char* StateName(Ormund::MonsterActing acting);
};

}  // namespace Ormund

#include "scenes/start/monster_poke.h"

namespace Ormund {

void MonsterPoke::onPointerDown(const engine::PointerEvent&) {
  // Idle is what it already does; a press should always show something.
  if (next_ == static_cast<int>(Ormund::MonsterActing::Idle)) ++next_;
  monster->SetAnimation(static_cast<Ormund::MonsterActing>(next_));
  next_ = (next_ + 1) % kMonsterActingCount;
  if (voice && sound) voice->playOneShot(sound, 0.6f);
}

}  // namespace Ormund

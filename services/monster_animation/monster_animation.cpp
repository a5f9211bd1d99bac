/*
 * Looks up an action's animator state by its enum value, then records the action and plays the
 * state.
 */
#include "services/monster_animation/monster_animation.h"

namespace Ormund {

namespace {
// In the order of MonsterActing.
constexpr const char* kStates[kMonsterActingCount] = {
    "attack", "attack-bow", "attack-smash", "attack-stab", "attack-swing", "buff-down", "buff-up", "dance1",
    "dance2", "dance3",     "die",          "duck",        "fall",         "fly",       "ground",  "happy",
    "hurt",   "idle",       "jump",         "laugh",       "leap",         "pull",      "push",    "roll",
    "run",    "sad",        "sit",          "slide-down",  "spring",       "sleep",     "walk",
};
}  // namespace

// The value is checked against 0 to 30 before it indexes the table, so a stored number outside the
// enum gives nullptr.
const char* MonsterAnimation::StateName(Ormund::MonsterActing acting) {
  int index = static_cast<int>(acting);
  return index >= 0 && index < kMonsterActingCount ? kStates[index] : nullptr;
}

// An action without a state is still recorded, but nothing new is played.
void MonsterAnimation::SetAnimation(Ormund::MonsterActing acting) {
  if (IsDead) return;
  SetMonsterActing(acting);
  if (const char* state = StateName(acting)) Animator->play(state);
}

}  // namespace Ormund

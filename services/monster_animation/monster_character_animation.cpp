/*
 * Sends the monster's actions through one virtual call, SetAnimation(), which a derived class
 * implements. start() has to run before the actions, because it fetches the animator that an
 * override plays on. The end of a clip requests Idle through the same call, so an action lasts
 * until its clip reports completion or another action replaces it. IsDead is not consulted here;
 * ignoring requests for a dead monster is left to the override.
 */
#include "services/monster_animation/monster_character_animation.h"

#include "engine/core/game_object.h"

namespace Ormund {

using Acting = Ormund::MonsterActing;

void MonsterCharacterAnimation::start() {
  Animator = getComponent<engine::Animator>();
  SetAnimation(Acting::Idle);
}

// Each wrapper fixes one enum value: Bow() passes Acting::Bow, which MonsterAnimation turns into
// the state "attack-bow".
void MonsterCharacterAnimation::Attack() { SetAnimation(Acting::Attack); }
void MonsterCharacterAnimation::Bow() { SetAnimation(Acting::Bow); }
void MonsterCharacterAnimation::Smash() { SetAnimation(Acting::Smash); }
void MonsterCharacterAnimation::Stab() { SetAnimation(Acting::Stab); }
void MonsterCharacterAnimation::Swing() { SetAnimation(Acting::Swing); }
void MonsterCharacterAnimation::Buffdown() { SetAnimation(Acting::Buffdown); }
void MonsterCharacterAnimation::Buffup() { SetAnimation(Acting::Buffup); }
void MonsterCharacterAnimation::Dance1() { SetAnimation(Acting::Dance1); }
void MonsterCharacterAnimation::Dance2() { SetAnimation(Acting::Dance2); }
void MonsterCharacterAnimation::Dance3() { SetAnimation(Acting::Dance3); }
// Leaves IsDead unchanged. With MonsterAnimation, IsDead must be set after this call, since
// setting it first would suppress the death animation too.
void MonsterCharacterAnimation::Die() { SetAnimation(Acting::Die); }
void MonsterCharacterAnimation::Duck() { SetAnimation(Acting::Duck); }
void MonsterCharacterAnimation::Fall() { SetAnimation(Acting::Fall); }
void MonsterCharacterAnimation::Fly() { SetAnimation(Acting::Fly); }
void MonsterCharacterAnimation::Ground() { SetAnimation(Acting::Ground); }
void MonsterCharacterAnimation::Happy() { SetAnimation(Acting::Happy); }
void MonsterCharacterAnimation::Hurt() { SetAnimation(Acting::Hurt); }
void MonsterCharacterAnimation::Idle() { SetAnimation(Acting::Idle); }
void MonsterCharacterAnimation::Jump() { SetAnimation(Acting::Jump); }
void MonsterCharacterAnimation::Laugh() { SetAnimation(Acting::Laugh); }
void MonsterCharacterAnimation::Leap() { SetAnimation(Acting::Leap); }
void MonsterCharacterAnimation::Pull() { SetAnimation(Acting::Pull); }
void MonsterCharacterAnimation::Push() { SetAnimation(Acting::Push); }
void MonsterCharacterAnimation::Roll() { SetAnimation(Acting::Roll); }
void MonsterCharacterAnimation::Run() { SetAnimation(Acting::Run); }
void MonsterCharacterAnimation::Sad() { SetAnimation(Acting::Sad); }
void MonsterCharacterAnimation::Sit() { SetAnimation(Acting::Sit); }
void MonsterCharacterAnimation::Slide() { SetAnimation(Acting::Slide); }
void MonsterCharacterAnimation::Spring() { SetAnimation(Acting::Spring); }
void MonsterCharacterAnimation::Sleep() { SetAnimation(Acting::Sleep); }
void MonsterCharacterAnimation::Walk() { SetAnimation(Acting::Walk); }

// When IsDead is set, MonsterAnimation ignores this request, so the end of the death clip does not
// return the monster to idle.
void MonsterCharacterAnimation::PlayAnimationComplete() { SetAnimation(Acting::Idle); }

}  // namespace Ormund

#pragma once
// A monster character driven by an animator with one state per action. The
// actions are entry points for controls and animation events.
#include "services/monster_animation/monster_acting.h"
#include "engine/anim/animator.h"
#include "engine/core/component.h"

namespace Ormund {

class MonsterCharacterAnimation : public engine::Component {
 public:
  bool IsDead = false;  // a dead monster keeps whatever state it was in
  engine::Ref<engine::Animator> Animator;

  Ormund::MonsterActing MonsterActing() const { return monsterActing_; }
  void SetMonsterActing(Ormund::MonsterActing acting) { monsterActing_ = acting; }

  virtual void SetAnimation(Ormund::MonsterActing acting) = 0;

  void start() override;
  void visitRefs(engine::RefVisitor& v) override { v(Animator); }

  void Attack();
  void Bow();
  void Smash();
  void Stab();
  void Swing();
  void Buffdown();
  void Buffup();
  void Dance1();
  void Dance2();
  void Dance3();
  void Die();
  void Duck();
  void Fall();
  void Fly();
  void Ground();
  void Happy();
  void Hurt();
  void Idle();
  void Jump();
  void Laugh();
  void Leap();
  void Pull();
  void Push();
  void Roll();
  void Run();
  void Sad();
  void Sit();
  void Slide();
  void Spring();
  void Sleep();
  void Walk();

  // Raised by the end of an action's clip: back to idle.
  void PlayAnimationComplete();

 private:
  Ormund::MonsterActing monsterActing_ = Ormund::MonsterActing::Idle;
};

}  // namespace Ormund

/*
 * Drives a monster's animation component through a real animator and checks that its recorded
 * action and the animator's current state agree. One table pairs each action method with its enum
 * value and state name; the fixture builds the animator's states from it and the first test walks
 * the same rows. A call on the monster selects a state, and the animator's clipEnded event leads
 * back to idle. The dead flag blocks both paths, new actions and the return to idle.
 */
#include <memory>

#include "services/monster_animation/monster_animation.h"
#include "engine/core/world.h"
#include "tests/support/headless.h"

namespace Ormund {
namespace {

using namespace engine;
using Acting = Ormund::MonsterActing;
using Monster = MonsterCharacterAnimation;

// The state name often differs from the method name, as with Slide and "slide-down", so each row
// spells it out. A new action needs a row here to get a clip and be tested.
const struct {
  void (Monster::*action)();
  Acting acting;
  const char* state;
} kActions[] = {
    {&Monster::Attack, Acting::Attack, "attack"},       {&Monster::Bow, Acting::Bow, "attack-bow"},
    {&Monster::Smash, Acting::Smash, "attack-smash"},   {&Monster::Stab, Acting::Stab, "attack-stab"},
    {&Monster::Swing, Acting::Swing, "attack-swing"},   {&Monster::Buffdown, Acting::Buffdown, "buff-down"},
    {&Monster::Buffup, Acting::Buffup, "buff-up"},      {&Monster::Dance1, Acting::Dance1, "dance1"},
    {&Monster::Dance2, Acting::Dance2, "dance2"},       {&Monster::Dance3, Acting::Dance3, "dance3"},
    {&Monster::Die, Acting::Die, "die"},                {&Monster::Duck, Acting::Duck, "duck"},
    {&Monster::Fall, Acting::Fall, "fall"},             {&Monster::Fly, Acting::Fly, "fly"},
    {&Monster::Ground, Acting::Ground, "ground"},       {&Monster::Happy, Acting::Happy, "happy"},
    {&Monster::Hurt, Acting::Hurt, "hurt"},             {&Monster::Idle, Acting::Idle, "idle"},
    {&Monster::Jump, Acting::Jump, "jump"},             {&Monster::Laugh, Acting::Laugh, "laugh"},
    {&Monster::Leap, Acting::Leap, "leap"},             {&Monster::Pull, Acting::Pull, "pull"},
    {&Monster::Push, Acting::Push, "push"},             {&Monster::Roll, Acting::Roll, "roll"},
    {&Monster::Run, Acting::Run, "run"},                {&Monster::Sad, Acting::Sad, "sad"},
    {&Monster::Sit, Acting::Sit, "sit"},                {&Monster::Slide, Acting::Slide, "slide-down"},
    {&Monster::Spring, Acting::Spring, "spring"},       {&Monster::Sleep, Acting::Sleep, "sleep"},
    {&Monster::Walk, Acting::Walk, "walk"},
};

// A monster whose animator has every state as a half-second clip; idle loops.
class MonsterAnimationTest : public testing_support::HeadlessTest {
 protected:
  MonsterAnimationTest() {
    GameObject& o = createObject("Monster");
    animator_ = &o.addComponent<Animator>();
    for (const auto& a : kActions) {
      auto clip = std::make_shared<AnimationClip>();
      clip->length = 0.5f;
      // Clips that don't loop run out after half a second and so reach the end that sends the
      // monster back to idle.
      clip->loop = a.acting == Acting::Idle;
      animator_->addState(a.state, clip);
    }
    monster_ = &o.addComponent<MonsterAnimation>();
    // The animator knows nothing of the monster, so this connection is what carries a clip's end
    // to it. The cast gives the listener the base type that the method pointer belongs to.
    animator_->clipEnded.addPersistentListener(static_cast<Monster&>(*monster_), &Monster::PlayAnimationComplete);
    frames(1);
  }

  Ref<Animator> animator_;
  Ref<MonsterAnimation> monster_;
};

TEST_F(MonsterAnimationTest, StartsIdleAndEveryActionPlaysItsOwnState) {
  EXPECT_EQ(monster_->Animator.get(), animator_.get());
  EXPECT_EQ(animator_->currentState(), "idle");
  // Die stands in the middle of the table, yet the rows after it still play: calling Die doesn't
  // block later actions, the IsDead flag does.
  for (const auto& a : kActions) {
    (monster_.get()->*a.action)();
    EXPECT_EQ(monster_->MonsterActing(), a.acting) << a.state;
    EXPECT_EQ(animator_->currentState(), a.state);
  }
  EXPECT_EQ(log_.count(LogLevel::Warning), 0) << "every state name exists";
}

TEST_F(MonsterAnimationTest, TheEndOfAnActionsClipReturnsToIdle) {
  monster_->Jump();
  // At 0.4 s the half-second clip is still running; the next 0.2 s takes it to 0.6 s, past its
  // end.
  seconds(0.4);
  EXPECT_EQ(animator_->currentState(), "jump");
  seconds(0.2);
  EXPECT_EQ(animator_->currentState(), "idle");
  EXPECT_EQ(monster_->MonsterActing(), Acting::Idle);
}

TEST_F(MonsterAnimationTest, ADeadMonsterKeepsItsStateAndAction) {
  monster_->Die();
  // The flag is set by hand after Die, because a monster already marked dead would keep its old
  // state and refuse the death clip as well.
  monster_->IsDead = true;
  monster_->Walk();
  // One second is twice the length of the clip, so its end has surely been reached.
  seconds(1.0);
  EXPECT_EQ(animator_->timesPlayed("walk"), 0);
  EXPECT_EQ(animator_->currentState(), "die") << "not even the clip's end brings it back";
  EXPECT_EQ(monster_->MonsterActing(), Acting::Die);
}

TEST_F(MonsterAnimationTest, AValueOutsideTheActionsIsRecordedButPlaysNothing) {
  monster_->Hurt();
  // The cast makes a value that no table row uses. The action is stored before a state is chosen,
  // so the monster reports 31 while the hurt clip goes on, neither replaced nor restarted.
  monster_->SetAnimation(static_cast<Acting>(31));
  EXPECT_EQ(static_cast<int>(monster_->MonsterActing()), 31);
  EXPECT_EQ(animator_->currentState(), "hurt");
  EXPECT_EQ(animator_->timesPlayed("hurt"), 1);
  EXPECT_EQ(log_.count(LogLevel::Warning), 0);
}

}  // namespace
}  // namespace Ormund

#pragma once

namespace Ormund {

// The monster's actions; the values are what scenes and events store.
enum class MonsterActing : int {
  Attack,
  Bow,
  Smash,
  Stab,
  Swing,
  Buffdown,
  Buffup,
  Dance1,
  Dance2,
  Dance3,
  Die,
  Duck,
  Fall,
  Fly,
  Ground,
  Happy,
  Hurt,
  Idle,
  Jump,
  Laugh,
  Leap,
  Pull,
  Push,
  Roll,
  Run,
  Sad,
  Sit,
  Slide,
  Spring,
  Sleep,
  Walk,
};

inline constexpr int kMonsterActingCount = 31;

}  // namespace Ormund

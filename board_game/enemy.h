#pragma once
// The enemy that takes a growing toll every fifth year, the cracked bell that
// ends a year, and two decorative pieces of the table with hover texts.
#include <functional>
#include <string>
#include <vector>

#include "services/singleton/singleton.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/render/particle_system.h"

namespace Ormund {

class EnemyCtr : public Singleton<EnemyCtr> {
  ENGINE_COMPONENT(EnemyCtr)
 public:
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::ParticleSystem> hurtEffect;
  engine::Ref<engine::AudioSource> audioSource;
  // What the next blow subtracts from the player's power. After each blow it becomes the square of
  // 5 * AttackNum; the start value 25 fits the same formula with AttackNum 1.
  int Attack_int = 25;
  // The number of the coming blow, counted from 1 and put back to 1 by init.
  int AttackNum = 1;

  void init();
  void Attack();
  // Public because the year routine in GameMgr starts it directly on this component; init can then
  // stop it.
  engine::Routine EnemyAttack();

  void start() override { Attack_int = 25; }
  void onPointerEnter(const engine::PointerEvent&) override;
  void onPointerExit(const engine::PointerEvent&) override;
  void visitRefs(engine::RefVisitor& v) override { v(animator)(hurtEffect)(audioSource); }
};

class SettlementButtonCtr : public engine::Component {
  ENGINE_COMPONENT(SettlementButtonCtr)
 public:
  engine::Ref<engine::Animator> ButtonAnimator;
  engine::AudioClipPtr myAudioClip;
  engine::Ref<engine::AudioSource> audioSource;
  // Asks the player before a year that leaves pieces in the box or an offer
  // untaken; `ring` ends the year if they agree. None: the bell rings at once.
  std::function<void(const std::string& question, std::function<void()> ring)> askFirst;

  void Settlement() {}
  // What the bell would ask before ending the year now, or nothing.
  std::string YearQuestion() const;
  // Ends the year: the year routine and the bell's sound.
  void Ring();

  void onPointerDown(const engine::PointerEvent&) override;
  void onPointerUp(const engine::PointerEvent&) override;
  void onPointerEnter(const engine::PointerEvent&) override;
  void visitRefs(engine::RefVisitor& v) override { v(ButtonAnimator)(audioSource); }
};

class CubeCtr : public engine::Component {
  ENGINE_COMPONENT(CubeCtr)
 public:
  void onPointerEnter(const engine::PointerEvent&) override;
  void onPointerExit(const engine::PointerEvent&) override;
};

class CandleCtr : public Singleton<CandleCtr> {
  ENGINE_COMPONENT(CandleCtr)
 public:
  std::vector<engine::Ref<engine::GameObject>> Candles;

  void ShowCandle() {}
  void visitRefs(engine::RefVisitor& v) override { v(Candles); }
};

}  // namespace Ormund

/*
 * Declares the parts of an offer: slots that hold one piece each, the machine that moves and
 * refills them, and the urn that reacts to draws. DrawCtr owns the cycle, with Go() opening an
 * offer and To() closing it, while a slot reports a press and runs the taking of its own piece.
 */
#pragma once
// The draw machine that slides in with an offer of new pieces, its reward
// slots, and the divine urn the pieces are drawn from.
#include <vector>

#include "services/singleton/singleton.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"

namespace Ormund {

class RewardCtr : public engine::Component {
  ENGINE_COMPONENT(RewardCtr)
 public:
  engine::Ref<engine::Transform> Girdposition;
  engine::Ref<engine::GameObject> Reward;
  // False before the first offer too, so a slot has something to take only when this is false and
  // Reward is set.
  bool IsEmpty = false;

  // Needs a set Reward; take() checks that before starting it.
  engine::Routine GetReware();

  void onPointerDown(const engine::PointerEvent&) override;
  void onPointerUp(const engine::PointerEvent&) override;
  void onPointerEnter(const engine::PointerEvent&) override;
  void onPointerExit(const engine::PointerEvent&) override;
  void visitRefs(engine::RefVisitor& v) override { v(Girdposition)(Reward); }
  // Takes the offer into the urn; draws follow.
  void take();

 private:
  void press();
};

class DrawCtr : public Singleton<DrawCtr> {
  ENGINE_COMPONENT(DrawCtr)
 public:
  engine::Ref<engine::Transform> StartPoint;
  engine::Ref<engine::Transform> EndPoint;
  engine::Ref<engine::GameObject> Draw;
  engine::AudioClipPtr GoClip;
  engine::AudioClipPtr ToClip;
  engine::Ref<engine::AudioSource> audioSource;
  // A slot's position here is the index that its Take move carries.
  std::vector<engine::Ref<RewardCtr>> rewardCtrs;
  bool Canvariation = false;

  void init();
  void Go();
  // Destroys leftovers of an earlier offer first, so it may be called with slots still full.
  void GenerateReward();
  void To();
  void DelectReward();

  void visitRefs(engine::RefVisitor& v) override { v(StartPoint)(EndPoint)(Draw)(audioSource)(rewardCtrs); }

 private:
  void Slide(engine::Transform& from, engine::Transform& to);
};

class GumballCtr : public Singleton<GumballCtr> {
  ENGINE_COMPONENT(GumballCtr)
 public:
  engine::Ref<engine::AudioSource> audioSource;

  void Shark(float time);

  void onPointerEnter(const engine::PointerEvent&) override;
  void onPointerExit(const engine::PointerEvent&) override;
  void visitRefs(engine::RefVisitor& v) override { v(audioSource); }
};

}  // namespace Ormund

/*
 * Sends pooled reward tokens to their collection points. start makes the two pools, the Generate
 * methods run routines that spawn copies from them, and the completion of each flight hands its
 * copy back through despawnFrom. The callbacks hold Refs to the manager and the copy, so they can
 * test whether either still exists. onDisable ends the flights still under way and takes their
 * copies back.
 */
#include "services/effects/receive_effect_mgr.h"

#include "services/effects/effect_pool.h"
#include "services/effects/token_flight.h"
#include "engine/core/transform.h"
#include "engine/platform/log.h"
#include "engine/tween/tweens.h"

namespace Ormund {

using engine::GameObject;
using engine::Ref;

namespace {
constexpr const char* kFixedDiamondKey = "DiamondObjectPoolKey";

// Despawns `copy` from the pool named `key` of `mgr`, if both still exist.
template <class Mgr>
void despawnFrom(const Ref<Mgr>& mgr, const std::string& key, const Ref<GameObject>& copy) {
  if (!mgr || !mgr->_objectpool) return;
  if (ObjectPool* pool = (*mgr->_objectpool)[key]) pool->Despawn(copy);
}
}  // namespace

void ReceiveEffectMgr::start() {
  RE = this;
  // Comes first, because both calls below dereference the holder, which is empty until now.
  _objectpool.make();
  AddEffectPool(*_objectpool, DiamondObjectPoolKey, DiamondEffectPrefab, DiamondParent.get());
  AddEffectPool(*_objectpool, IntegralObjectPoolKey, IntegralEffectPrefab, &transform());
}

void ReceiveEffectMgr::onDisable() {
  // The component can be disabled before start has made the pools; there is nothing to return
  // then.
  if (!_objectpool) return;
  for (const std::string* key : {&DiamondObjectPoolKey, &IntegralObjectPoolKey}) {
    ObjectPool* pool = (*_objectpool)[*key];
    if (!pool) continue;
    // The flights of the returned copies end here too, so that a late
    // completion cannot return the same copy once it flies again.
    for (const Ref<GameObject>& copy : pool->ActiveObjects())
      if (copy) engine::Tweens::current().kill(copy->transform(), false);
    // Passing false queues the copies for reuse instead of destroying them. The flights are ended
    // first, while the active list still names their copies.
    pool->DespawnAllActiveObjects(false);
  }
}

void ReceiveEffectMgr::GenerateDiamondEffects(glm::vec3 StartPoint, int RewardCount) {
  startRoutine(StartGenerateDiamondEffects(StartPoint, RewardCount));
}

void ReceiveEffectMgr::GenerateIntegralEffects(glm::vec3 StartPoint) {
  startRoutine(StartGenerateIntegralEffects(StartPoint));
}

std::vector<int> ReceiveEffectMgr::SplitInt(int value, int count) {
  // Keeps the division below from dividing by zero and the cast from turning a negative count into
  // a huge size.
  if (count < 1) {
    engine::Log::error("SplitInt: count must be at least 1, got " + std::to_string(count));
    return {};
  }
  std::vector<int> parts(static_cast<std::size_t>(count), 0);
  engine::Log::debug(std::to_string(count) + "数量");
  int part = value / count;  // truncated toward zero
  for (int i = 0; i < count - 1; ++i) {
    parts[static_cast<std::size_t>(i)] = part;
    engine::Log::debug(std::to_string(part));
  }
  // The last part absorbs the remainder: 30 in 8 parts gives seven times 3 and then 9; -10 in 4
  // gives three times -2 and then -4.
  parts.back() = value - part * (count - 1);
  return parts;
}

engine::Routine ReceiveEffectMgr::StartGenerateDiamondEffects(glm::vec3, int RewardCount) {
  SplitInt(RewardCount, 8);
  Ref<ReceiveEffectMgr> self(this);
  for (int i = 0; i < 8; ++i) {
    // Looked up again on each pass, since the routine is suspended between spawns and a pointer
    // kept across the wait could outlive its pool.
    ObjectPool* pool = _objectpool ? (*_objectpool)[kFixedDiamondKey] : nullptr;
    if (!pool) {
      engine::Log::error(std::string("ReceiveEffectMgr: no pool named '") + kFixedDiamondKey + "'");
      co_return;
    }
    Ref<GameObject> diamond = pool->Spawn(DiamondEffectStartPositon->position());
    diamond->transform().setLocalScale(glm::vec3(1.0f));
    // The key is read from the manager only while it exists; otherwise despawnFrom returns at its
    // first test.
    ScatterThenFly(diamond, 1.0f, DiamondEffectEndPositon,
                   [self, diamond] { despawnFrom(self, self ? self->DiamondObjectPoolKey : std::string(), diamond); });
    co_await engine::wait(0.0025);
  }
}

engine::Routine ReceiveEffectMgr::StartGenerateIntegralEffects(glm::vec3 StartPoint) {
  Ref<ReceiveEffectMgr> self(this);
  ObjectPool* pool = _objectpool ? (*_objectpool)[IntegralObjectPoolKey] : nullptr;
  if (!pool) {
    engine::Log::error("ReceiveEffectMgr: no pool named '" + IntegralObjectPoolKey + "'");
    co_return;
  }
  Ref<GameObject> token = pool->Spawn(StartPoint);
  token->transform().setLocalScale(glm::vec3(2.0f));
  // The end position is read now, before the delay, so a target that moves later is not followed.
  // The copy goes back to its pool from the completion callback, not from the wait below.
  engine::Tweens::current()
      .moveTo(token->transform(), IntegralEffectEndPositon->position(), 0.55f)
      .setDelay(0.3f)
      .setEase(engine::Ease::InQuad)
      .onComplete([self, token] { despawnFrom(self, self ? self->IntegralObjectPoolKey : std::string(), token); });
  co_await engine::wait(0.5);
}

}  // namespace Ormund

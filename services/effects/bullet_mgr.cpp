/*
 * Throws bursts of five pooled tokens that scatter, fly to the end point and go back to the pool.
 * start makes that pool, so it must run before the first burst.
 */
#include "services/effects/bullet_mgr.h"

#include "services/effects/effect_pool.h"
#include "services/effects/token_flight.h"
#include "engine/core/transform.h"
#include "engine/platform/log.h"

namespace Ormund {

using engine::GameObject;
using engine::Ref;

void BulletMgr::start() {
  BM = this;
  _objectpool.make();
  AddEffectPool(*_objectpool, IntegralObjectPoolKey, IntegralEffectPrefab, &transform());
}

// The start point is read once, here, so moving it doesn't bend a burst under way.
void BulletMgr::GenerateIntegralEffects() { startRoutine(StartGenerateIntegralEffects(StartPositon->position())); }

engine::Routine BulletMgr::StartGenerateIntegralEffects(glm::vec3 StartPoint) {
  // A token may land after the manager is gone, so the landing callback checks this reference
  // before it touches the pools.
  Ref<BulletMgr> self(this);
  for (int i = 0; i < 5; ++i) {
    ObjectPool* pool = _objectpool ? (*_objectpool)[IntegralObjectPoolKey] : nullptr;
    if (!pool) {
      engine::Log::error("BulletMgr: no pool named '" + IntegralObjectPoolKey + "'");
      co_return;
    }
    Ref<GameObject> token = pool->Spawn(StartPoint);
    token->transform().setLocalScale(glm::vec3(1.0f));
    ScatterThenFly(token, 1.5f, IntegralEffectEndPositon, [self, token] {
      if (!self || !self->_objectpool) return;
      if (ObjectPool* p = (*self->_objectpool)[self->IntegralObjectPoolKey]) p->Despawn(token);
    });
    co_await engine::wait(0.0025);
  }
  co_await engine::wait(0.5);
}

}  // namespace Ormund

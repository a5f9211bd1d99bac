/*
 * Hands out pooled effects and takes each back after a fixed wait. Both getters go through
 * SpawnAndReturnLater, which starts the DeSpawn routine for the copy it returns, so callers never
 * return one themselves.
 */
#include "services/effects/effect_mgr.h"

#include "services/effects/effect_pool.h"
#include "engine/platform/log.h"

namespace Ormund {

using engine::GameObject;
using engine::Ref;

void EffectMgr::start() {
  _objectpool.make();
  AddEffectPool(*_objectpool, DiedEffectObjectPoolKey, DiedEffect, &transform());
  AddEffectPool(*_objectpool, HpAddEffectObjectPoolKey, HpAddEffect, &transform());
}

Ref<GameObject> EffectMgr::SpawnAndReturnLater(const std::string& key) {
  ObjectPool* pool = _objectpool ? (*_objectpool)[key] : nullptr;
  if (!pool) {
    engine::Log::error("EffectMgr: no effect pool named '" + key + "'");
    return {};
  }
  Ref<GameObject> effect = pool->Spawn(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  startRoutine(DeSpawn(effect, key));
  return effect;
}

Ref<GameObject> EffectMgr::getDiedEffect() { return SpawnAndReturnLater(DiedEffectObjectPoolKey); }
Ref<GameObject> EffectMgr::getHpADDEffect() { return SpawnAndReturnLater(HpAddEffectObjectPoolKey); }

// The key is taken by value because the routine outlives the call that started it.
engine::Routine EffectMgr::DeSpawn(Ref<GameObject> G, std::string key) {
  co_await engine::wait(5.0);
  // Looked up again after the wait, so no pool pointer is held across it.
  if (ObjectPool* pool = _objectpool ? (*_objectpool)[key] : nullptr) pool->Despawn(G);
}

}  // namespace Ormund

/*
 * Keeps two pools of effect objects and lends instances out for a limited time. Each getter looks
 * up its pool by key, spawns an object at the origin without rotation and starts a routine that
 * gives it back after wait(5.0). The pools are built in start(), so until then a getter logs an
 * error and returns an empty Ref.
 */
#include "core/effects/effect_mgr.h"

#include <stdexcept>

#include "engine/platform/log.h"

namespace Ormund {

using engine::GameObject;
using engine::Ref;

// The pools are not copied: a copy has none until its own start() runs.
EffectMgr::EffectMgr(const EffectMgr& other)
    : Singleton<EffectMgr>(other),
      DiedEffect(other.DiedEffect),
      HpAddEffect(other.HpAddEffect),
      DiedEffectObjectPoolKey(other.DiedEffectObjectPoolKey),
      HpAddEffectObjectPoolKey(other.HpAddEffectObjectPoolKey) {}

void EffectMgr::start() {
  _objectpool = std::make_unique<DictionaryObjectPool>();
  // A missing template was logged by the pool; that pool is simply absent.
  try {
    _objectpool->AddObjectPool(DiedEffectObjectPoolKey, DiedEffect, &transform(), 1);
  } catch (const std::invalid_argument&) {
  }
  try {
    _objectpool->AddObjectPool(HpAddEffectObjectPoolKey, HpAddEffect, &transform(), 1);
  } catch (const std::invalid_argument&) {
  }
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

// G and key are taken by value because the coroutine outlives the call that started it.
engine::Routine EffectMgr::DeSpawn(Ref<GameObject> G, std::string key) {
  co_await engine::wait(5.0);
  if (ObjectPool* pool = _objectpool ? (*_objectpool)[key] : nullptr) pool->Despawn(G);
}

}  // namespace Ormund

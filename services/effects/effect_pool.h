#pragma once
#include <string>

#include "services/pools/object_pool.h"

namespace Ormund {

// Registers an effect's pool with one copy made in advance. A missing template
// was already logged by the pool; that pool is then simply absent.
void AddEffectPool(DictionaryObjectPool& pools, const std::string& key, engine::Ref<engine::GameObject> prefab,
                   engine::Transform* parent);

}  // namespace Ormund

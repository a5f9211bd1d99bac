/*
 * Turns a refused registration, signalled by std::invalid_argument, into an absent pool, which
 * users then meet as a null lookup; other exceptions still reach the caller.
 */
#include "services/effects/effect_pool.h"

#include <stdexcept>

namespace Ormund {

void AddEffectPool(DictionaryObjectPool& pools, const std::string& key, engine::Ref<engine::GameObject> prefab,
                   engine::Transform* parent) {
  try {
    pools.AddObjectPool(key, prefab, parent, 1);
  } catch (const std::invalid_argument&) {
  }
}

}  // namespace Ormund

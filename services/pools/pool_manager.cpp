/*
 * Keeps deactivated objects under the manager and hands them out again by name. Dispose appends to
 * the list; LoadPrefab takes the first match off it or, failing that, instantiates a template and
 * gives the copy the name it was asked for, which is how a later search finds it again.
 * SelfDestroying stands apart and removes its own object after a delay.
 */
#include "services/pools/pool_manager.h"

#include "engine/core/rect_transform.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/platform/log.h"

namespace Ormund {

using engine::GameObject;
using engine::Ref;

void PoolManager::awake() {
  _instance = this;
  InitPool();
}

void PoolManager::OnDestory() { _instance.reset(); }

// Forgets the cached objects without destroying them, unlike ClearPool.
void PoolManager::InitPool() { objectPool.clear(); }

void PoolManager::Dispose(engine::Transform& tr) {
  // Works on a copy of the list, because setParent below takes each child away from tr while the
  // loop runs.
  std::vector<Ref<engine::Transform>> children(tr.children().begin(), tr.children().end());
  for (auto& child : children) {
    if (!child) continue;
    GameObject& go = child->gameObject();
    go.setActive(false);
    go.transform().setParent(&transform(), true);
    objectPool.emplace_back(go);
  }
  // Entries whose object is already destroyed count towards the limit too. With 53 entries and a
  // maxSize of 50, the first three go.
  while (static_cast<int>(objectPool.size()) > maxSize) {
    Ref<GameObject> oldest = objectPool.front();
    objectPool.erase(objectPool.begin());
    if (oldest) engine::destroy(*oldest);
  }
  engine::Resources::unloadUnused();
}

void PoolManager::Dispose(GameObject& obj) {
  obj.setActive(false);
  obj.transform().setParent(&transform(), true);
  objectPool.emplace_back(obj);
}

Ref<GameObject> PoolManager::LoadPrefab(engine::Transform& parent, const std::string& path) {
  auto slash = path.rfind('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  Ref<GameObject> obj = LoadPrefab(path, name);
  if (!obj) return obj;
  obj->transform().setParent(&parent, true);
  // Follows setParent, since keeping the world position under a new parent changes the local
  // values that are reset here.
  SetLoaclScale(*obj);
  obj->setActive(true);
  return obj;
}

Ref<GameObject> PoolManager::LoadPrefab(const std::string& path, const std::string& name) {
  Ref<GameObject> found;
  for (auto it = objectPool.begin(); it != objectPool.end(); ++it) {
    // A destroyed entry has no name to compare; it is passed over.
    if (*it && (*it)->name() == name) {
      found = *it;
      // Taking the entry off the list keeps a second caller from getting the same object. The
      // erase invalidates the iterator, so the loop has to end here.
      objectPool.erase(it);
      break;
    }
  }
  if (found) return found;
  Ref<GameObject> templ = engine::Resources::loadTemplate(path);
  if (!templ) {
    engine::Log::error("PoolManager: no template at resource path '" + path + "'");
    return {};
  }
  GameObject& copy = engine::instantiate(*templ);
  copy.setName(name);
  return Ref<GameObject>(copy);
}

void PoolManager::SetLoaclScale(GameObject& object) {
  if (auto* rect = dynamic_cast<engine::RectTransform*>(&object.transform())) {
    rect->setAnchoredPosition3D(glm::vec3(0.0f));
    rect->setOffsetMin(glm::vec2(0.0f));
    rect->setOffsetMax(glm::vec2(0.0f));
  }
  object.transform().setLocalScale(glm::vec3(1.0f));
}

void PoolManager::ClearPool() {
  for (auto& obj : objectPool)
    if (obj) engine::destroy(*obj);
  objectPool.clear();
}

void SelfDestroying::awake() { startRoutine(DestroyAfterDelay()); }

engine::Routine SelfDestroying::DestroyAfterDelay() {
  co_await engine::wait(Delay);
  engine::destroy(gameObject());
}

}  // namespace Ormund

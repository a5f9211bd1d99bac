#pragma once
// A name-keyed cache of scene objects loaded from the engine's
// resources (PoolManager), and a component that destroys its own object after
// a delay (SelfDestroying). Nothing in the games calls either; scenes may use them.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace Ormund {

class PoolManager : public engine::Component {
  ENGINE_COMPONENT(PoolManager)
 public:
  PoolManager() = default;
  // A copy keeps the authored maxSize; its cache starts empty.
  PoolManager(const PoolManager& other) : engine::Component(other), maxSize(other.maxSize) {}

  int maxSize = 50;
  std::vector<engine::Ref<engine::GameObject>> objectPool;

  // The current manager, or none (a destroyed one until OnDestory is called).
  static PoolManager* Ins() { return _instance.get(); }

  // When the component is created: _instance <- this, then InitPool.
  void awake() override;
  virtual void OnDestory();

  void InitPool();
  // Returns all children of tr to the cache, then trims it to maxSize (oldest
  // destroyed first) and unloads unused resources.
  void Dispose(engine::Transform& tr);
  // Deactivates obj, parents it here (keeping its world position) and caches it; no limit.
  void Dispose(engine::GameObject& obj);
  // An active object for the resource path ("a/b/Hit" is named "Hit"), from
  // the cache or a new copy; none when neither the cache nor the resources have it.
  engine::Ref<engine::GameObject> LoadPrefab(engine::Transform& parent, const std::string& path);
  engine::Ref<engine::GameObject> LoadPrefab(const std::string& path, const std::string& name);
  void SetLoaclScale(engine::GameObject& object);
  void ClearPool();

 private:
  static inline engine::Ref<PoolManager> _instance;
};

class SelfDestroying : public engine::Component {
  ENGINE_COMPONENT(SelfDestroying)
 public:
  float Delay = 0.0f;

  void awake() override;

 private:
  engine::Routine DestroyAfterDelay();
};

}  // namespace Ormund

#pragma once
// Objects loaded from the engine's resources are cached by name and reused
// (PoolManager), so a scene that shows the same effect again and again loads
// it once; SelfDestroying lets a one-off object clean up after itself. The
// games do not use either; a scene may.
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
  int maxSize = 50;
  std::vector<engine::Ref<engine::GameObject>> objectPool;

  // The current manager, or none (a destroyed one until OnDestory is called).
  static PoolManager* Ins() { return _instance.get(); }

  // A copy wakes with an empty cache of its own.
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

#pragma once
// Pools of copies of one template, and sets of such pools looked up
// by name. A copy is active (handed out), inactive (queued for reuse) or
// destroyed; "a copy that still exists" is a Ref that tests true.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace Ormund {

class ObjectPool;

// A list of callbacks (target, sender), called in subscription order. A change
// of the list made from inside a callback takes effect from the next raise.
class PoolEvent {
 public:
  using Handler = std::function<void(engine::GameObject& target, ObjectPool& sender)>;

  // Adds a subscriber; `owner` (may be none) names who subscribed, for
  // unsubscribe(owner). A subscriber whose owner was destroyed is skipped.
  void subscribe(Handler handler, engine::Ref<engine::Component> owner = nullptr);
  // Removes the last subscription made by `owner`; false if it has none.
  bool unsubscribe(const engine::Component& owner);
  void raise(engine::GameObject& target, ObjectPool& sender);
  int subscriberCount() const { return static_cast<int>(subscribers_.size()); }
  void clear() { subscribers_.clear(); }

  PoolEvent& operator+=(Handler handler) {
    subscribe(std::move(handler));
    return *this;
  }

 private:
  struct Subscriber {
    Handler handler;
    engine::Ref<engine::Component> owner;
    bool owned = false;
  };
  std::vector<Subscriber> subscribers_;
};

// Raised after every spawn.
class SpawnEvent : public PoolEvent {};
// Raised on every successful despawn.
class DespawnEvent : public PoolEvent {};

// A component on a pooled template may implement either interface to hear
// about every spawn and despawn of the pool (a subscriber tells its own object
// by the target argument).
class ISpawnEvent {
 public:
  virtual ~ISpawnEvent() = default;
  virtual void OnSpawned(engine::GameObject& target, ObjectPool& sender) = 0;
};
class IDespawnEvent {
 public:
  virtual ~IDespawnEvent() = default;
  virtual void OnDespawned(engine::GameObject& target, ObjectPool& sender) = 0;
};

class ObjectPool {
 public:
  // A none template logs "The parameter 'prefab' can not be null in the
  // objectpool." as an error and throws std::invalid_argument with that text.
  explicit ObjectPool(engine::Ref<engine::GameObject> prefab);
  ObjectPool(engine::Ref<engine::GameObject> prefab, engine::Transform* parent);
  ObjectPool(engine::Ref<engine::GameObject> prefab, int preallocateAmount);
  ObjectPool(engine::Ref<engine::GameObject> prefab, engine::Transform* parent, int preallocateAmount);
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;

  static constexpr const char* kNullPrefabMessage = "The parameter 'prefab' can not be null in the objectpool.";

  SpawnEvent OnObjectSpawn;
  DespawnEvent OnObjectDeSpawn;

  int Count() const { return static_cast<int>(ActiveObject.size()); }
  int CountInactive() const { return static_cast<int>(DespawnedElements.size()); }
  int CountAll() const { return Count() + CountInactive(); }

  bool Contains(const engine::Ref<engine::GameObject>& item) const;
  bool ContainsActive(const engine::Ref<engine::GameObject>& item) const;
  bool ContainsInactive(const engine::Ref<engine::GameObject>& item) const;

  engine::Ref<engine::GameObject> Spawn();
  engine::Ref<engine::GameObject> Spawn(glm::vec3 pos);
  engine::Ref<engine::GameObject> Spawn(glm::vec3 pos, glm::quat rot);

  bool Despawn(const engine::Ref<engine::GameObject>& pObject);
  bool Despawn(const engine::Ref<engine::GameObject>& pObject, bool destroyObject);
  bool DespawnAllActiveObjects();
  bool DespawnAllActiveObjects(bool destroyObject);

  void Allocate(int amount);
  void DeAllocate(int amount);

  // Read-only views: the active copies in spawn
  // order and the queue front to back.
  const std::vector<engine::Ref<engine::GameObject>>& ActiveObjects() const { return ActiveObject; }
  const std::deque<engine::Ref<engine::GameObject>>& InactiveObjects() const { return DespawnedElements; }

 private:
  engine::Ref<engine::GameObject> Instantiate();
  bool DespawnInternal(engine::Ref<engine::GameObject> pObject, bool destroyObject, bool nullcheck);
  void PurgeDeadActive();

  std::vector<engine::Ref<engine::GameObject>> ActiveObject;
  std::deque<engine::Ref<engine::GameObject>> DespawnedElements;
  engine::Ref<engine::GameObject> Prefab;
  engine::Ref<engine::Transform> Parent;
};

class DictionaryObjectPool {
 public:
  DictionaryObjectPool() = default;
  DictionaryObjectPool(const DictionaryObjectPool&) = delete;
  DictionaryObjectPool& operator=(const DictionaryObjectPool&) = delete;

  // The first pool registered under the name, or none.
  ObjectPool* operator[](const std::string& lookupName) const;
  // The pool at the position; outside the list: an error is logged and none returned.
  ObjectPool* operator[](int index) const;

  void AddObjectPool(const std::string& lookupName, std::unique_ptr<ObjectPool> pool);
  // These make the pool first; a none template throws std::invalid_argument
  // (after logging the error) and nothing is added.
  void AddObjectPool(const std::string& lookupName, engine::Ref<engine::GameObject> prefab);
  void AddObjectPool(const std::string& lookupName, engine::Ref<engine::GameObject> prefab, engine::Transform* parent);
  void AddObjectPool(const std::string& lookupName, engine::Ref<engine::GameObject> prefab, int preallocateAmount);
  void AddObjectPool(const std::string& lookupName, engine::Ref<engine::GameObject> prefab, engine::Transform* parent,
                     int preallocateAmount);

  bool RemoveObjectPool(const std::string& lookupName);
  bool RemoveObjectPool(const std::string& lookupName, bool destroyObject);
  bool RemoveObjectPool(int index);
  bool RemoveObjectPool(int index, bool destroyObject);

  int Count() const { return static_cast<int>(_objectPools.size()); }

 private:
  std::vector<std::unique_ptr<ObjectPool>> _objectPools;
  std::vector<std::string> _lookupString;
};

}  // namespace Ormund

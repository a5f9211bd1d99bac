/*
 * Circulates copies of a template: Spawn() moves one from the inactive queue to the active list,
 * Despawn() moves it back, and Spawn() makes a new copy when the queue holds no living one. Both
 * containers hold Refs that test false once their object is destroyed elsewhere, so entries are
 * tested before use. Event callbacks may destroy the object being handled, which is why despawning
 * checks it again after raising. DictionaryObjectPool owns its pools in one vector, parallel to a
 * vector of names, and finds them by linear search.
 */
#include "services/pools/object_pool.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/platform/log.h"

namespace Ormund {

using engine::GameObject;
using engine::Ref;

// --- PoolEvent ---------------------------------------------------------------

void PoolEvent::subscribe(Handler handler, Ref<engine::Component> owner) {
  // Remembered separately because a destroyed owner's Ref also tests false; without the flag,
  // raise() could not tell a dead owner from a subscription made without one.
  bool owned = static_cast<bool>(owner);
  subscribers_.push_back(Subscriber{std::move(handler), owner, owned});
}

bool PoolEvent::unsubscribe(const engine::Component& owner) {
  for (auto it = subscribers_.rbegin(); it != subscribers_.rend(); ++it)
    if (it->owned && it->owner.handle() == owner.handle()) {
      // A reverse iterator's base() lies one element after it, so std::next(it).base() is the
      // forward iterator to the match itself.
      subscribers_.erase(std::next(it).base());
      return true;
    }
  return false;
}

void PoolEvent::raise(GameObject& target, ObjectPool& sender) {
  // A snapshot: subscriptions changed by a callback count from the next raise.
  std::vector<Subscriber> snapshot = subscribers_;
  Ref<GameObject> alive(target);
  for (auto& s : snapshot) {
    // An earlier callback may have destroyed the target; the remaining subscribers are then not
    // called.
    if (!alive) return;
    if (s.owned && !s.owner) continue;  // its component was destroyed
    s.handler(*alive, sender);
  }
}

// --- ObjectPool --------------------------------------------------------------

namespace {
// Called from the member initializers, so a null template throws before the pool is constructed
// and before any copy is made.
Ref<GameObject> checkedPrefab(Ref<GameObject> prefab) {
  if (!prefab) {
    engine::Log::error(ObjectPool::kNullPrefabMessage);
    throw std::invalid_argument(ObjectPool::kNullPrefabMessage);
  }
  return prefab;
}

template <class List>
auto findRef(List& list, const Ref<GameObject>& item) {
  return std::find_if(list.begin(), list.end(), [&](const Ref<GameObject>& r) { return r.handle() == item.handle(); });
}
}  // namespace

ObjectPool::ObjectPool(Ref<GameObject> prefab) : Prefab(checkedPrefab(prefab)) {}

ObjectPool::ObjectPool(Ref<GameObject> prefab, engine::Transform* parent) : Prefab(checkedPrefab(prefab)), Parent(parent) {}

ObjectPool::ObjectPool(Ref<GameObject> prefab, int preallocateAmount) : ObjectPool(prefab) {
  // Going through Instantiate() also subscribes these copies to the events. An amount of zero or
  // less makes none.
  for (int i = 0; i < preallocateAmount; ++i) DespawnedElements.push_back(Instantiate());
}

ObjectPool::ObjectPool(Ref<GameObject> prefab, engine::Transform* parent, int preallocateAmount) : ObjectPool(prefab, parent) {
  for (int i = 0; i < preallocateAmount; ++i) DespawnedElements.push_back(Instantiate());
}

bool ObjectPool::Contains(const Ref<GameObject>& item) const { return ContainsActive(item) || ContainsInactive(item); }
bool ObjectPool::ContainsActive(const Ref<GameObject>& item) const {
  return findRef(ActiveObject, item) != ActiveObject.end();
}
bool ObjectPool::ContainsInactive(const Ref<GameObject>& item) const {
  return findRef(DespawnedElements, item) != DespawnedElements.end();
}

// Makes an inactive copy and connects its event components to this pool. Handlers are shared
// across the pool: with three subscribed copies alive, one spawn calls OnSpawned three times, with
// the same target.
Ref<GameObject> ObjectPool::Instantiate() {
  GameObject& copy = engine::instantiate(*Prefab);
  if (Parent) copy.transform().setParent(Parent.get(), true);
  if (auto* spawn = copy.getComponent<ISpawnEvent>()) {
    // ISpawnEvent does not derive from Component, so a cross-cast finds the component behind the
    // interface. Its Ref lets the handler detect that the component is gone instead of using a
    // dangling pointer.
    auto* component = dynamic_cast<engine::Component*>(spawn);
    Ref<engine::Component> owner(component);
    OnObjectSpawn.subscribe(
        [owner](GameObject& target, ObjectPool& sender) {
          if (auto* c = dynamic_cast<ISpawnEvent*>(owner.get())) c->OnSpawned(target, sender);
        },
        owner);
  }
  if (auto* despawn = copy.getComponent<IDespawnEvent>()) {
    auto* component = dynamic_cast<engine::Component*>(despawn);
    Ref<engine::Component> owner(component);
    OnObjectDeSpawn.subscribe(
        [owner](GameObject& target, ObjectPool& sender) {
          if (auto* c = dynamic_cast<IDespawnEvent*>(owner.get())) c->OnDespawned(target, sender);
        },
        owner);
  }
  copy.setActive(false);
  return Ref<GameObject>(copy);
}

Ref<GameObject> ObjectPool::Spawn() { return Spawn(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)); }
Ref<GameObject> ObjectPool::Spawn(glm::vec3 pos) { return Spawn(pos, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)); }

Ref<GameObject> ObjectPool::Spawn(glm::vec3 pos, glm::quat rot) {
  Ref<GameObject> copy;
  // Copies destroyed while queued are dropped until a living one turns up. With dead, dead, A in
  // the queue, two entries are discarded and A is reused.
  while (!DespawnedElements.empty() && !copy) {
    copy = DespawnedElements.front();
    DespawnedElements.pop_front();
  }
  if (!copy) copy = Instantiate();
  copy->transform().setPosition(pos);
  copy->transform().setRotation(rot);
  // Listed before activation and the event, so a callback can already find this copy with
  // ContainsActive() or despawn it.
  ActiveObject.push_back(copy);
  copy->setActive(true);
  // Tested again because activation can run component code; a copy destroyed there raises no event
  // and is returned as a Ref that tests false.
  if (copy) OnObjectSpawn.raise(*copy, *this);
  return copy;
}

void ObjectPool::PurgeDeadActive() {
  ActiveObject.erase(std::remove_if(ActiveObject.begin(), ActiveObject.end(), [](const Ref<GameObject>& r) { return !r; }),
                     ActiveObject.end());
}

bool ObjectPool::Despawn(const Ref<GameObject>& pObject) { return DespawnInternal(pObject, false, true); }
bool ObjectPool::Despawn(const Ref<GameObject>& pObject, bool destroyObject) {
  return DespawnInternal(pObject, destroyObject, true);
}

// Gives false for an object not active in this pool, including one already despawned. pObject is
// taken by value because DespawnAllActiveObjects() passes ActiveObject.front(), a reference that
// the erase below would invalidate.
bool ObjectPool::DespawnInternal(Ref<GameObject> pObject, bool destroyObject, bool nullcheck) {
  if (nullcheck) PurgeDeadActive();
  auto it = findRef(ActiveObject, pObject);
  if (it == ActiveObject.end()) return false;
  // Removed before the event, so a callback that despawns the same copy again gets false instead
  // of recursing.
  ActiveObject.erase(it);
  if (pObject) OnObjectDeSpawn.raise(*pObject, *this);
  if (!pObject) return true;  // destroyed meanwhile: nothing left to keep
  // A destroyed copy does not return to the queue. Its subscriptions are removed while its
  // components can still be looked up, which keeps dead owners from piling up in the lists.
  if (destroyObject) {
    if (auto* spawn = pObject->getComponent<ISpawnEvent>())
      if (auto* c = dynamic_cast<engine::Component*>(spawn)) OnObjectSpawn.unsubscribe(*c);
    if (auto* despawn = pObject->getComponent<IDespawnEvent>())
      if (auto* c = dynamic_cast<engine::Component*>(despawn)) OnObjectDeSpawn.unsubscribe(*c);
    engine::destroy(*pObject);
    return true;
  }
  pObject->setActive(false);
  DespawnedElements.push_back(pObject);
  return true;
}

bool ObjectPool::DespawnAllActiveObjects() { return DespawnAllActiveObjects(false); }

bool ObjectPool::DespawnAllActiveObjects(bool destroyObject) {
  PurgeDeadActive();
  // Takes the front each time rather than iterating, since callbacks may change the list. Copies
  // spawned by a callback are despawned too.
  while (!ActiveObject.empty())
    if (!DespawnInternal(ActiveObject.front(), destroyObject, false)) return false;
  return true;
}

void ObjectPool::Allocate(int amount) {
  for (int i = 0; i < amount; ++i) {
    GameObject& copy = engine::instantiate(*Prefab);
    copy.setActive(false);
    if (Parent) copy.transform().setParent(Parent.get(), true);
    DespawnedElements.emplace_back(copy);
  }
}

// Destroys the copies that have waited longest. Entries already dead count towards the amount;
// asking for 5 with 3 queued stops after 3.
void ObjectPool::DeAllocate(int amount) {
  for (int i = 0; i < amount && !DespawnedElements.empty(); ++i) {
    Ref<GameObject> oldest = DespawnedElements.front();
    DespawnedElements.pop_front();
    if (oldest) engine::destroy(*oldest);
  }
}

// --- DictionaryObjectPool ----------------------------------------------------

ObjectPool* DictionaryObjectPool::operator[](const std::string& lookupName) const {
  for (std::size_t i = 0; i < _lookupString.size(); ++i)
    if (_lookupString[i] == lookupName) return _objectPools[i].get();
  return nullptr;
}

ObjectPool* DictionaryObjectPool::operator[](int index) const {
  if (index < 0 || index >= Count()) {
    engine::Log::error("DictionaryObjectPool: no pool at position " + std::to_string(index) + " (it holds " +
                       std::to_string(Count()) + ")");
    return nullptr;
  }
  return _objectPools[static_cast<std::size_t>(index)].get();
}

// Both vectors grow together, so a name and its pool share an index. Duplicate names are accepted;
// a later pool is then reachable only by index until the earlier one is removed.
void DictionaryObjectPool::AddObjectPool(const std::string& lookupName, std::unique_ptr<ObjectPool> pool) {
  _lookupString.push_back(lookupName);
  _objectPools.push_back(std::move(pool));
}

void DictionaryObjectPool::AddObjectPool(const std::string& lookupName, Ref<GameObject> prefab) {
  AddObjectPool(lookupName, std::make_unique<ObjectPool>(prefab));
}
void DictionaryObjectPool::AddObjectPool(const std::string& lookupName, Ref<GameObject> prefab, engine::Transform* parent) {
  AddObjectPool(lookupName, std::make_unique<ObjectPool>(prefab, parent));
}
void DictionaryObjectPool::AddObjectPool(const std::string& lookupName, Ref<GameObject> prefab, int preallocateAmount) {
  AddObjectPool(lookupName, std::make_unique<ObjectPool>(prefab, preallocateAmount));
}
void DictionaryObjectPool::AddObjectPool(const std::string& lookupName, Ref<GameObject> prefab, engine::Transform* parent,
                                         int preallocateAmount) {
  AddObjectPool(lookupName, std::make_unique<ObjectPool>(prefab, parent, preallocateAmount));
}

bool DictionaryObjectPool::RemoveObjectPool(const std::string& lookupName) { return RemoveObjectPool(lookupName, false); }

bool DictionaryObjectPool::RemoveObjectPool(const std::string& lookupName, bool destroyObject) {
  auto it = std::find(_lookupString.begin(), _lookupString.end(), lookupName);
  if (it == _lookupString.end()) return false;
  return RemoveObjectPool(static_cast<int>(it - _lookupString.begin()), destroyObject);
}

bool DictionaryObjectPool::RemoveObjectPool(int index) { return RemoveObjectPool(index, false); }

bool DictionaryObjectPool::RemoveObjectPool(int index, bool destroyObject) {
  if (index < 0 || index >= Count()) return false;
  auto at = static_cast<std::size_t>(index);
  // Done while the pool still exists, because despawn callbacks receive it as sender.
  if (destroyObject && _objectPools[at]) _objectPools[at]->DespawnAllActiveObjects(true);
  // Erasing the same index from both vectors keeps them aligned. Later pools move down by one, and
  // pointers to the removed pool become invalid.
  _lookupString.erase(_lookupString.begin() + index);
  _objectPools.erase(_objectPools.begin() + index);
  return true;
}

}  // namespace Ormund

#pragma once
// Owns every game object of the running application and dispatches the
// component hooks. Objects kept across loads survive `unloadScene`.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace engine {

class Scheduler;

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world of the running engine; game code reaches it through the free functions below.
  static World& current();
  static World* currentOrNull();

  GameObject& createObject(std::string name, Transform* parent = nullptr);
  // An object whose transform is an interface rectangle.
  GameObject& createUIObject(std::string name, Transform* parent = nullptr);
  // A template: outside the scene, never woken, copied with instantiate.
  GameObject& createTemplate(std::string name, bool ui = false);

  GameObject& instantiate(const GameObject& original, Transform* parent = nullptr);
  void destroy(GameObject& object);
  void destroy(Component& component);
  void destroyImmediate(GameObject& object);
  void destroyImmediate(Component& component);
  void keepAcrossLoads(GameObject& object);

  template <class T>
  T* findObjectOfType() const {
    ++typeSearches_;
    for (Component* c : components_)
      if (c && c->gameObject_->activeInHierarchy_ && !c->gameObject_->template_)
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> findObjectsOfType() const {
    std::vector<T*> found;
    forEachOfType<T>([&](T& t) { found.push_back(&t); });
    return found;
  }
  // The same objects, without making a list; `visit` must not add or remove components.
  template <class T, class Visit>
  void forEachOfType(Visit&& visit) const {
    for (Component* c : components_)
      if (c && c->gameObject_->activeInHierarchy_ && !c->gameObject_->template_)
        if (auto* t = dynamic_cast<T*>(c)) visit(*t);
  }
  // The active components of a listed kind (`T::kListed`) that pass `wanted`,
  // asked first as it is cheaper, in creation order; `visit` must not add or
  // remove components.
  template <class T, class Wanted, class Visit>
  void forEachListed(Wanted&& wanted, Visit&& visit) const {
    for (Component* c : listed_[static_cast<std::size_t>(T::kListed)])
      if (c)
        if (T& t = *static_cast<T*>(c); wanted(t) && c->gameObject_->activeInHierarchy_) visit(t);
  }
  template <class T, class Visit>
  void forEachListed(Visit&& visit) const {
    forEachListed<T>([](const T&) { return true; }, visit);
  }
  // Scene roots (not templates), in creation order; kept until one comes,
  // goes or changes parent.
  const std::vector<GameObject*>& roots() const;
  GameObject* findByPath(const std::string& path) const;
  std::size_t objectCount() const { return objects_.size(); }
  std::uint64_t typeSearches() const { return typeSearches_; }

  // While a scene is being built, waking waits until the build ends, so that
  // every authored value is set before the first awake.
  void beginBuild();
  void endBuild();
  bool building() const { return building_ > 0; }

  // One frame's component phases.
  void runStarts();
  // Paused: only the components that update while paused. Without looks:
  // none that only looks.
  void runUpdates(bool paused = false, bool looks = true);
  void flushDestroyed();
  // Destroys every object not kept across loads (their onDestroy runs).
  void unloadScene();
  // onApplicationQuit everywhere, then everything is destroyed.
  void quit();

  void setScheduler(Scheduler* scheduler) { scheduler_ = scheduler; }
  // Told of each transform torn down, so that what moves it from outside (the
  // tweens, which sit above the world) lets go of it.
  void setTransformGone(std::function<void(Transform&)> gone) { transformGone_ = std::move(gone); }

  // Runs one hook; any exception is logged with the object, component and hook name.
  template <class Fn>
  static void guarded(Component& component, const char* hook, Fn&& fn) {
    try {
      fn();
    } catch (const std::exception& e) {
      reportFailure(&component, hook, e.what());
    } catch (...) {
      reportFailure(&component, hook, "unknown exception");
    }
  }
  static void reportFailure(const Component* component, const char* hook, const char* what);

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;

  GameObject& makeObject(std::string name, Transform* parent, bool ui, bool templateObject);
  void registerComponent(Component& component);
  void wake(GameObject& object);  // awake + onEnable down the hierarchy
  void wakeComponent(Component& component);
  void activationChanged(GameObject& object, bool wasActive);
  void componentEnabledChanged(Component& component);
  void disableComponent(Component& component);
  void tearDown(GameObject& object);
  void tearDown(Component& component);
  void releaseObject(GameObject& object);
  static void closeHoles(std::vector<Component*>& list, std::size_t Component::*index);

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;  // creation order; holes until compaction
  std::vector<Component*> updating_;    // those with an update, in creation order; holes until compaction
  std::vector<Component*> gameUpdating_;  // of those, the ones that do more than look
  std::array<std::vector<Component*>, static_cast<std::size_t>(Listed::Count)> listed_;  // the same
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Ref<Component>> pendingWake_;
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  std::vector<std::unique_ptr<GameObject>> graveyard_;  // destroyed, memory released at frame end
  std::vector<std::unique_ptr<Component>> componentGraveyard_;
  mutable std::vector<GameObject*> roots_;
  mutable bool rootsKnown_ = false;
  Scheduler* scheduler_ = nullptr;
  std::function<void(Transform&)> transformGone_;
  int building_ = 0;
  bool holes_ = false;
  std::uint64_t nextOrder_ = 1;
  mutable std::uint64_t typeSearches_ = 0;
};

// Free functions for game code, acting on the current world.
GameObject& createObject(std::string name, Transform* parent = nullptr);
GameObject& createUIObject(std::string name, Transform* parent = nullptr);
GameObject& instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject& instantiate(const GameObject& original, glm::vec3 position, glm::quat rotation, Transform* parent = nullptr);
void destroy(GameObject& object);
void destroy(Component& component);
void destroyImmediate(GameObject& object);
void keepAcrossLoads(GameObject& object);
template <class T>
T* findObjectOfType() {
  return World::current().findObjectOfType<T>();
}

}  // namespace engine

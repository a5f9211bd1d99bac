/*
 * Holds a scene object's name, active flags and owned components, and looks components up by type.
 * Lookups run dynamic_cast over the component list in order, and the InChildren variants recurse
 * through the transform's children. Those two are defined at the bottom, after transform.h is
 * included, because their bodies need the complete Transform type. The constructor is private with
 * World and Transform as friends, so other code cannot create an object directly.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {

class Transform;
class World;

class GameObject : public Object {
 public:
  ~GameObject() override;
  GameObject(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  // Dereferences without a check, so transform_ must have been set first; it starts as null.
  Transform& transform() const { return *transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);
  // Templates live outside the scene: they get no hooks and are never found.
  bool isTemplate() const { return template_; }
  bool keptAcrossLoads() const { return kept_; }

  // Hierarchy path by names from the root, "Canvas/MainPanel/StartButton".
  std::string path() const;

  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    // Taken before the move, which leaves component null. The object itself stays at the same heap
    // address.
    T& ref = *component;
    attach(std::move(component));
    return ref;
  }
  template <class T>
  T* getComponent() const {
    // dynamic_cast also matches base classes: asking for a base type gives the first component
    // derived from it.
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> found;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    return found;
  }
  // Depth first, this object first.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  World& world() const { return *world_; }

 private:
  friend class World;
  friend class Transform;
  GameObject(World& world, std::string name, bool templateObject);
  void attach(std::unique_ptr<Component> component);
  void refreshActiveInHierarchy();

  World* world_;
  std::string name_;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool template_ = false;
  bool kept_ = false;
  bool destroyed_ = false;
};

template <class T>
T* Component::getComponent() const {
  return gameObject_->getComponent<T>();
}

}  // namespace engine

#include "engine/core/transform.h"

namespace engine {

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
  // An inactive object ends the search for its whole subtree unless includeInactive is set.
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (auto* t = getComponent<T>()) return t;
  for (Transform* child : transform_->children())
    if (auto* t = child->gameObject().getComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  if (!includeInactive && !activeInHierarchy_) return found;
  for (T* t : getComponents<T>()) found.push_back(t);
  // Children follow in order, each with its own subtree: for children A (with child A1) and B the
  // result runs this object, A, A1, B.
  for (Transform* child : transform_->children())
    for (T* t : child->gameObject().getComponentsInChildren<T>(includeInactive)) found.push_back(t);
  return found;
}

}  // namespace engine

/*
 * Ties components to their object and the world, and derives each object's active state from its
 * ancestors. Walking the hierarchy needs an attached Transform.
 */
#include "engine/core/game_object.h"

#include "engine/core/world.h"

namespace engine {

GameObject::GameObject(World& world, std::string name, bool templateObject)
    : world_(&world), name_(std::move(name)), template_(templateObject) {}

GameObject::~GameObject() = default;

void GameObject::attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.gameObject_ = this;
  // The first Transform attached stays the object's own.
  if (auto* t = dynamic_cast<Transform*>(&c); t && !transform_) transform_ = t;
  components_.push_back(std::move(component));
  world_->registerComponent(c);
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  // Saved before the flag changes, so that the world can compare old and new.
  bool was = activeInHierarchy_;
  activeSelf_ = active;
  world_->activationChanged(*this, was);
}

void GameObject::refreshActiveInHierarchy() {
  Transform* parent = transform_->parent();
  // A child of an inactive parent is inactive here while its own flag stays true. Parents are
  // settled before their children, which read this value.
  activeInHierarchy_ = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
  for (Transform* child : transform_->children()) child->gameObject().refreshActiveInHierarchy();
}

std::string GameObject::path() const {
  std::string result = name_;
  for (Transform* p = transform_->parent(); p; p = p->parent()) result = p->gameObject().name() + "/" + result;
  return result;
}

}  // namespace engine

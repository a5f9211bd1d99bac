#pragma once
// Position, rotation and scale in a parent-child hierarchy. Euler angles are
// degrees; x right, y up, z forward.
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"

namespace engine {

glm::quat eulerToQuat(glm::vec3 degrees);
glm::vec3 quatToEuler(glm::quat rotation);

class Transform : public Component {
  ENGINE_COMPONENT(Transform)
 public:
  Transform() = default;
  // The hierarchy is not part of a copy; instantiate rebuilds it.
  Transform(const Transform& other)
      : Component(other), localPosition_(other.localPosition_), localRotation_(other.localRotation_),
        localScale_(other.localScale_) {}

  Transform* parent() const { return parent_; }
  void setParent(Transform* parent, bool keepWorldPosition = true);
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  // Logs an error and returns none for an index outside the children.
  Transform* child(int index) const;
  // A direct child by name, or a path of names separated by "/".
  Transform* find(std::string_view path) const;
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsLastSibling() { setSiblingIndex(1 << 30); }
  bool isChildOf(const Transform& ancestor) const;

  virtual glm::vec3 localPosition() const { return localPosition_; }
  virtual void setLocalPosition(glm::vec3 position) { change(localPosition_, position); }
  glm::quat localRotation() const { return localRotation_; }
  void setLocalRotation(glm::quat rotation) { change(localRotation_, rotation); }
  glm::vec3 localEulerAngles() const { return quatToEuler(localRotation_); }
  void setLocalEulerAngles(glm::vec3 degrees) { setLocalRotation(eulerToQuat(degrees)); }
  glm::vec3 localScale() const { return localScale_; }
  void setLocalScale(glm::vec3 scale) { change(localScale_, scale); }

  glm::vec3 position() const;
  void setPosition(glm::vec3 position);
  glm::quat rotation() const;
  void setRotation(glm::quat rotation);
  glm::vec3 eulerAngles() const { return quatToEuler(rotation()); }
  void setEulerAngles(glm::vec3 degrees) { setRotation(eulerToQuat(degrees)); }
  glm::vec3 lossyScale() const;

  glm::mat4 localMatrix() const { return matrixAt(localPosition()); }
  glm::mat4 localToWorld() const;
  glm::mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
  glm::vec3 transformPoint(glm::vec3 local) const { return glm::vec3(localToWorld() * glm::vec4(local, 1.0f)); }
  glm::vec3 inverseTransformPoint(glm::vec3 world) const { return glm::vec3(worldToLocal() * glm::vec4(world, 1.0f)); }

  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
  void translate(glm::vec3 delta) { setPosition(position() + delta); }
  void lookAt(glm::vec3 target, glm::vec3 worldUp = {0, 1, 0});

  // When this transform or one above it last moved or changed parent, on one
  // clock for all of them: what is worked out from a place (a collider's
  // matrices) is still right while this is no later than when it was worked
  // out. An interface rectangle also follows its parent's size, which the
  // clock does not see: under one, the answer is always now.
  std::uint64_t lastChangeAbove() const;
  static std::uint64_t changeClock() { return changeClock_; }

 protected:
  template <class T>
  void change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    changed_ = ++changeClock_;
  }
  void touch() { changed_ = ++changeClock_; }
  std::uint64_t changedAt() const { return changed_; }
  static std::uint64_t tick() { return ++changeClock_; }
  // The local matrix with this transform's rotation and scale, placed at `position`.
  glm::mat4 matrixAt(glm::vec3 position) const;

 private:
  // World writes parent_ and children_ itself when it copies a hierarchy, and calls detach when it
  // releases an object.
  friend class World;
  friend class GameObject;
  void detach();

  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  std::uint64_t changed_ = 0;
  static inline std::uint64_t changeClock_ = 0;
};

}  // namespace engine

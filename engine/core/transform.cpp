/*
 * Works out world-space values from local ones by walking up the parents, and turns world-space
 * requests back into local values. No world matrix is stored here, so each such query costs a step
 * per ancestor. A child's parent_ and its place in the parent's children_ describe the same link
 * and have to change together, as setParent() and detach() do. Both also stamp the shared change
 * clock that lastChangeAbove() reads.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/log.h"

namespace engine {

// Rotation order: z first, then x, then y.
glm::quat eulerToQuat(glm::vec3 d) {
  glm::vec3 r = glm::radians(d);
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

// Negative angles are lifted by a full turn, so an x of -30 degrees comes back as 330.
glm::vec3 quatToEuler(glm::quat q) {
  glm::mat3 m = glm::mat3_cast(q);
  // m = Ry * Rx * Rz; m[2][1] = -sin(x)
  float sx = -m[2][1];
  // Rounding can push the entry just past 1, where asin gives NaN.
  sx = std::clamp(sx, -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  // Within about a degree of x = 90 or -90, y and z turn about the same axis and cannot be told
  // apart; the whole turn then goes into y.
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
  for (int i = 0; i < 3; ++i)
    if (deg[i] < 0.0f) deg[i] += 360.0f;
  return deg;
}

glm::mat4 Transform::matrixAt(glm::vec3 position) const {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
  m *= glm::mat4_cast(localRotation_);
  return glm::scale(m, localScale_);
}

glm::mat4 Transform::localToWorld() const {
  glm::mat4 m = localMatrix();
  for (const Transform* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
  return m;
}

glm::vec3 Transform::position() const {
  if (!parent_) return localPosition();
  return parent_->transformPoint(localPosition());
}

void Transform::setPosition(glm::vec3 position) {
  setLocalPosition(parent_ ? parent_->inverseTransformPoint(position) : position);
}

glm::quat Transform::rotation() const {
  glm::quat q = localRotation_;
  for (const Transform* p = parent_; p; p = p->parent_) q = p->localRotation_ * q;
  return q;
}

void Transform::setRotation(glm::quat rotation) {
  // Solves parent * local = world for the local rotation.
  setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

std::uint64_t Transform::lastChangeAbove() const {
  std::uint64_t latest = 0;
  for (const Transform* t = this; t; t = t->parent_) {
    if (t->drawRole() == DrawRole::Layout) return std::numeric_limits<std::uint64_t>::max();
    latest = std::max(latest, t->changed_);
  }
  return latest;
}

// A plain product per axis that ignores rotation: a child turned 90 degrees about z under a parent
// of scale (2, 1, 1) still reports 2 on x, though the stretch runs along its y.
glm::vec3 Transform::lossyScale() const {
  glm::vec3 s = localScale_;
  for (const Transform* p = parent_; p; p = p->parent_) s *= p->localScale_;
  return s;
}

void Transform::lookAt(glm::vec3 target, glm::vec3 worldUp) {
  glm::vec3 f = target - position();
  if (glm::length(f) < 1e-6f) return;
  f = glm::normalize(f);
  glm::vec3 r = glm::cross(worldUp, f);
  // Looking along worldUp leaves no sideways direction, so x stands in. With the default up and a
  // target straight above, the new up is (0, 0, -1).
  if (glm::length(r) < 1e-6f) r = glm::vec3(1, 0, 0);
  r = glm::normalize(r);
  glm::vec3 u = glm::cross(f, r);
  setRotation(glm::quat_cast(glm::mat3(r, u, f)));
}

Transform* Transform::child(int index) const {
  if (index < 0 || index >= childCount()) {
    Log::error("Transform child index " + std::to_string(index) + " is out of bounds on " + gameObject().path());
    return nullptr;
  }
  return children_[static_cast<std::size_t>(index)];
}

// Follows only the first child of each name and never backs up: "arm/hand" fails if the hand sits
// under a second arm. An empty path gives none.
Transform* Transform::find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty() && at) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : at->children_)
      if (c->gameObject().name() == part) {
        next = c;
        break;
      }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(at == this ? nullptr : at);
}

int Transform::siblingIndex() const {
  if (!parent_) return 0;
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

void Transform::setSiblingIndex(int index) {
  if (!parent_) return;
  auto& list = parent_->children_;
  list.erase(std::find(list.begin(), list.end(), this));
  // Clamped after the removal: among 3 children an index of 1 << 30 becomes 2, the end.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

bool Transform::isChildOf(const Transform& ancestor) const {
  for (const Transform* p = this; p; p = p->parent_)
    if (p == &ancestor) return true;
  return false;
}

void Transform::detach() {
  if (!parent_) return;
  auto& list = parent_->children_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  parent_ = nullptr;
  touch();
}

void Transform::setParent(Transform* parent, bool keepWorldPosition) {
  if (parent == parent_) return;
  // isChildOf() counts the transform itself, so this refuses making it its own parent too.
  if (parent && parent->isChildOf(*this)) {
    Log::error("Cannot make " + gameObject().path() + " a child of its own descendant");
    return;
  }
  // The world values and the active state depend on the old parent, so they are read before
  // detach().
  glm::vec3 worldPos = position();
  glm::quat worldRot = rotation();
  glm::vec3 worldScale = lossyScale();
  GameObject& self = gameObject();
  bool wasActive = self.activeInHierarchy();
  detach();
  parent_ = parent;
  touch();
  if (parent) parent->children_.push_back(this);
  if (keepWorldPosition) {
    setPosition(worldPos);
    setRotation(worldRot);
    glm::vec3 parentScale = parent ? parent->lossyScale() : glm::vec3(1.0f);
    // A parent scale of 0 cannot be divided out; that axis takes the old world scale as its local
    // one.
    for (int i = 0; i < 3; ++i) localScale_[i] = parentScale[i] != 0.0f ? worldScale[i] / parentScale[i] : worldScale[i];
  }
  self.world().activationChanged(self, wasActive);
}

}  // namespace engine

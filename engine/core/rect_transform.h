#pragma once
// An interface rectangle. Its position is kept relative to its anchors, so it
// follows its parent when the window changes size. World positions of
// interface objects are window pixels (origin bottom left).
#include <glm/glm.hpp>

#include "engine/core/transform.h"
#include "engine/core/uncopied.h"

namespace engine {

class RectTransform : public Transform {
  ENGINE_COMPONENT(RectTransform)
 public:
  DrawRole drawRole() const override { return DrawRole::Layout; }
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 sizeDelta{100.0f};

  glm::vec2 anchoredPosition() const { return anchoredPosition_; }
  void setAnchoredPosition(glm::vec2 p) { change(anchoredPosition_, p); }
  glm::vec3 anchoredPosition3D() const { return {anchoredPosition_, z_}; }
  void setAnchoredPosition3D(glm::vec3 p) {
    change(anchoredPosition_, glm::vec2(p));
    change(z_, p.z);
  }
  glm::vec2 offsetMin() const { return anchoredPosition_ - sizeDelta * pivot; }
  glm::vec2 offsetMax() const { return anchoredPosition_ + sizeDelta * (glm::vec2(1.0f) - pivot); }
  void setOffsetMin(glm::vec2 v);
  void setOffsetMax(glm::vec2 v);
  // Fills the parent: anchors at the corners, no offsets.
  void stretch();
  void setSizeWithCurrentAnchors(glm::vec2 size);

  // The rectangle's size and its corners in its own space (pivot at the origin).
  glm::vec2 size() const;
  glm::vec2 rectMin() const { return -pivot * size(); }
  glm::vec2 rectMax() const { return (glm::vec2(1.0f) - pivot) * size(); }
  // The rectangle on screen, in window pixels.
  void screenRect(glm::vec2& min, glm::vec2& max) const;
  glm::vec2 screenCenter() const;

  glm::vec3 localPosition() const override;
  void setLocalPosition(glm::vec3 position) override;

 private:
  glm::vec2 parentSize() const;
  glm::vec2 anchorReference() const;
  glm::vec2 anchoredPosition_{0.0f};
  float z_ = 0.0f;

  // The rectangle's size and place on screen as last worked out, with the
  // fields they came from: asked for every element many times a frame, they
  // are worked out again only once something they follow has changed.
  struct Placed {
    glm::mat4 toWorld{1.0f};
    glm::vec2 size{0.0f};
    glm::vec2 anchorMin{0.0f}, anchorMax{0.0f}, pivot{0.0f}, sizeDelta{0.0f};
    std::uint64_t at = 0;
    bool known = false;
  };
  const Placed& placed() const;
  mutable Uncopied<Placed> placed_;
};

// The transform as an interface rectangle, or none; cheaper than a cast.
inline const RectTransform* asRect(const Transform* t) {
  return t && t->drawRole() == DrawRole::Layout ? static_cast<const RectTransform*>(t) : nullptr;
}
inline RectTransform* asRect(Transform* t) {
  return t && t->drawRole() == DrawRole::Layout ? static_cast<RectTransform*>(t) : nullptr;
}

}  // namespace engine

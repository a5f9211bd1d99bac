#pragma once
// What the pointer is over: interface raycast targets first, then colliders
// along the main camera's ray. Tracks enter and exit, and delivers press and
// release to the object pressed.
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"

namespace engine {

class GameObject;
class Collider;
class Graphic;

struct PickResult {
  GameObject* object = nullptr;  // the object whose components get the events
  bool ui = false;
};

class Picking {
 public:
  static PickResult pick(glm::vec2 screenPoint);
  // Every object that would receive pointer events somewhere on screen now.
  static void forEachTarget(const std::function<void(GameObject&, bool ui, glm::vec2 screen)>& visit);
  // The screen point at which a script aims for an object: its rectangle's or collider's centre.
  static bool aimPoint(const GameObject& object, glm::vec2& screen);
  // The screen rectangle the object covers: its rectangle, or its collider's
  // box as the main camera sees it. False when it has neither or is behind the camera.
  static bool screenBounds(const GameObject& object, glm::vec2& min, glm::vec2& max);

  void process();
  GameObject* hovered() const { return hovered_.get(); }
  void reset();

 private:
  Ref<GameObject> hovered_;
  Ref<GameObject> pressed_;
  double pressedAt_ = 0.0;
};

}  // namespace engine

#include "engine/input/picking.h"

#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// The object that handles events for a hit interface element.
GameObject* handlerOf(GameObject& hit) {
  for (Transform* t = &hit.transform(); t; t = t->parent())
    for (auto& c : t->gameObject().components())
      if (c->enabled() && c->handlesPointer()) return &t->gameObject();
  return &hit;
}

// Graphics of screen canvases in draw order.
void walkGraphics(Transform& t, const std::function<void(Graphic&)>& visit) {
  if (!t.gameObject().activeInHierarchy()) return;
  for (auto& c : t.gameObject().components())
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled()) visit(*g);
  for (Transform* child : t.children()) walkGraphics(*child, visit);
}

void forEachScreenGraphic(const std::function<void(Graphic&)>& visit) {
  for (Canvas* canvas : Canvas::active())
    if (!canvas->worldSpace) walkGraphics(canvas->transform(), visit);
}

bool onScreen(glm::vec2 p) {
  glm::vec2 s = Screen::size();
  return p.x >= 0 && p.y >= 0 && p.x <= s.x && p.y <= s.y;
}

void deliver(GameObject* object, void (Component::*hook)(const PointerEvent&), const char* name, const PointerEvent& e) {
  if (!object) return;
  std::vector<Ref<Component>> targets;
  for (auto& c : object->components()) targets.emplace_back(*c);
  for (auto& r : targets)
    // Before its start hook a component may hold none of the references it reacts with.
    if (Component* c = r.get(); c && c->isActiveAndEnabled() && c->hasStarted()) World::guarded(*c, name, [&] { (c->*hook)(e); });
}

// An object that appeared this frame has not started: it is entered on the
// next frame instead of losing the enter for good.
bool started(const GameObject* object) {
  if (!object) return true;
  for (auto& c : object->components())
    if (c->isActiveAndEnabled() && !c->hasStarted()) return false;
  return true;
}

}  // namespace

PickResult Picking::pick(glm::vec2 p) {
  Graphic* top = nullptr;
  forEachScreenGraphic([&](Graphic& g) {
    if (g.raycastTarget && g.contains(p)) top = &g;
  });
  if (top) return {handlerOf(top->gameObject()), true};
  Camera* camera = Camera::main();
  if (!camera) return {};
  Ray ray = camera->screenPointToRay(p);
  float best = std::numeric_limits<float>::max();
  GameObject* hit = nullptr;
  World::current().forEachOfType<Collider>([&](Collider& c) {
    if (!c.enabled()) return;
    if (auto d = c.raycast(ray); d && *d < best) {
      best = *d;
      hit = &c.gameObject();
    }
  });
  return {hit, false};
}

void Picking::forEachTarget(const std::function<void(GameObject&, bool, glm::vec2)>& visit) {
  std::vector<GameObject*> seen;
  forEachScreenGraphic([&](Graphic& g) {
    if (!g.raycastTarget) return;
    GameObject* handler = handlerOf(g.gameObject());
    bool listens = false;
    for (auto& c : handler->components()) listens = listens || c->handlesPointer();
    if (!listens) return;  // blocks the pointer, but nothing listens
    for (GameObject* s : seen)
      if (s == handler) return;
    glm::vec2 at;
    if (!aimPoint(*handler, at) || !onScreen(at)) return;
    seen.push_back(handler);
    visit(*handler, true, at);
  });
  Camera* camera = Camera::main();
  if (!camera) return;
  for (Collider* c : World::current().findObjectsOfType<Collider>()) {
    if (!c->enabled()) continue;
    glm::vec3 s = camera->worldToScreenPoint(c->worldCenter());
    if (s.z <= 0.0f || !onScreen(glm::vec2(s))) continue;
    visit(c->gameObject(), false, glm::vec2(s));
  }
}

bool Picking::aimPoint(const GameObject& object, glm::vec2& screen) {
  if (auto* rect = dynamic_cast<RectTransform*>(&object.transform())) {
    screen = rect->screenCenter();
    return true;
  }
  auto* collider = object.getComponent<Collider>();
  Camera* camera = Camera::main();
  if (!collider || !camera) return false;
  glm::vec3 s = camera->worldToScreenPoint(collider->worldCenter());
  screen = glm::vec2(s);
  return s.z > 0.0f;
}

bool Picking::screenBounds(const GameObject& object, glm::vec2& min, glm::vec2& max) {
  if (auto* rect = dynamic_cast<RectTransform*>(&object.transform())) {
    rect->screenRect(min, max);
    return true;
  }
  auto* collider = object.getComponent<Collider>();
  Camera* camera = Camera::main();
  if (!collider || !camera) return false;
  // The corners of the collider's box; a sphere's is the cube around it.
  glm::vec3 half(0.5f);
  if (auto* box = dynamic_cast<const BoxCollider*>(collider)) half = box->size * 0.5f;
  if (auto* sphere = dynamic_cast<const SphereCollider*>(collider)) half = glm::vec3(sphere->radius);
  min = glm::vec2(std::numeric_limits<float>::max());
  max = -min;
  for (int corner = 0; corner < 8; ++corner) {
    const glm::vec3 sign(corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f);
    const glm::vec3 s = camera->worldToScreenPoint(object.transform().transformPoint(collider->center + sign * half));
    if (s.z <= 0.0f) return false;
    min = glm::min(min, glm::vec2(s));
    max = glm::max(max, glm::vec2(s));
  }
  return true;
}

void Picking::process() {
  Input& input = Input::current();
  PointerEvent e{Input::mousePosition(), 0};
  e.touch = input.raw().primaryIsTouch;
  GameObject* now = input.raw().pointerInside || Input::touchCount() > 0 ? pick(e.position).object : nullptr;
  if (now != hovered_.get() && started(now)) {
    deliver(hovered_.get(), &Component::onPointerExit, "onPointerExit", e);
    hovered_ = now;
    deliver(now, &Component::onPointerEnter, "onPointerEnter", e);
  }
  if (Input::getMouseButtonDown(0)) {
    pressed_ = hovered_;
    pressedAt_ = Time::time();
    deliver(pressed_.get(), &Component::onPointerDown, "onPointerDown", e);
  }
  if (Input::getMouseButtonUp(0)) {
    GameObject* released = pressed_.get();
    pressed_.reset();
    e.heldSeconds = static_cast<float>(Time::time() - pressedAt_);
    e.releasedOver = released && released == hovered_.get();
    deliver(released, &Component::onPointerUp, "onPointerUp", e);
  }
}

void Picking::reset() {
  hovered_.reset();
  pressed_.reset();
}

}  // namespace engine

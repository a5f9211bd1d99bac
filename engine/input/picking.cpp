/*
 * Finds the object under a screen point and turns the frame's pointer state into enter, exit, down
 * and up hooks. Graphics on screen canvases are tried first and colliders only when none is hit,
 * so the interface shields the world behind it. `process` picks at most once per call, settles
 * what is hovered, then handles a press and last a release, so each step works on the state the
 * one before has left.
 */
#include "engine/input/picking.h"

#include <algorithm>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {

namespace {

// The object that handles events for a hit interface element.
GameObject* handlerOf(GameObject& hit) {
  // Climbs from the hit towards the root, and the nearest object with an enabled pointer component
  // wins: a hit on a label inside a button goes to the button. With no listener the hit itself is
  // returned, so it still blocks what lies behind.
  for (Transform* t = &hit.transform(); t; t = t->parent())
    for (auto& c : t->gameObject().components())
      if (c->enabled() && c->handlesPointer()) return &t->gameObject();
  return &hit;
}

// Graphics of screen canvases in draw order.
void walkGraphics(Transform& t, const std::function<void(Graphic&)>& visit) {
  if (!t.gameObject().activeInHierarchy()) return;
  // Own graphics come before the children's. `walkedAfter` answers for this same order without
  // walking, so the two must change together.
  for (auto& c : t.gameObject().components())
    if (Graphic* g = asGraphic(*c); g && g->enabled()) visit(*g);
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
  // Hooks may add or remove components, so the list is copied before the first one runs. Each
  // target is checked again at its turn, since an earlier hook may have disabled it.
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

// The last of the screen canvases, in draw order, whose walk reaches the
// element, or -1 for one on no screen canvas.
int screenCanvasOf(const Graphic& g, const std::vector<Canvas*>& canvases) {
  // The highest index counts because a nested screen canvas is walked from its outer canvas and
  // again by itself: under canvases 1 and 3 the element is last drawn with 3.
  int last = -1;
  for (const Transform* t = &g.transform(); t; t = t->parent())
    for (std::size_t i = 0; i < canvases.size(); ++i)
      if (!canvases[i]->worldSpace && &canvases[i]->transform() == t) last = std::max(last, static_cast<int>(i));
  return last;
}

int depthOf(const Transform* t) {
  int depth = 0;
  for (; t->parent(); t = t->parent()) ++depth;
  return depth;
}

int componentIndex(const Component& c) {
  const auto& all = c.gameObject().components();
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i].get() == &c) return static_cast<int>(i);
  return -1;
}

// Whether a walk down one hierarchy, each object before its children, meets
// `a` after `b`: `a` is drawn over `b`.
bool walkedAfter(const Graphic& a, const Graphic& b) {
  const Transform* x = &a.transform();
  const Transform* y = &b.transform();
  if (x == y) return componentIndex(a) > componentIndex(b);
  // Both are brought to one depth first: with `a` at depth 4 and `b` at 2, `x` climbs twice. From
  // there they climb in step until they share a parent, and sibling order decides.
  int dx = depthOf(x), dy = depthOf(y);
  for (; dx > dy; --dx) x = x->parent();
  if (x == y) return true;  // `a` is below `b`
  for (; dy > dx; --dy) y = y->parent();
  if (x == y) return false;
  while (x->parent() != y->parent()) {
    x = x->parent();
    y = y->parent();
  }
  return x->siblingIndex() > y->siblingIndex();
}

// The interface element on top at `p`: the one drawn last among those that
// take the pointer there.
Graphic* topGraphicAt(glm::vec2 p) {
  const std::vector<Canvas*>& canvases = Canvas::active();
  Graphic* top = nullptr;
  int topCanvas = -1;
  const auto takesPointer = [](const Graphic& g) { return g.raycastTarget && g.enabled(); };
  World::current().forEachListed<Graphic>(takesPointer, [&](Graphic& g) {
    const int canvas = screenCanvasOf(g, canvases);
    if (canvas < 0 || canvas < topCanvas || !g.contains(p)) return;
    // `top` is set here: `topCanvas` starts at -1 and `canvas` is at least 0, so they are equal
    // only after a first candidate was taken.
    if (canvas == topCanvas && !walkedAfter(g, *top)) return;
    top = &g;
    topCanvas = canvas;
  });
  return top;
}

}  // namespace

PickResult Picking::pick(glm::vec2 p) {
  if (Graphic* top = topGraphicAt(p)) return {handlerOf(top->gameObject()), true};
  Camera* camera = Camera::main();
  if (!camera) return {};
  Ray ray = camera->screenPointToRay(p);
  float best = std::numeric_limits<float>::max();
  GameObject* hit = nullptr;
  World::current().forEachListed<Collider>([](const Collider& c) { return c.enabled(); }, [&](Collider& c) {
    // The strict comparison keeps the first collider met when two are equally near.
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
    // A button's image and label lead to one handler, which is visited just once.
    for (GameObject* s : seen)
      if (s == handler) return;
    glm::vec2 at;
    if (!aimPoint(*handler, at) || !onScreen(at)) return;
    seen.push_back(handler);
    visit(*handler, true, at);
  });
  Camera* camera = Camera::main();
  if (!camera) return;
  World::current().forEachListed<Collider>([&](Collider& c) {
    if (!c.enabled()) return;
    glm::vec3 s = camera->worldToScreenPoint(c.worldCenter());
    if (s.z <= 0.0f || !onScreen(glm::vec2(s))) return;
    visit(c.gameObject(), false, glm::vec2(s));
  });
}

bool Picking::aimPoint(const GameObject& object, glm::vec2& screen) {
  if (const RectTransform* rect = asRect(&object.transform())) {
    screen = rect->screenCenter();
    return true;
  }
  auto* collider = object.getComponent<Collider>();
  Camera* camera = Camera::main();
  if (!collider || !camera) return false;
  glm::vec3 s = camera->worldToScreenPoint(collider->worldCenter());
  // Written even when the point lies behind the camera, so the result must be checked before
  // `screen` is used.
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
    // Bits 0, 1 and 2 of `corner` choose the side on x, y and z: corner 5 gives (1, -1, 1).
    const glm::vec3 sign(corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f);
    const glm::vec3 s = camera->worldToScreenPoint(object.transform().transformPoint(collider->center + sign * half));
    // One corner behind the camera rejects the whole box; `min` and `max` then cover just the
    // corners done so far.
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
  // While the new object has unstarted components the old one stays hovered, and the switch is
  // tried again on the next call. Exit goes out before `hovered_` changes, so during it
  // `hovered()` still names the object being left.
  if (now != hovered_.get() && started(now)) {
    deliver(hovered_.get(), &Component::onPointerExit, "onPointerExit", e);
    hovered_ = now;
    deliver(now, &Component::onPointerEnter, "onPointerEnter", e);
  }
  if (Input::getMouseButtonDown(0)) {
    // The press follows `hovered_`, not `now`, so an object still waiting for its enter is not
    // pressed.
    pressed_ = hovered_;
    pressedAt_ = Time::time();
    deliver(pressed_.get(), &Component::onPointerDown, "onPointerDown", e);
  }
  if (Input::getMouseButtonUp(0)) {
    // The release goes to the object pressed, wherever the pointer is now. Pressed on one object
    // at 2.0 s and let go over another at 2.5 s, the first gets `heldSeconds` 0.5 and
    // `releasedOver` false.
    GameObject* released = pressed_.get();
    pressed_.reset();
    e.heldSeconds = static_cast<float>(Time::time() - pressedAt_);
    e.releasedOver = released && released == hovered_.get();
    deliver(released, &Component::onPointerUp, "onPointerUp", e);
  }
}

// No exit or up hook is sent, and a button held across the reset delivers nothing when it is let
// go.
void Picking::reset() {
  hovered_.reset();
  pressed_.reset();
}

}  // namespace engine

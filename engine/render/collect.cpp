/*
 * Turns a world into the flat lists a frame is drawn from. The camera is written first, then the
 * object tree is walked from its roots, carrying down whether a world canvas has been entered;
 * that flag decides if an object is read as a world object or as an interface element. Screen
 * canvases are left out of that walk and gathered in a second pass into the interface list.
 * Transparent meshes are sorted between the passes, once the walk has found them.
 */
#include "engine/render/collect.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/screen.h"
#include "engine/render/visuals.h"
#include "engine/ui/canvas.h"
#include "engine/ui/shown_text.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// The object's rectangle, when it is an interface element.
RectTransform* layoutOf(const GameObject& go) {
  Transform& transform = go.transform();
  // The draw role stands in for a type check, so whatever reports Layout must be a RectTransform.
  // Null tells the callers to skip the object.
  return transform.drawRole() == DrawRole::Layout ? static_cast<RectTransform*>(&transform) : nullptr;
}

void collectWorldObject(const GameObject& go, RenderList& list) {
  glm::mat4 model = go.transform().localToWorld();
  for (auto& c : go.components()) {
    if (!c->enabled()) continue;
    Component* comp = c.get();
    switch (comp->drawRole()) {
      case DrawRole::Mesh: {
        auto* mesh = static_cast<MeshRenderer*>(comp);
        const Material& material = mesh->material();
        MeshDraw d{mesh->mesh, model, mesh->color(), material.unlit, material.rim, material.surface};
        (d.color.a < 0.999f ? list.transparent : list.opaque).push_back(d);
        break;
      }
      case DrawRole::Light: {
        auto* light = static_cast<Light*>(comp);
        list.lights.push_back({light->directional, go.transform().position(), go.transform().forward(), light->color,
                               light->intensity, light->range, light->castsShadows});
        break;
      }
      case DrawRole::Particles: {
        auto* ps = static_cast<ParticleSystem*>(comp);
        for (auto& p : ps->particles()) {
          // Age as a share of life drives both size and colour: 1 second into a life of 4 gives
          // 0.25, so the size is 0.875 of startSize. A lifetime of zero counts as fully aged,
          // which avoids the division.
          float f = p.lifetime > 0 ? p.age / p.lifetime : 1.0f;
          list.particles.push_back({p.position, ps->startSize * (1.0f - 0.5f * f), glm::mix(ps->startColor, ps->endColor, f)});
        }
        break;
      }
      case DrawRole::Trail: {
        auto* trail = static_cast<TrailRenderer*>(comp);
        // One point spans nothing. The break leaves the switch, and the loop goes on to the next
        // component.
        if (trail->points().size() < 2) break;
        // The first index is the size of the shared point list before this trail's points go in,
        // so it must be read ahead of the loop below. With 10 points already there and 5 in this
        // trail it stores 10 and 5.
        TrailDraw t{static_cast<std::uint32_t>(list.trailPoints.size()), static_cast<std::uint32_t>(trail->points().size()),
                    trail->width, trail->color};
        for (auto& p : trail->points()) list.trailPoints.push_back(p.position);
        list.trails.push_back(t);
        break;
      }
      case DrawRole::Text3D: {
        auto* text = static_cast<TextMesh*>(comp);
        if (!text->text.empty()) list.texts3d.push_back({shownText(text->text), model, text->characterSize, text->color, text->anchor});
        break;
      }
      default:
        break;
    }
  }
}

// Interface elements of a world canvas become quads and 3D texts.
void collectWorldCanvasElement(const GameObject& go, RenderList& list) {
  RectTransform* rect = layoutOf(go);
  if (!rect) return;
  glm::vec2 center = (rect->rectMin() + rect->rectMax()) * 0.5f;
  glm::vec2 size = rect->size();
  // Quad and text are placed about the rectangle's middle, so the model is moved there from the
  // rectangle's own origin.
  glm::mat4 model = glm::translate(rect->localToWorld(), glm::vec3(center, 0.0f));
  for (auto& c : go.components()) {
    if (!c->enabled()) continue;
    if (c->drawRole() == DrawRole::Image) {
      auto* image = static_cast<Image*>(c.get());
      // The rectangle's size is scaled into the quad's matrix alone; a text takes the unscaled
      // model and its own font size. The closing true marks the quad unlit.
      list.opaque.push_back({MeshKind::Quad, glm::scale(model, glm::vec3(size, 1.0f)), image->color * image->tint, true});
    } else if (auto* text = c->drawRole() == DrawRole::Text ? static_cast<Text*>(c.get()) : nullptr;
               text && !text->text.empty()) {
      list.texts3d.push_back({shownText(text->text), model, text->fontSize, text->color * text->tint, text->alignment});
    }
  }
}

void collectScreenElement(const GameObject& go, RenderList& list) {
  RectTransform* rect = layoutOf(go);
  if (!rect) return;
  for (auto& c : go.components()) {
    if (!c->enabled()) continue;
    if (c->drawRole() == DrawRole::Image) {
      auto* image = static_cast<Image*>(c.get());
      UIDraw d;
      rect->screenRect(d.min, d.max);
      // Filling moves the right edge: between x 100 and 300 a fillAmount of 0.25 ends the image at
      // 150. The clamp keeps that edge within the rectangle.
      if (image->filled) d.max.x = d.min.x + (d.max.x - d.min.x) * std::clamp(image->fillAmount, 0.0f, 1.0f);
      d.color = image->color * image->tint;
      d.sprite = image->sprite.get();
      if (d.color.a > 0.0f) list.ui.push_back(std::move(d));
    } else if (auto* text = c->drawRole() == DrawRole::Text ? static_cast<Text*>(c.get()) : nullptr;
               text && !text->text.empty()) {
      UIDraw d;
      d.kind = UIDraw::Kind::Text;
      rect->screenRect(d.min, d.max);
      d.text = shownText(text->text);
      d.fontSize = text->fontSize * rect->lossyScale().y;
      d.color = text->color * text->tint;
      d.align = text->alignment;
      list.ui.push_back(std::move(d));
    }
  }
}

// The flag is passed by value, so entering a canvas affects that object's subtree and not its
// siblings. An inactive object ends the descent for everything beneath it.
void walk(const GameObject& go, RenderList& list, bool worldCanvas) {
  if (!go.activeInHierarchy()) return;
  // A disabled canvas counts as none: the walk goes on with the flag it came with.
  if (auto* canvas = go.getComponent<Canvas>(); canvas && canvas->enabled()) {
    if (!canvas->worldSpace) return;  // screen canvases are drawn after the world
    worldCanvas = true;
  }
  if (worldCanvas)
    collectWorldCanvasElement(go, list);
  else
    collectWorldObject(go, list);
  for (Transform* child : go.transform().children()) walk(child->gameObject(), list, worldCanvas);
}

void walkScreen(const GameObject& go, RenderList& list) {
  if (!go.activeInHierarchy()) return;
  collectScreenElement(go, list);
  for (Transform* child : go.transform().children()) walkScreen(child->gameObject(), list);
}

}  // namespace

void collectRenderList(const World& world, RenderList& list) {
  list.clear();
  glm::vec2 screen = Screen::size();
  list.screenWidth = static_cast<int>(screen.x);
  list.screenHeight = static_cast<int>(screen.y);
  // Without a main camera the list's camera stays as clear() leaves it, and the sort below
  // measures from that position.
  if (Camera* camera = Camera::main()) {
    list.camera.view = camera->viewMatrix();
    list.camera.projection = camera->projectionMatrix();
    list.camera.position = camera->transform().position();
    list.camera.clearColor = camera->clearColor;
    list.camera.ambient = camera->ambient;
    list.camera.rimLight = camera->rimLight;
  }
  for (GameObject* root : world.roots()) walk(*root, list, false);
  glm::vec3 eye = list.camera.position;
  // Farthest first, so that nearer meshes blend over those behind them. Distance is taken to the
  // mesh's origin, the translation column of its model matrix.
  std::sort(list.transparent.begin(), list.transparent.end(), [&](const MeshDraw& a, const MeshDraw& b) {
    return glm::distance(glm::vec3(a.model[3]), eye) > glm::distance(glm::vec3(b.model[3]), eye);
  });
  // Draws keep the order of the active canvases and, within one, parent before child.
  for (Canvas* canvas : Canvas::active())
    if (!canvas->worldSpace) walkScreen(canvas->gameObject(), list);
}

}  // namespace engine

/*
 * Turns the active objects of a world into one frame's render list. The hierarchy is walked from
 * the roots for everything placed in the world, transparent meshes are sorted, and then each
 * screen canvas is walked for the flat interface entries. One `Collector` spans the whole pass: it
 * empties the list at the start, hands out text entries on the way and cuts off unused ones at the
 * end.
 */
#include "engine/loop/collect.h"

#include <algorithm>
#include <optional>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/rect_transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/screen.h"
#include "engine/render/visuals.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/shown_text.h"

namespace engine {

namespace {

// The object's rectangle, when it is an interface element.
RectTransform* layoutOf(const GameObject& go) { return asRect(&go.transform()); }

// Fills a render list. Entries with a text reuse last frame's, so that the
// text keeps its buffer: a frame like the last allocates nothing.
class Collector {
 public:
  explicit Collector(RenderList& list) : list(list) { list.clearAllButTexts(); }
  // Drops last frame's entries that were not used again: with 10 texts then and 7 now, the last 3
  // go. Left in, they would still be drawn.
  ~Collector() {
    list.texts3d.resize(texts3d_);
    list.ui.resize(ui_);
  }
  Text3DDraw& text3d() { return reuse(list.texts3d, texts3d_); }
  UIDraw& ui() { return reuse(list.ui, ui_); }
  // The enabled canvas on an active object, if any, without a cast for each of its components.
  const Canvas* canvasOn(const GameObject& go) const {
    for (const Canvas* canvas : canvases_)
      if (&canvas->gameObject() == &go) return canvas;
    return nullptr;
  }

  RenderList& list;

 private:
  template <class Draw>
  static Draw& reuse(std::vector<Draw>& entries, std::size_t& used) {
    // Growing may move the entries, so a returned reference holds only until the next call for the
    // same list.
    if (used == entries.size()) entries.emplace_back();
    Draw& entry = entries[used++];
    // The string is set aside while the entry returns to its defaults, so no sprite, kind or
    // colour of last frame's element stays behind, yet the text's buffer does.
    std::string text = std::move(entry.text);
    text.clear();
    entry = Draw{};
    entry.text = std::move(text);
    return entry;
  }
  std::size_t texts3d_ = 0, ui_ = 0;
  const std::vector<Canvas*>& canvases_ = Canvas::active();
};

void collectWorldObject(const GameObject& go, Collector& into) {
  RenderList& list = into.list;
  // Most objects only hold others up: their place is worked out only if drawn.
  std::optional<glm::mat4> placed;
  const auto model = [&]() -> const glm::mat4& {
    if (!placed) placed = go.transform().localToWorld();
    return *placed;
  };
  for (auto& c : go.components()) {
    if (!c->enabled()) continue;
    Component* comp = c.get();
    // The role alone decides the `static_cast`, so a component must report only the role that
    // belongs to its class.
    switch (comp->drawRole()) {
      case DrawRole::Mesh: {
        auto* mesh = static_cast<MeshRenderer*>(comp);
        const Material& material = mesh->material();
        MeshDraw d{mesh->mesh, model(), mesh->color(), material.unlit, material.rim, material.surface, mesh->seed()};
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
        if (ps->particles().empty()) break;
        const Handle source = ps->handle();
        // Generation in the high 32 bits, slot in the low ones: two sources with the same slot but
        // different generations get different keys.
        list.particleSources.push_back(std::uint64_t(source.generation) << 32 | source.slot);
        for (auto& p : ps->particles()) {
          // The share of life spent: age 1 of lifetime 4 gives 0.25, so 0.875 of the start size
          // and a quarter of the way to the end colour. A lifetime of zero counts as fully spent,
          // which also avoids the division.
          float f = p.lifetime > 0 ? p.age / p.lifetime : 1.0f;
          list.particles.push_back({p.position, ps->startSize * (1.0f - 0.5f * f), glm::mix(ps->startColor, ps->endColor, f)});
        }
        break;
      }
      case DrawRole::Trail: {
        auto* trail = static_cast<TrailRenderer*>(comp);
        if (trail->points().size() < 2) break;
        // The start index must be read before the points are appended: with 30 points in the list,
        // a trail of 12 gets start 30 and count 12.
        TrailDraw t{static_cast<std::uint32_t>(list.trailPoints.size()), static_cast<std::uint32_t>(trail->points().size()),
                    trail->width, trail->color};
        for (auto& p : trail->points()) list.trailPoints.push_back(p.position);
        list.trails.push_back(t);
        break;
      }
      case DrawRole::Text3D: {
        auto* text = static_cast<TextMesh*>(comp);
        if (text->text.empty()) break;
        Text3DDraw& d = into.text3d();
        d.text = shownText(text->text);
        d.model = model();
        d.size = text->characterSize;
        d.color = text->color;
        d.align = text->anchor;
        break;
      }
      default:
        break;
    }
  }
}

// Interface elements of a world canvas become quads and 3D texts.
void collectWorldCanvasElement(const GameObject& go, Collector& into) {
  RectTransform* rect = layoutOf(go);
  if (!rect) return;
  // The rectangle's middle in its own space: corners (-50, 0) and (50, 20) give (0, 10). Quad and
  // text are both placed there, wherever the transform's origin lies.
  glm::vec2 center = (rect->rectMin() + rect->rectMax()) * 0.5f;
  glm::vec2 size = rect->size();
  glm::mat4 model = glm::translate(rect->localToWorld(), glm::vec3(center, 0.0f));
  for (auto& c : go.components()) {
    if (!c->enabled()) continue;
    if (c->drawRole() == DrawRole::Image) {
      auto* image = static_cast<Image*>(c.get());
      // Only the quad is stretched to the rectangle's size; the text below takes the unscaled
      // `model`, so its letters keep their proportions.
      into.list.opaque.push_back({MeshKind::Quad, glm::scale(model, glm::vec3(size, 1.0f)), image->color * image->tint, true});
    } else if (auto* text = c->drawRole() == DrawRole::Text ? static_cast<Text*>(c.get()) : nullptr;
               text && !text->text.empty()) {
      Text3DDraw& d = into.text3d();
      d.text = shownText(text->text);
      d.model = model;
      d.size = text->fontSize;
      d.color = text->color * text->tint;
      d.align = text->alignment;
    }
  }
}

void collectScreenElement(const GameObject& go, Collector& into) {
  RectTransform* rect = layoutOf(go);
  if (!rect) return;
  for (auto& c : go.components()) {
    if (!c->enabled()) continue;
    if (c->drawRole() == DrawRole::Image) {
      auto* image = static_cast<Image*>(c.get());
      const glm::vec4 color = image->color * image->tint;
      if (color.a <= 0.0f) continue;
      UIDraw& d = into.ui();
      rect->screenRect(d.min, d.max);
      // Filling cuts from the right: from x 100 to 300, an amount of 0.25 ends at 150. The clamp
      // keeps the edge inside the rectangle.
      if (image->filled) d.max.x = d.min.x + (d.max.x - d.min.x) * std::clamp(image->fillAmount, 0.0f, 1.0f);
      d.color = color;
      d.sprite = image->sprite.get();
    } else if (auto* text = c->drawRole() == DrawRole::Text ? static_cast<Text*>(c.get()) : nullptr;
               text && !text->text.empty()) {
      UIDraw& d = into.ui();
      d.kind = UIDraw::Kind::Text;
      rect->screenRect(d.min, d.max);
      d.text = shownText(text->text);
      // The size follows the vertical scale: 20 at scale 1.5 becomes 30.
      d.fontSize = text->fontSize * rect->lossyScale().y;
      d.color = text->color * text->tint;
      d.align = text->alignment;
    }
  }
}

void walk(const GameObject& go, Collector& into, bool worldCanvas) {
  if (!go.activeInHierarchy()) return;
  if (const Canvas* canvas = into.canvasOn(go)) {
    if (!canvas->worldSpace) return;  // screen canvases are drawn after the world
    // The flag is passed by value, so it reaches everything below this canvas but not its
    // siblings. Objects below are then collected for images and texts only.
    worldCanvas = true;
  }
  if (worldCanvas)
    collectWorldCanvasElement(go, into);
  else
    collectWorldObject(go, into);
  for (Transform* child : go.transform().children()) walk(child->gameObject(), into, worldCanvas);
}

void walkScreen(const GameObject& go, Collector& into) {
  if (!go.activeInHierarchy()) return;
  collectScreenElement(go, into);
  for (Transform* child : go.transform().children()) walkScreen(child->gameObject(), into);
}

}  // namespace

void collectRenderList(const World& world, RenderList& list) {
  // Must come before anything is written to `list`, because its constructor clears it.
  Collector into(list);
  glm::vec2 screen = Screen::size();
  list.screenWidth = static_cast<int>(screen.x);
  list.screenHeight = static_cast<int>(screen.y);
  if (Camera* camera = Camera::main()) {
    list.camera.view = camera->viewMatrix();
    list.camera.projection = camera->projectionMatrix();
    list.camera.position = camera->transform().position();
    list.camera.clearColor = camera->clearColor;
    list.camera.ambient = camera->ambient;
    list.camera.rimLight = camera->rimLight;
  }
  for (GameObject* root : world.roots()) walk(*root, into, false);
  glm::vec3 eye = list.camera.position;
  // Farthest first, so that nearer surfaces blend over those behind: distances 3, 9 and 5 become
  // 9, 5, 3. Column 3 of the matrix is the translation, so the distance is to the mesh's origin.
  std::sort(list.transparent.begin(), list.transparent.end(), [&](const MeshDraw& a, const MeshDraw& b) {
    return glm::distance(glm::vec3(a.model[3]), eye) > glm::distance(glm::vec3(b.model[3]), eye);
  });
  // `topGraphicAt` ranks canvases by their index in this same list, so what is drawn on top also
  // takes the pointer; a new order here must be matched there.
  for (Canvas* canvas : Canvas::active())
    if (!canvas->worldSpace) walkScreen(canvas->gameObject(), into);
}

}  // namespace engine

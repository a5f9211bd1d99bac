// A load test for the renderer: 200 moving meshes and 50 texts that change
// every frame. Not part of either game; reached with --scene Stress.
#include <string>

#include "engine/core/rect_transform.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/visuals.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "scenes/builders.h"

namespace Ormund {

namespace {

// Position and turn are worked out from the clock, not added up, so the path is the same at any
// frame rate. `phase` both shifts the object in time and widens its orbit.
class Orbiter : public engine::Component {
  ENGINE_COMPONENT(Orbiter)
 public:
  float phase = 0.0f;
  void update() override {
    float t = static_cast<float>(engine::Time::time()) + phase;
    transform().setLocalPosition({std::cos(t) * (3.0f + phase), std::sin(t * 1.3f) * 1.5f, std::sin(t) * (3.0f + phase)});
    transform().setLocalEulerAngles({t * 40.0f, t * 70.0f, 0.0f});
  }
};

// The frame count makes the string differ on every frame, so its text can't be reused from the
// last one. `text` must be set before the first update.
class Ticker : public engine::Component {
  ENGINE_COMPONENT(Ticker)
 public:
  engine::Ref<engine::Text> text;
  int index = 0;
  void update() override { text->text = "#" + std::to_string(index) + " 帧 " + std::to_string(engine::Time::frameCount()); }
  void visitRefs(engine::RefVisitor& v) override { v(text); }
};

}  // namespace

void buildStressScene() {
  using namespace engine;
  World& w = World::current();
  auto& camera = w.createObject("Camera");
  camera.addComponent<Camera>();
  camera.transform().setPosition({0, 6, -16});
  camera.transform().lookAt({0, 0, 0});
  auto& sun = w.createObject("Sun");
  sun.addComponent<Light>().directional = true;
  sun.transform().setEulerAngles({50, 30, 0});
  const MeshKind kinds[] = {MeshKind::Box, MeshKind::Sphere, MeshKind::Cylinder, MeshKind::Cone, MeshKind::Capsule};
  for (int i = 0; i < 200; ++i) {
    auto& o = w.createObject("Mesh " + std::to_string(i));
    auto& mesh = o.addComponent<MeshRenderer>();
    mesh.mesh = kinds[i % 5];
    // The three remainders run out of step, so a colour comes round again only after 105 meshes.
    // Every tenth mesh is half transparent, 20 in all, and as 10 is a multiple of 5 these are all
    // boxes.
    mesh.setColor({0.3f + 0.7f * float(i % 7) / 6.0f, 0.3f + 0.7f * float(i % 5) / 4.0f, 0.9f - 0.6f * float(i % 3) / 2.0f,
                   i % 10 == 0 ? 0.5f : 1.0f});
    o.transform().setLocalScale(glm::vec3(0.4f));
    // Phases run from 0 to 13.93, so the orbits' radii run from 3 to 16.93.
    o.addComponent<Orbiter>().phase = float(i) * 0.07f;
  }
  auto& canvas = w.createUIObject("Canvas");
  canvas.addComponent<Canvas>();
  for (int i = 0; i < 50; ++i) {
    auto& o = w.createUIObject("Text " + std::to_string(i), &canvas.transform());
    auto& rect = dynamic_cast<RectTransform&>(o.transform());
    // Anchor and pivot are both the top left corner, so positions count rightwards and, being
    // negative, downwards.
    rect.anchorMin = rect.anchorMax = {0.0f, 1.0f};
    rect.pivot = {0.0f, 1.0f};
    rect.sizeDelta = {240, 26};
    // Two columns of 25: text 30 is in column 1, row 5, at (260, -145).
    rect.setAnchoredPosition({10.0f + float(i / 25) * 250.0f, -10.0f - float(i % 25) * 27.0f});
    auto& text = o.addComponent<Text>();
    text.fontSize = 20;
    text.alignment = TextAlign::MiddleLeft;
    auto& ticker = o.addComponent<Ticker>();
    ticker.text = &text;
    ticker.index = i;
  }
}

}  // namespace Ormund

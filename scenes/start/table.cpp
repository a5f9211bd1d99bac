#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "scenes/start/start_parts.h"

namespace Ormund::start_scene {

namespace {

using engine::MeshKind;
using engine::Surface;

void BuildCandle(glm::vec3 at, float height) {
  engine::World& world = engine::World::current();
  engine::Transform& candle = world.createObject("Candle").transform();
  candle.setLocalPosition(at);
  Shape("Wax", &candle, MeshKind::Cylinder, {0.0f, height * 0.5f, 0.0f}, {0.22f, height * 0.5f, 0.22f},
        {Rgb(0xe9dcc0), Surface::Wax});
  auto& flame = Shape("Flame", &candle, MeshKind::Sphere, {0.0f, height + 0.1f, 0.0f}, {0.09f, 0.18f, 0.09f},
                      Rgb(0xffb347));
  flame.getComponent<engine::MeshRenderer>()->material().unlit = true;
  auto& light = flame.addComponent<engine::Light>();
  light.color = {1.0f, 0.7f, 0.4f};
  light.intensity = 1.6f;
  light.range = 6.0f;
  auto& embers = world.createObject("Embers", &flame.transform()).addComponent<engine::ParticleSystem>();
  embers.rateOverTime = 5.0f;
  embers.startSpeed = 0.45f;
  embers.startLifetime = 2.2f;
  embers.startSize = 0.035f;
  embers.coneAngle = 30.0f;
  embers.startColor = Rgb(0xffa040);
  embers.endColor = Rgb(0xff5020, 0.0f);
}

// An urn and a few artifact pieces on one side, little soldiers on the other:
// the two games the table holds.
void BuildProps() {
  engine::World& world = engine::World::current();
  engine::Transform& urn = world.createObject("Urn").transform();
  urn.setLocalPosition({-2.3f, 0.0f, 0.4f});
  Shape("Pot", &urn, MeshKind::Sphere, {0.0f, 0.4f, 0.0f}, {0.8f, 0.8f, 0.8f}, {Rgb(0x7a4a2a), Surface::Lacquer});
  Shape("Neck", &urn, MeshKind::Cylinder, {0.0f, 0.85f, 0.0f}, {0.4f, 0.15f, 0.4f}, {Rgb(0x6a3d22), Surface::Lacquer});
  const int pieceColors[] = {0x3f7fbf, 0xc9a227, 0x9b3b6a};
  for (int i = 0; i < 3; ++i)
    Shape("Artifact", nullptr, MeshKind::Box, {-1.9f + 0.4f * float(i), 0.11f, 1.2f + 0.25f * float(i % 2)},
          glm::vec3(0.22f), {Rgb(pieceColors[i]), Surface::Lacquer})
        .transform()
        .setLocalEulerAngles({0.0f, 25.0f * float(i), 0.0f});
  for (int i = 0; i < 3; ++i) {
    engine::Transform& soldier = world.createObject("Soldier").transform();
    soldier.setLocalPosition({1.6f + 0.45f * float(i), 0.0f, 1.0f - 0.3f * float(i)});
    glm::vec4 color = Rgb(i == 1 ? 0x8c2f2f : 0x2f5c8c);
    Shape("Base", &soldier, MeshKind::Cylinder, {0.0f, 0.05f, 0.0f}, {0.3f, 0.05f, 0.3f}, {Rgb(0x2a1d14), Surface::Wood});
    Shape("Figure", &soldier, MeshKind::Capsule, {0.0f, 0.3f, 0.0f}, {0.2f, 0.2f, 0.2f}, {color, Surface::Paint});
    Shape("Helm", &soldier, MeshKind::Sphere, {0.0f, 0.58f, 0.0f}, glm::vec3(0.17f), {color, Surface::Paint});
  }
}

}  // namespace

engine::Camera& BuildTable() {
  engine::World& world = engine::World::current();
  auto& camera = world.createObject("Main Camera");
  auto& lens = camera.addComponent<engine::Camera>();
  lens.fieldOfView = 50.0f;
  lens.clearColor = Rgb(0x0b0705);
  lens.ambient = {0.2f, 0.14f, 0.1f};
  camera.transform().setPosition({0.0f, 2.1f, 6.2f});
  camera.transform().lookAt({0.0f, 1.0f, 0.0f});

  auto& moon = world.createObject("Key Light").addComponent<engine::Light>();
  moon.directional = true;
  moon.color = {1.0f, 0.82f, 0.62f};
  moon.intensity = 0.8f;
  moon.castsShadows = true;
  moon.transform().setEulerAngles({40.0f, 200.0f, 0.0f});

  Shape("Table", nullptr, MeshKind::Box, {0.0f, -0.15f, 0.0f}, {12.0f, 0.3f, 9.0f}, {Rgb(0x4a2e1a), Surface::Wood});
  Shape("Runner", nullptr, MeshKind::Box, {0.0f, 0.005f, 0.0f}, {2.6f, 0.01f, 9.0f}, {Rgb(0x5a1812), Surface::Cloth});
  BuildCandle({-2.9f, 0.0f, -1.2f}, 0.9f);
  BuildCandle({3.0f, 0.0f, -0.8f}, 0.6f);
  BuildProps();
  return lens;
}

}  // namespace Ormund::start_scene

#include <cmath>

#include "engine/core/world.h"
#include "scenes/start/start_parts.h"

namespace Ormund::start_scene {

namespace {

using engine::MeshKind;
using engine::Surface;

// The wall stands at the table's back edge; everything on it sits a little in front.
constexpr float kWall = 4.4f;
constexpr float kWide = 30.0f;
const Finish kDarkLacquer{Rgb(0x3a160e), Surface::Lacquer};
const Finish kGilt{Rgb(0xc8a040), Surface::Brass};
const Finish kRosewood{Rgb(0x3e2414), Surface::Wood};

// A disc standing on the wall, facing the room.
engine::GameObject& WallDisc(const char* name, engine::Transform* parent, glm::vec3 at, float diameter, const Finish& finish) {
  engine::GameObject& disc = Shape(name, parent, MeshKind::Cylinder, at, {diameter, 0.04f, diameter}, finish);
  disc.transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
  return disc;
}

// A round window behind the monster: night sky and the moon through a lattice.
void BuildMoonWindow(glm::vec3 centre, float radius) {
  engine::Transform& window = engine::World::current().createObject("MoonWindow").transform();
  window.setLocalPosition(centre);
  engine::Transform* w = &window;
  WallDisc("Frame", w, {0.0f, 0.0f, 0.06f}, 2.0f * radius + 0.36f, kDarkLacquer);
  WallDisc("Gilt", w, {0.0f, 0.0f, 0.03f}, 2.0f * radius + 0.1f, kGilt);
  MakeGlow(WallDisc("Sky", w, {0.0f, 0.0f, 0.0f}, 2.0f * radius, Rgb(0x1c2c4c)));
  MakeGlow(WallDisc("Moon", w, {0.45f * radius, 0.4f * radius, -0.03f}, 0.5f * radius, Rgb(0xf0e6c8)));
  // Bars as long as the circle lets them be at their offset.
  for (float offset : {-0.62f, 0.0f, 0.62f}) {
    const float length = 2.0f * std::sqrt(radius * radius - offset * offset * radius * radius);
    Shape("Bar", w, MeshKind::Box, {offset * radius, 0.0f, -0.06f}, {0.05f, length, 0.05f}, kRosewood);
    Shape("Bar", w, MeshKind::Box, {0.0f, offset * radius, -0.06f}, {length, 0.05f, 0.05f}, kRosewood);
  }
}

// A hanging scroll of calligraphy beside the window.
void BuildScroll(float x, float y, unsigned seed) {
  engine::Transform& scroll = engine::World::current().createObject("Scroll").transform();
  scroll.setLocalPosition({x, y, kWall - 0.12f});
  engine::Transform* s = &scroll;
  Shape("Paper", s, MeshKind::Box, glm::vec3(0.0f), {0.42f, 1.5f, 0.02f}, {Rgb(0xe4d6b0), Surface::Cloth});
  for (float end : {-1.0f, 1.0f})
    Shape("Roller", s, MeshKind::Box, {0.0f, 0.78f * end, -0.01f}, {0.54f, 0.07f, 0.06f}, kRosewood);
  for (int i = 0; i < 5; ++i) {
    const float wide = 0.16f + 0.05f * Wobble(seed + unsigned(i));
    Shape("Stroke", s, MeshKind::Box, {0.03f * Wobble(seed * 7u + unsigned(i)), 0.52f - 0.25f * float(i), -0.015f},
          {wide, 0.11f, 0.01f}, Rgb(0x201410));
  }
  Shape("Seal", s, MeshKind::Box, {0.08f, -0.63f, -0.015f}, {0.08f, 0.08f, 0.01f}, Rgb(0xb02a20));
}

// A shelf of books, jars and rolled scrolls, filled from `seed` so that no two look alike.
void BuildShelf(float x, float y, float width, unsigned seed) {
  engine::Transform& shelf = engine::World::current().createObject("Shelf").transform();
  shelf.setLocalPosition({x, y, kWall - 0.4f});
  engine::Transform* s = &shelf;
  Shape("Board", s, MeshKind::Box, glm::vec3(0.0f), {width, 0.1f, 0.72f}, kRosewood);
  Shape("Edge", s, MeshKind::Box, {0.0f, 0.0f, -0.37f}, {width, 0.12f, 0.03f}, kGilt);
  const int spines[] = {0x6a1e1a, 0x1e3a4a, 0x6a5420, 0x2a4a2a, 0x4a2a4a, 0x7a4a2a};
  float at = -0.5f * width + 0.25f;
  for (unsigned i = 0; at < 0.5f * width - 0.35f; ++i) {
    const unsigned kind = unsigned(std::abs(Wobble(seed + i * 13u)) * 4.0f);
    if (kind == 0) {  // a jar
      const Finish glaze = VariedColor({Rgb(i % 2 ? 0x3a6b5a : 0x8a5a2a), Surface::Lacquer}, seed + i, 0.1f);
      Shape("Jar", s, MeshKind::Sphere, {at + 0.22f, 0.27f, 0.0f}, {0.42f, 0.42f, 0.42f}, glaze);
      Shape("Lid", s, MeshKind::Cylinder, {at + 0.22f, 0.5f, 0.0f}, {0.2f, 0.06f, 0.2f}, Shade(glaze, 0.7f));
      at += 0.55f;
    } else if (kind == 1) {  // rolled scrolls lying in a stack
      for (int r = 0; r < 2; ++r)
        Shape("Roll", s, MeshKind::Cylinder, {at + 0.35f, 0.12f + 0.13f * float(r), 0.05f * float(r)},
              {0.13f, 0.32f, 0.13f}, {Rgb(0xd8c8a0), Surface::Cloth})
            .transform()
            .setLocalEulerAngles({0.0f, 0.0f, 90.0f});
      at += 0.75f;
    } else {  // a few books standing
      const int books = 2 + int(kind);
      for (int b = 0; b < books; ++b) {
        const unsigned pick = seed + i * 31u + unsigned(b);
        const float tall = 0.5f + 0.08f * Wobble(pick);
        const Finish spine = VariedColor({Rgb(spines[pick % 6u]), Surface::Cloth}, pick, 0.08f);
        Shape("Book", s, MeshKind::Box, {at + 0.08f, 0.05f + 0.5f * tall, 0.0f}, {0.13f, tall, 0.5f}, spine);
        at += 0.15f;
      }
      at += 0.2f;
    }
  }
}

}  // namespace

void BuildRoom() {
  // Plaster above a rosewood dado, framed by lacquered posts under a beam, and
  // over the beam a frieze of gilt-framed panels that the title reads on;
  // wider and taller than any screen shape shows.
  constexpr float kBeam = 3.4f;
  Shape("Wall", nullptr, MeshKind::Box, {0.0f, 1.8f, kWall + 0.1f}, {kWide, 4.0f, 0.2f}, {Rgb(0x9a7a58), Surface::Stone});
  Shape("Dado", nullptr, MeshKind::Box, {0.0f, 0.45f, kWall - 0.04f}, {kWide, 0.9f, 0.08f}, kRosewood);
  Shape("Rail", nullptr, MeshKind::Box, {0.0f, 0.92f, kWall - 0.06f}, {kWide, 0.08f, 0.14f}, kDarkLacquer);
  Shape("Beam", nullptr, MeshKind::Box, {0.0f, kBeam, kWall - 0.15f}, {kWide, 0.5f, 0.3f}, kDarkLacquer);
  Shape("BeamGilt", nullptr, MeshKind::Box, {0.0f, kBeam - 0.27f, kWall - 0.31f}, {kWide, 0.05f, 0.02f}, kGilt);
  Shape("Frieze", nullptr, MeshKind::Box, {0.0f, kBeam + 4.0f, kWall + 0.05f}, {kWide, 8.0f, 0.1f}, {Rgb(0x6a4028), Surface::Wood});
  for (int i = -3; i <= 3; ++i) {
    const glm::vec3 at{2.8f * float(i), kBeam + 1.05f, kWall - 0.02f};
    Shape("Panel", nullptr, MeshKind::Box, at, {2.3f, 1.1f, 0.03f},
          VariedColor({Rgb(0x5a3020), Surface::Lacquer}, unsigned(i + 60), 0.05f));
  }
  for (float x : {-9.0f, -3.4f, 3.4f, 9.0f})
    Shape("Post", nullptr, MeshKind::Box, {x, 6.0f, kWall - 0.2f}, {0.42f, 12.5f, 0.3f}, {Rgb(0x4a1a10), Surface::Lacquer});
  BuildMoonWindow({0.0f, 1.55f, kWall - 0.05f}, 1.05f);
  BuildScroll(-1.95f, 1.75f, 5u);
  BuildScroll(1.95f, 1.75f, 9u);
  unsigned seed = 40;
  for (float side : {-1.0f, 1.0f})
    for (float y : {1.5f, 2.6f}) BuildShelf(6.2f * side, y, 5.0f, seed += 17u);
}

}  // namespace Ormund::start_scene

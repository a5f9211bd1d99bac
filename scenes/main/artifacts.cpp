/*
 * Builds the model for one kind of piece out of primitive shapes. BuildArtifact makes a scaled
 * holder under the piece, lays the shadow, then looks up the kind's id in the table from models()
 * and hands the builder found there the holder's Parts and the kind's colour. The builders keep no
 * state and return nothing; they only add parts under the holder, in its units before scaling. A
 * new kind needs a builder of the same signature and an entry under its exact id, or it gets the
 * plain shape at the end.
 */
#include "scenes/main/artifacts.h"

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "engine/core/world.h"
#include "scenes/main/main_parts.h"
#include "scenes/shapes.h"

namespace Ormund::main_scene {

namespace {

using engine::MeshKind;
using engine::Surface;

const Finish kBronze{Rgb(0xb0803a), Surface::Brass};
const Finish kGold{Rgb(0xe8c050), Surface::Brass};
const Finish kSteel{Rgb(0xd0d6de), Surface::Steel};
const Finish kDarkWood{Rgb(0x4a2c18), Surface::Wood};
const Finish kPaper{Rgb(0xf0dc98), Surface::Cloth};
const Finish kCinnabar{Rgb(0xc82a20), Surface::Lacquer};
const Finish kInk{Rgb(0x141014), Surface::Lacquer};
const Finish kIvory{Rgb(0xf4eedc), Surface::Lacquer};
const Finish kWax{Rgb(0xf4eedc), Surface::Wax};

using Parts = ModelParts;

Finish jade(glm::vec4 color) { return {color, Surface::Jade}; }

// A sword standing on its point-up rack; its colour is in the lacquered
// rack, the wrapped grip, the tassel and the glowing edge.
void sword(Parts p, glm::vec4 accent) {
  const Finish lacquer(accent, Surface::Lacquer);
  p.part("Stand", MeshKind::Box, {0.0f, -0.11f, 0.0f}, {0.24f, 0.07f, 0.13f}, lacquer);
  p.part("Grip", MeshKind::Box, {0.0f, -0.05f, 0.0f}, {0.05f, 0.07f, 0.05f}, Finish(accent, Surface::Cloth));
  p.part("Guard", MeshKind::Box, {0.0f, -0.01f, 0.0f}, {0.22f, 0.04f, 0.06f}, kGold);
  p.part("Blade", MeshKind::Box, {0.0f, 0.17f, 0.0f}, {0.09f, 0.34f, 0.02f}, kSteel);
  p.part("Tip", MeshKind::Cone, {0.0f, 0.38f, 0.0f}, {0.09f, 0.09f, 0.02f}, kSteel);
  // The blade is 0.02 thick, so its faces lie at z 0.01 and -0.01. A strip 0.004 thick centred
  // 0.012 out runs from 0.010 to 0.014 and rests on the face; sunk deeper, it would vanish into
  // the steel.
  for (float side : {-1.0f, 1.0f})
    p.glow("Edge", MeshKind::Box, {0.0f, 0.17f, 0.012f * side}, {0.026f, 0.32f, 0.004f}, accent);
  p.part("Tassel", MeshKind::Cone, {0.1f, -0.07f, -0.02f}, {0.05f, 0.1f, 0.05f}, Finish(accent, Surface::Cloth),
         {180.0f, 0.0f, 0.0f});
}

void jadeDisc(Parts p, glm::vec4 stone) {
  p.part("Cradle", MeshKind::Box, {0.0f, -0.12f, 0.0f}, {0.26f, 0.05f, 0.1f}, kDarkWood);
  p.part("Disc", MeshKind::Cylinder, {0.0f, 0.06f, 0.0f}, {0.32f, 0.025f, 0.32f}, jade(stone), {90.0f, 0.0f, 0.0f});
  // Shares the disc's centre and turn but is thicker, 0.03 against 0.025, so it shows on both
  // faces as a dark hole. At equal thickness the surfaces would coincide and flicker.
  p.part("Bore", MeshKind::Cylinder, {0.0f, 0.06f, 0.0f}, {0.1f, 0.03f, 0.1f}, Shade(jade(stone), 0.35f), {90.0f, 0.0f, 0.0f});
  p.part("Cord", MeshKind::Box, {0.0f, 0.25f, 0.0f}, {0.015f, 0.07f, 0.015f}, kCinnabar);
  p.part("Knot", MeshKind::Sphere, {0.0f, 0.29f, 0.0f}, glm::vec3(0.04f), kCinnabar);
}

void pearl(Parts p, glm::vec4 water) {
  p.part("Base", MeshKind::Cylinder, {0.0f, -0.12f, 0.0f}, {0.2f, 0.03f, 0.2f}, kGold);
  for (int i = 0; i < 3; ++i) {
    // One angle serves twice: in radians it places the petal on a circle of radius 0.1, in degrees
    // it turns the petal about y so its long z side points outward. For i = 1, 120 degrees gives x
    // 0.087 and z -0.05.
    const float a = float(i) * 120.0f;
    const float r = glm::radians(a);
    p.part("Petal", MeshKind::Sphere, {0.1f * std::sin(r), -0.06f, 0.1f * std::cos(r)}, {0.09f, 0.05f, 0.16f},
          Rgb(0xf0a8c0), {-30.0f, a, 0.0f});
  }
  p.part("Pearl", MeshKind::Sphere, {0.0f, 0.06f, 0.0f}, glm::vec3(0.2f), Finish(water, Surface::Lacquer));
  p.glow("Shine", MeshKind::Sphere, {-0.04f, 0.11f, -0.07f}, glm::vec3(0.05f), glm::vec4(1.0f));
}

void horn(Parts p, glm::vec4 horn) {
  p.part("Rest", MeshKind::Box, {0.0f, -0.12f, 0.0f}, {0.3f, 0.04f, 0.12f}, kDarkWood);
  // A curve of ever smaller segments, rising from the mouth to the tip.
  glm::vec3 at{-0.1f, -0.04f, 0.0f};
  float size = 0.13f;
  // Position, size, tilt and shade step together. The centres run (-0.1, -0.04), (-0.02, 0.01),
  // (0.06, 0.08), (0.14, 0.17), the climb growing by 0.02 a step; the size falls from 0.13 to
  // about 0.055 and the tilt goes from -55 to 11 degrees.
  for (int i = 0; i < 4; ++i) {
    p.part("Segment", MeshKind::Capsule, at, {size, size * 0.6f, size}, Shade(jade(horn), 1.0f - 0.1f * float(i)),
          {0.0f, 0.0f, -55.0f + 22.0f * float(i)});
    at += glm::vec3(0.08f, 0.05f + 0.02f * float(i), 0.0f);
    size *= 0.75f;
  }
  p.part("Band", MeshKind::Cylinder, {-0.13f, -0.06f, 0.0f}, {0.15f, 0.02f, 0.15f}, kGold, {0.0f, 0.0f, -55.0f});
}

void lamp(Parts p, glm::vec4 flame) {
  p.part("Foot", MeshKind::Cylinder, {0.0f, -0.13f, 0.0f}, {0.2f, 0.02f, 0.2f}, kBronze);
  p.part("Stem", MeshKind::Cylinder, {0.0f, -0.06f, 0.0f}, {0.05f, 0.06f, 0.05f}, kBronze);
  p.part("Bowl", MeshKind::Sphere, {0.0f, 0.02f, 0.0f}, {0.26f, 0.1f, 0.26f}, kGold);
  p.part("Spout", MeshKind::Cone, {0.0f, 0.04f, 0.13f}, {0.05f, 0.08f, 0.05f}, kGold, {80.0f, 0.0f, 0.0f});
  p.glow("Flame", MeshKind::Cone, {0.0f, 0.11f, 0.16f}, {0.05f, 0.1f, 0.05f}, flame);
}

// Both discs lean back, so their faces turn up to the player across the table.
constexpr float kLeanBack = 40.0f;

// A bronze mirror in a stand; its polished face catches the kind's pale colour.
void mirror(Parts p, glm::vec4 face) {
  for (float side : {-1.0f, 1.0f})
    p.part("Leg", MeshKind::Box, {0.08f * side, -0.11f, 0.02f}, {0.03f, 0.06f, 0.14f}, kDarkWood, {0.0f, 0.0f, 15.0f * side});
  // The lean sits on this pivot, so rim, face and knob are placed as if the mirror stood upright
  // and tilt as one: the face at negative z, the player's side, the knob behind.
  engine::Transform& frame = p.pivot("Frame", {0.0f, 0.06f, 0.0f});
  frame.setLocalEulerAngles({kLeanBack, 0.0f, 0.0f});
  Parts f{&frame};
  f.part("Rim", MeshKind::Cylinder, glm::vec3(0.0f), {0.36f, 0.015f, 0.36f}, kBronze, {90.0f, 0.0f, 0.0f});
  f.glow("Face", MeshKind::Cylinder, {0.0f, 0.0f, -0.02f}, {0.29f, 0.008f, 0.29f}, glm::mix(face, glm::vec4(1.0f), 0.45f),
         {90.0f, 0.0f, 0.0f});
  f.part("Knob", MeshKind::Sphere, {0.0f, 0.0f, 0.025f}, glm::vec3(0.08f), kGold);
}

// The colour is left unnamed because this model is ivory and ink for whatever kind uses it; the
// parameter stays so the function fits the table.
void taiji(Parts p, glm::vec4) {
  p.part("Stand", MeshKind::Cylinder, {0.0f, -0.13f, 0.0f}, {0.2f, 0.02f, 0.2f}, kDarkWood);
  // The two halves are two discs with each other's dot.
  engine::GameObject& disc = p.part("Disc", MeshKind::Cylinder, {0.0f, 0.04f, 0.0f}, {0.36f, 0.02f, 0.36f}, kIvory,
                                   {kLeanBack - 90.0f, 0.0f, 0.0f});
  // Children of the disc inherit its scale, so their numbers are fractions of it: z 0.25 is 0.25 *
  // 0.36 = 0.09 in the model. The disc faces along its own y, hence its turn of 40 - 90 = -50
  // degrees, which matches the mirror's lean.
  Parts face{&disc.transform()};
  // The heights along y stack the layers: Yin rises above the ivory face, and the dots, just as
  // thick but centred 0.1 higher, rise above Yin. The rim, 1.08 wide, stays below the face, so it
  // shows only as a border.
  face.part("Yin", MeshKind::Cylinder, {0.0f, 0.6f, 0.25f}, {0.5f, 0.6f, 0.5f}, kInk);
  face.part("Yang Dot", MeshKind::Cylinder, {0.0f, 0.7f, 0.25f}, {0.16f, 0.6f, 0.16f}, kIvory);
  face.part("Yin Dot", MeshKind::Cylinder, {0.0f, 0.7f, -0.25f}, {0.16f, 0.6f, 0.16f}, kInk);
  face.part("Rim", MeshKind::Cylinder, {0.0f, -0.2f, 0.0f}, {1.08f, 0.8f, 1.08f}, kInk);
}

void crescent(Parts p, glm::vec4 night) {
  p.part("Stand", MeshKind::Cylinder, {0.0f, -0.13f, 0.0f}, {0.18f, 0.02f, 0.18f}, kInk);
  // Beads along an arc, thinning to the horns.
  for (int i = -2; i <= 2; ++i) {
    // The arc's centre is at y 0.06 - 0.12 = -0.06, which puts the middle bead at 0.06. The end
    // beads, at 64 degrees either way, sit at x 0.108 and y -0.007, with size 0.1 - 0.044 = 0.056.
    const float a = glm::radians(float(i) * 32.0f);
    const float size = 0.1f - 0.022f * float(std::abs(i));
    p.glow("Moon", MeshKind::Sphere, {0.12f * std::sin(a), 0.06f + 0.12f * std::cos(a) - 0.12f, 0.0f},
           glm::vec3(size), Shade(night, 1.8f));
  }
  p.glow("Star", MeshKind::Sphere, {0.0f, 0.08f, 0.0f}, glm::vec3(0.04f), Rgb(0xe8e0ff));
}

void seed(Parts p, glm::vec4 leaf) {
  p.part("Pot", MeshKind::Cylinder, {0.0f, -0.09f, 0.0f}, {0.2f, 0.06f, 0.2f}, {Rgb(0xa0522d), Surface::Stone});
  p.part("Soil", MeshKind::Cylinder, {0.0f, -0.03f, 0.0f}, {0.17f, 0.01f, 0.17f}, {Rgb(0x3a2414), Surface::Stone});
  p.part("Seed", MeshKind::Sphere, {0.0f, 0.0f, 0.0f}, {0.12f, 0.09f, 0.1f}, Rgb(0x8a6a30));
  p.part("Stem", MeshKind::Cylinder, {0.0f, 0.1f, 0.0f}, {0.025f, 0.08f, 0.025f}, Shade(leaf, 0.8f));
  for (float side : {-1.0f, 1.0f})
    p.part("Leaf", MeshKind::Sphere, {0.07f * side, 0.19f, 0.0f}, {0.14f, 0.03f, 0.07f}, leaf, {0.0f, 0.0f, 25.0f * side});
}

void candle(Parts p, glm::vec4 flame) {
  p.part("Dish", MeshKind::Cylinder, {0.0f, -0.13f, 0.0f}, {0.24f, 0.02f, 0.24f}, kGold);
  p.part("Wax", MeshKind::Cylinder, {0.0f, 0.0f, 0.0f}, {0.11f, 0.12f, 0.11f}, kWax);
  p.part("Drip", MeshKind::Capsule, {0.05f, 0.06f, -0.02f}, {0.03f, 0.03f, 0.03f}, kWax);
  p.glow("Flame", MeshKind::Cone, {0.0f, 0.17f, 0.0f}, {0.045f, 0.09f, 0.045f}, flame);
}

void bloodBowl(Parts p, glm::vec4 blood) {
  for (int i = 0; i < 3; ++i) {
    const float r = glm::radians(float(i) * 120.0f);
    p.part("Foot", MeshKind::Cylinder, {0.1f * std::sin(r), -0.1f, 0.1f * std::cos(r)}, {0.035f, 0.05f, 0.035f}, kBronze);
  }
  p.part("Bowl", MeshKind::Sphere, {0.0f, -0.01f, 0.0f}, {0.32f, 0.16f, 0.32f}, Shade(kBronze, 0.8f));
  p.part("Lip", MeshKind::Cylinder, {0.0f, 0.06f, 0.0f}, {0.3f, 0.012f, 0.3f}, kBronze);
  // Narrower than the lip but set slightly higher, so the blood covers the lip's middle and leaves
  // a bronze ring round it.
  p.glow("Blood", MeshKind::Cylinder, {0.0f, 0.065f, 0.0f}, {0.25f, 0.01f, 0.25f}, blood);
  for (float side : {-1.0f, 1.0f})
    p.part("Handle", MeshKind::Box, {0.16f * side, 0.09f, 0.0f}, {0.03f, 0.06f, 0.06f}, kBronze);
}

// A paper charm on a peg, leant back to the player: cinnabar strokes and a
// seal, borders and a tassel in the kind's colour.
void talisman(Parts p, glm::vec4 tassel) {
  p.part("Peg", MeshKind::Cylinder, {0.0f, -0.09f, 0.0f}, {0.04f, 0.06f, 0.04f}, kDarkWood);
  engine::Transform& sheet = p.pivot("Sheet", {0.0f, 0.1f, 0.0f});
  sheet.setLocalEulerAngles({30.0f, 0.0f, 0.0f});
  Parts s{&sheet};
  s.part("Paper", MeshKind::Box, glm::vec3(0.0f), {0.22f, 0.4f, 0.012f}, kPaper);
  // The paper's front is at z -0.006. Borders, strokes and seal are centred at -0.008 or -0.009
  // and 0.006 thick, so they stand out in front of it and do not show through the back.
  for (float side : {-1.0f, 1.0f})
    s.part("Border", MeshKind::Box, {0.095f * side, 0.0f, -0.008f}, {0.03f, 0.4f, 0.006f}, Finish(tassel, Surface::Cloth));
  for (int i = 0; i < 2; ++i)
    s.part("Stroke", MeshKind::Box, {0.0f, 0.11f - 0.09f * float(i), -0.009f}, {0.12f - 0.03f * float(i), 0.025f, 0.006f},
           kCinnabar);
  s.part("Seal", MeshKind::Box, {0.0f, -0.1f, -0.009f}, {0.07f, 0.07f, 0.006f}, kCinnabar, {0.0f, 0.0f, 45.0f});
  p.part("Tassel", MeshKind::Cone, {0.0f, -0.11f, -0.06f}, {0.08f, 0.12f, 0.08f}, Finish(tassel, Surface::Cloth),
         {180.0f, 0.0f, 0.0f});
}

using Model = std::function<void(Parts, glm::vec4)>;

// Built on the first call and shared by later ones, which return the same map. The keys are
// compared exactly with PieceKind's id, so renaming an id in the data means renaming it here too.
const std::map<std::string, Model>& models() {
  static const std::map<std::string, Model> byId = {
      {"jade_token", jadeDisc},     {"fatal_blade", sword},      {"water_pearl", pearl},  {"wild_horn", horn},
      {"blessing_lamp", lamp},      {"shifting_mirror", mirror}, {"taiji_disc", taiji},   {"dark_moon", crescent},
      {"nature_seed", seed},        {"light_candle", candle},    {"blood_bowl", bloodBowl}, {"wild_blessing", talisman},
  };
  return byId;
}

}  // namespace

engine::GameObject& BuildArtifact(engine::Transform& piece, const PieceKind& kind) {
  // Drawn a little larger than the cell's share, so the parts read from the chair.
  engine::GameObject& holder = engine::World::current().createObject("Model", &piece);
  holder.transform().setLocalScale(glm::vec3(1.3f));
  Parts parts{&holder.transform()};
  // Laid before the lookup, so a kind without a model has its shadow too. The holder's scale makes
  // it 0.34 * 1.3 = 0.442 wide.
  parts.part("Shadow", MeshKind::Cylinder, {0.0f, -0.155f, 0.0f}, {0.34f, 0.004f, 0.34f}, {Rgb(0x181218), Surface::Shadow});
  const auto model = models().find(kind.id);
  if (model != models().end()) {
    model->second(parts, kind.color);
    return holder;
  }
  // A kind added to the data without a model of its own still shows as its shape and colour.
  parts.part("Body", kind.mesh, {0.0f, 0.05f, 0.0f}, glm::vec3(0.34f), kind.color);
  return holder;
}

}  // namespace Ormund::main_scene

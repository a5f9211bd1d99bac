/*
 * Sets out the candle-lit table and returns its camera. BuildTable makes the camera and the key
 * light, then calls one helper for each group of props; the helpers add objects to the current
 * world and share no other state, so a group can be changed alone. The planks' upper face is y =
 * 0, so props are placed with their feet at zero, and smaller z is nearer the camera. A prop's
 * parts hang from an unscaled parent object, whose position moves the whole prop.
 */
#include <algorithm>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "scenes/light_at_high.h"
#include "scenes/main/artifacts.h"
#include "scenes/start/embers_at_high.h"
#include "scenes/start/start_parts.h"

namespace Ormund::start_scene {

namespace {

using engine::MeshKind;
using engine::Surface;

// `at` is the foot of the candle on the table, and `height` is that of the wax alone: the flame,
// its light and the embers sit above it and follow when it changes.
void BuildCandle(const std::string& name, glm::vec3 at, float height) {
  engine::World& world = engine::World::current();
  engine::Transform& candle = world.createObject(name).transform();
  candle.setLocalPosition(at);
  Shape("Dish", &candle, MeshKind::Cylinder, {0.0f, 0.02f, 0.0f}, {0.5f, 0.04f, 0.5f}, {Rgb(0xb08a3a), Surface::Brass});
  // The cylinder mesh is two units high, so a y scale of half the height, centred at half the
  // height, makes wax from 0 to `height`. The other cylinders here follow the same rule.
  Shape("Wax", &candle, MeshKind::Cylinder, {0.0f, height * 0.5f, 0.0f}, {0.22f, height * 0.5f, 0.22f},
        {Rgb(0xe9dcc0), Surface::Wax});
  // The flame is 0.18 tall and centred 0.1 above the wax, so it starts 0.01 clear of the top.
  auto& flame = Shape("Flame", &candle, MeshKind::Sphere, {0.0f, height + 0.1f, 0.0f}, {0.09f, 0.18f, 0.09f},
                      Rgb(0xffb347));
  MakeGlow(flame);
  auto& light = flame.addComponent<engine::Light>();
  light.color = {1.0f, 0.7f, 0.4f};
  light.intensity = 1.35f;
  // Far enough to warm the wall behind and fall off across it.
  light.range = 7.5f;
  flame.addComponent<LightAtHigh>().light = light;
  auto& embers = world.createObject("Embers", &flame.transform()).addComponent<engine::ParticleSystem>();
  // At 5 embers a second, each living 2.2 s, about 11 are in the air per candle.
  embers.rateOverTime = 5.0f;
  embers.startSpeed = 0.45f;
  embers.startLifetime = 2.2f;
  embers.startSize = 0.035f;
  embers.coneAngle = 30.0f;
  embers.startColor = Rgb(0xffa040);
  // The end colour has zero alpha, so an ember fades out instead of vanishing at the end of its
  // life.
  embers.endColor = Rgb(0xff5020, 0.0f);
  flame.addComponent<EmbersAtHigh>().embers = embers;
}

// Planks across the table, each its own shade, over a dark bed that shows in the seams.
void BuildTop() {
  constexpr float kFront = -8.6f, kBack = 4.3f, kPlank = 1.5f;
  // The bed's upper face is at -0.17 + 0.15 = -0.02, just under the planks' face at 0, so it shows
  // only as a dark line between them.
  Shape("Table", nullptr, MeshKind::Box, {0.0f, -0.17f, 0.5f * (kFront + kBack)}, {28.0f, 0.3f, kBack - kFront},
        {Rgb(0x24140a), Surface::Wood});
  const Finish oak{Rgb(0x5a3820), Surface::Wood};
  unsigned seed = 11;
  // The table is 12.9 deep, which gives eight full planks and a ninth cut to 0.9, starting at z =
  // 3.4. The 0.01 margin keeps rounding in the summed z from adding a sliver of a plank at the
  // back edge.
  for (float z = kFront; z < kBack - 0.01f; z += kPlank, ++seed) {
    const float depth = std::min(kPlank, kBack - z);
    // Each plank is 0.035 short of its share of the depth, and that gap is the seam.
    Shape("Plank", nullptr, MeshKind::Box, {0.0f, -0.1f, z + 0.5f * depth}, {28.0f, 0.2f, depth - 0.035f},
          VariedColor(oak, seed, 0.08f));
  }
  // A red runner leads from the player to the monster, hemmed in gilt.
  Shape("Runner", nullptr, MeshKind::Box, {0.0f, 0.005f, 0.5f * (kFront + kBack)}, {2.6f, 0.01f, kBack - kFront},
        {Rgb(0x6a1c14), Surface::Cloth});
  // The hem's upper face is at 0.017 and the runner's at 0.01, so the two don't flicker against
  // each other. At 1.22 from the middle the hem stays inside the runner's half width of 1.3.
  for (float side : {-1.0f, 1.0f})
    Shape("Hem", nullptr, MeshKind::Box, {1.22f * side, 0.012f, 0.5f * (kFront + kBack)}, {0.07f, 0.01f, kBack - kFront},
          {Rgb(0xc8a040), Surface::Brass});
}

// The board game's corner: the urn, and three of its pieces on jade cells on a purple cloth.
void BuildBoardGameProps() {
  engine::World& world = engine::World::current();
  // The urn's parts overlap so that no gap shows: the foot rises to 0.18 while the pot begins at
  // 0.075, and the neck begins at 0.78 inside a pot that ends at 0.925.
  engine::Transform& urn = world.createObject("Urn").transform();
  urn.setLocalPosition({2.35f, 0.0f, 0.7f});
  const Finish gilt{Rgb(0xc8a040), Surface::Brass};
  Shape("Foot", &urn, MeshKind::Cylinder, {0.0f, 0.06f, 0.0f}, {0.6f, 0.12f, 0.6f}, {Rgb(0x8a6230), Surface::Brass});
  Shape("Pot", &urn, MeshKind::Sphere, {0.0f, 0.5f, 0.0f}, {0.9f, 0.85f, 0.9f}, {Rgb(0x3a6b5a), Surface::Lacquer});
  Shape("Band", &urn, MeshKind::Cylinder, {0.0f, 0.52f, 0.0f}, {0.92f, 0.04f, 0.92f}, gilt);
  Shape("Neck", &urn, MeshKind::Cylinder, {0.0f, 0.98f, 0.0f}, {0.42f, 0.2f, 0.42f}, {Rgb(0x2f5a4a), Surface::Lacquer});
  Shape("Rim", &urn, MeshKind::Cylinder, {0.0f, 1.1f, 0.0f}, {0.56f, 0.06f, 0.56f}, gilt);

  engine::Transform& cloth = world.createObject("Cloth").transform();
  cloth.setLocalPosition({1.75f, 0.0f, -1.0f});
  cloth.setLocalEulerAngles({0.0f, -12.0f, 0.0f});
  Shape("Silk", &cloth, MeshKind::Box, {0.0f, 0.006f, 0.0f}, {1.9f, 0.012f, 0.8f}, {Rgb(0x2a1d30), Surface::Cloth});
  struct Piece {
    const char* id;
    int color;
  };
  const Piece pieces[] = {{"fatal_blade", 0xd83a3a}, {"jade_token", 0x5fbf8f}, {"blessing_lamp", 0xe8c84a}};
  for (int i = 0; i < 3; ++i) {
    // The cells stand at x = -0.6, 0 and 0.6. Being 0.52 wide they leave gaps of 0.08 and span
    // 1.72 of the silk's 1.9.
    const glm::vec3 at{0.6f * float(i - 1), 0.0f, 0.0f};
    Shape("Cell", &cloth, MeshKind::Box, at + glm::vec3(0.0f, 0.03f, 0.0f), {0.52f, 0.04f, 0.52f},
          VariedColor({Rgb(0x9a94c0), Surface::Jade}, unsigned(i) + 3u, 0.05f));
    engine::Transform& piece = world.createObject("Artifact", &cloth).transform();
    piece.setLocalPosition(at + glm::vec3(0.0f, 0.2f, 0.0f));
    // Just the id and the colour are filled in here; the other fields of the kind keep their
    // defaults.
    PieceKind kind;
    kind.id = pieces[i].id;
    kind.color = Rgb(pieces[i].color);
    main_scene::BuildArtifact(piece, kind);
  }
}

// The auto-battler's corner: three painted soldiers with spears and shields on stone tiles.
void BuildBattleProps() {
  engine::World& world = engine::World::current();
  engine::Transform& corner = world.createObject("Battle").transform();
  corner.setLocalPosition({-1.95f, 0.0f, -0.7f});
  // The remainder picks the column and the quotient the row: i = 2 gives x = -0.31, z = 0.31.
  // Tiles 0.58 wide at a spacing of 0.62 leave a joint of 0.04.
  for (int i = 0; i < 4; ++i)
    Shape("Tile", &corner, MeshKind::Box, {i % 2 ? 0.31f : -0.31f, 0.03f, i / 2 ? 0.31f : -0.31f}, {0.58f, 0.06f, 0.58f},
          VariedColor({Rgb(0xb89a6a), Surface::Stone}, unsigned(i) + 21u, 0.06f));
  for (int i = 0; i < 3; ++i) {
    engine::Transform& soldier = world.createObject("Soldier", &corner).transform();
    // The soldiers form a diagonal from (0.35, -0.4) through (-0.1, -0.05) to (-0.55, 0.3), and
    // are turned by -15, 0 and 15 degrees. Their y of 0.06 is the tiles' upper face, so it must
    // change with the tiles' height.
    soldier.setLocalPosition({0.35f - 0.45f * float(i), 0.06f, -0.4f + 0.35f * float(i)});
    soldier.setLocalEulerAngles({0.0f, 15.0f * float(i - 1), 0.0f});
    const Finish coat{Rgb(i == 1 ? 0x8c2f2f : 0x2f5c8c), Surface::Paint};
    Shape("Base", &soldier, MeshKind::Cylinder, {0.0f, 0.04f, 0.0f}, {0.32f, 0.04f, 0.32f}, {Rgb(0x2a1d14), Surface::Wood});
    // Wider than the base but lower, 0.06 against 0.08, so it shows as a painted ring round the
    // base's foot.
    Shape("Rim", &soldier, MeshKind::Cylinder, {0.0f, 0.03f, 0.0f}, {0.34f, 0.03f, 0.34f}, Shade(coat, 0.8f));
    Shape("Figure", &soldier, MeshKind::Capsule, {0.0f, 0.32f, 0.0f}, {0.2f, 0.2f, 0.2f}, coat);
    Shape("Helm", &soldier, MeshKind::Sphere, {0.0f, 0.6f, 0.0f}, glm::vec3(0.17f), {Rgb(0xa0a4a8), Surface::Steel});
    Shape("Spear", &soldier, MeshKind::Cylinder, {0.16f, 0.45f, 0.02f}, {0.025f, 0.42f, 0.025f},
          {Rgb(0x6a4a2a), Surface::Wood});
    Shape("Point", &soldier, MeshKind::Cone, {0.16f, 0.9f, 0.02f}, {0.05f, 0.1f, 0.05f}, {Rgb(0xc0c4c8), Surface::Steel});
    // The quarter turn about x stands the flat disc on edge, with its face towards the camera's
    // side.
    Shape("Shield", &soldier, MeshKind::Cylinder, {-0.13f, 0.32f, -0.06f}, {0.22f, 0.02f, 0.22f}, Shade(coat, 1.2f))
        .transform()
        .setLocalEulerAngles({90.0f, 0.0f, 0.0f});
  }
}

}  // namespace

engine::Camera& BuildTable() {
  engine::World& world = engine::World::current();
  auto& camera = world.createObject("Main Camera");
  auto& lens = camera.addComponent<engine::Camera>();
  lens.clearColor = Rgb(0x0b0705);
  lens.ambient = {0.2f, 0.14f, 0.1f};
  // A starting view only: buildStartScene passes the returned camera on to BuildInterface, which
  // fits it.
  camera.transform().setPosition({0.0f, 2.4f, -9.0f});

  // From the front left and above, so the wall behind takes it too.
  auto& key = world.createObject("Key Light").addComponent<engine::Light>();
  key.directional = true;
  key.color = {1.0f, 0.82f, 0.62f};
  key.intensity = 0.7f;
  key.castsShadows = true;
  key.transform().setEulerAngles({42.0f, 32.0f, 0.0f});

  BuildTop();
  BuildCandle("Candle Left", {-2.55f, 0.0f, 2.3f}, 1.1f);
  BuildCandle("Candle Right", {3.1f, 0.0f, 1.9f}, 0.7f);
  BuildBoardGameProps();
  BuildBattleProps();
  return lens;
}

}  // namespace Ormund::start_scene

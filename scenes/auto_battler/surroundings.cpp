// The place the fight is played in: a plank table at night, the board in its
// wooden frame with the bench's rack in front, the banners of the two sides,
// a few pieces of miniature terrain and what lies on a gaming table (dice,
// coins, a tankard, a chest, a map), lit by candlelight and by a brazier
// behind the enemy's ranks. It reaches well past today's view, so a wider camera still
// finds table rather than the dark.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/visuals.h"
#include "scenes/auto_battler/parts.h"
#include "scenes/auto_battler/parts_at_level.h"
#include "scenes/sway.h"
#include "scenes/auto_battler/unit_figure.h"
#include "scenes/candle.h"
#include "scenes/colour.h"
#include "scenes/light_at_high.h"
#include "scenes/shapes.h"

namespace Ormund::battle_scene {

namespace {

using engine::MeshKind;

engine::World& world() { return engine::World::current(); }

constexpr float kTop = Layout::kTableTop;
// The board's tiles, gaps included, and the frame round them.
constexpr float kBoardHalfWidth = 20.3f;
constexpr float kBoardNear = -2.8f;
constexpr float kBoardFar = 37.8f;
constexpr float kRimWidth = 2.2f;
constexpr float kRimTop = 0.35f;

const Finish kWalnut{Rgb(0x4a2c18), engine::Surface::Wood};
const Finish kPlank{Rgb(0x6e4628), engine::Surface::Wood};
const Finish kGilt{Rgb(0xc9a04a), engine::Surface::Brass};
const Finish kMortar{Rgb(0x2a221c), engine::Surface::Stone};
const Finish kIron{Rgb(0x3a3634), engine::Surface::Steel};
const Finish kTerrainBase{Rgb(0x4a4030), engine::Surface::Paint};

Finish teamCloth(glm::vec4 team) { return {glm::vec4(glm::vec3(team) * 0.72f, 1.0f), engine::Surface::Cloth}; }

// Props take no rim light: only the figures stand out from the table.
engine::GameObject& shape(const std::string& name, engine::Transform* parent, MeshKind mesh, glm::vec3 at,
                          glm::vec3 size, const Finish& finish, glm::vec3 euler = glm::vec3(0.0f)) {
  engine::GameObject& made = Shape(name, parent, mesh, at, size, finish);
  if (euler != glm::vec3(0.0f)) made.transform().setLocalEulerAngles(euler);
  return made;
}

engine::GameObject& box(const std::string& name, engine::Transform* parent, glm::vec3 at, glm::vec3 size,
                        const Finish& finish) {
  return shape(name, parent, MeshKind::Box, at, size, finish);
}

constexpr float kPlankWidth = 15.0f, kPlankGap = 0.3f, kPlankThick = 0.6f;
constexpr float kTableNear = -70.0f, kTableFar = 140.0f;
// Plank edges meet the frame's sides, so the planks it covers stop at its ends.
constexpr int kPlanksASide = 8;
constexpr float kCoveredNear = -12.0f, kCoveredFar = 40.0f;
const glm::vec4 kRoomDark = Rgb(0x0c0806);

// Planks running away from the player, each of two or three boards whose
// joints fall in different places; the dark in the gaps is the room's. Where
// the board and the bench's rack lie there are no boards, as none of them
// would show and every hidden pixel costs a software rasteriser as much.
template <class LayBoard>
void forEachBoard(LayBoard lay) {
  for (int plank = -kPlanksASide - 1; plank <= kPlanksASide + 1; ++plank) {
    const bool covered = std::abs(plank) <= 1;
    float from = kTableNear;
    // Where this plank's first joint falls: staggered from its neighbours'.
    float joint = covered ? kCoveredNear
                          : kTableNear + 40.0f + 35.0f * (0.5f + 0.5f * Wobble(unsigned(plank + 20) * 13u));
    for (int board = 0; from < kTableFar - 0.1f; ++board) {
      const float to = std::min(joint, kTableFar);
      const unsigned seed = unsigned((plank + 20) * 8 + board);
      lay(kPlankWidth * float(plank), from, to, seed);
      from = to;
      if (covered && from == kCoveredNear) from = kCoveredFar;
      joint = from + 85.0f + 20.0f * Wobble(seed + 11u);
    }
  }
}

void buildPlanks(engine::Transform* parent) {
  forEachBoard([parent](float x, float from, float to, unsigned seed) {
    box("Plank", parent, {x, kTop - kPlankThick * 0.5f + 0.02f * Wobble(seed + 5u), (from + to) * 0.5f},
        {kPlankWidth - kPlankGap, kPlankThick, to - from - kPlankGap}, VariedColor(kPlank, seed, 0.08f));
  });
}

// The low level draws only the gaps: the room is cleared to the planks' lit
// colour behind them, so the table costs a software rasteriser a sliver of
// the screen's pixels instead of all of them.
void buildPlankGaps(engine::Transform* parent) {
  const float y = kTop - 0.01f;
  const auto gap = [parent, y](float x, float from, float to) {
    box("Plank Gap", parent, {x, y, (from + to) * 0.5f}, {kPlankGap, 0.02f, to - from}, kRoomDark);
  };
  for (int plank = -kPlanksASide - 1; plank <= kPlanksASide; ++plank) {
    const float x = kPlankWidth * (float(plank) + 0.5f);
    if (std::abs(plank + 0.5f) < 1.0f) {
      gap(x, kTableNear, kCoveredNear);
      gap(x, kCoveredFar, kTableFar);
    } else {
      gap(x, kTableNear, kTableFar);
    }
  }
  forEachBoard([parent, y](float x, float, float to, unsigned) {
    if (to < kTableFar && to != kCoveredNear)
      box("Plank Gap", parent, {x, y, to}, {kPlankWidth - kPlankGap, 0.02f, kPlankGap}, kRoomDark);
  });
}

// The planks' colour as the room's light falls on them: what the low level
// clears the room to under the gaps.
glm::vec4 litPlank(const engine::Camera& camera, const engine::Light& key) {
  const float facing = std::max(0.0f, -key.transform().forward().y);
  const glm::vec3 light = camera.ambient + key.color * key.intensity * facing;
  return {glm::vec3(kPlank.color) * light, 1.0f};
}

// The tiles lie in a bed of dark mortar inside a raised walnut frame with a
// gilt inlay; each side's half of the frame carries its colour, and a brass
// bar parts the halves between the fourth and fifth rows.
void buildBoardFrame(engine::Transform* parent, PartsAtLevel& levels) {
  const float midZ = (kBoardNear + kBoardFar) * 0.5f;
  const float depth = kBoardFar - kBoardNear;
  box("Board Bed", parent, {0.0f, (kTop - 0.2f) * 0.5f, midZ}, {2.0f * kBoardHalfWidth, -0.2f - kTop, depth}, kMortar);
  const float rimHeight = kRimTop - kTop;
  const float rimY = (kRimTop + kTop) * 0.5f;
  const float outer = kBoardHalfWidth + kRimWidth;
  for (float side : {-1.0f, 1.0f}) {
    box("Frame Side", parent, {side * (kBoardHalfWidth + kRimWidth * 0.5f), rimY, midZ},
        {kRimWidth, rimHeight, depth + 2.0f * kRimWidth}, kWalnut);
    box("Frame End", parent, {0.0f, rimY, side < 0 ? kBoardNear - kRimWidth * 0.5f : kBoardFar + kRimWidth * 0.5f},
        {2.0f * outer, rimHeight, kRimWidth}, kWalnut);
    // Each side's half of the long rims is inlaid in its colour.
    const glm::vec4 near = teamCloth(UnitFigure::kPlayerColor), far = teamCloth(UnitFigure::kEnemyColor);
    const float inlayX = side * (kBoardHalfWidth + kRimWidth * 0.5f);
    box("Player Inlay", parent, {inlayX, kRimTop + 0.02f, (kBoardNear + midZ) * 0.5f}, {0.5f, 0.05f, midZ - kBoardNear}, near);
    box("Enemy Inlay", parent, {inlayX, kRimTop + 0.02f, (midZ + kBoardFar) * 0.5f}, {0.5f, 0.05f, kBoardFar - midZ}, far);
    box("Gilt Inlay", parent, {0.0f, kRimTop + 0.02f, side < 0 ? kBoardNear - kRimWidth * 0.5f : kBoardFar + kRimWidth * 0.5f},
        {2.0f * outer - 1.0f, 0.05f, 0.4f}, kGilt);
    for (float end : {kBoardNear - kRimWidth * 0.5f, kBoardFar + kRimWidth * 0.5f})
      levels.highOnly.push_back(shape("Corner Stud", parent, MeshKind::Sphere, {side * (kBoardHalfWidth + kRimWidth * 0.5f), kRimTop, end},
            {1.3f, 0.7f, 1.3f}, kGilt));
  }
  box("Halfway Bar", parent, {0.0f, -0.05f, 17.5f}, {2.0f * kBoardHalfWidth, 0.25f, 0.26f}, kGilt);
}

// The bench is a rack of walnut in front of the board: a shelf the slots lie
// on, a lip at the front, dividers between slots and a knobbed post at each end.
void buildBenchRack(engine::Transform* parent) {
  const glm::vec3 o = Layout::kBenchOrigin;
  const float centreX = o.x + 17.5f;
  const float nearZ = o.z - Layout::kBenchSlotDepth * 0.5f - 0.6f, farZ = o.z + Layout::kBenchSlotDepth * 0.5f + 0.4f;
  box("Rack Shelf", parent, {centreX, (kTop - 0.2f) * 0.5f, (nearZ + farZ) * 0.5f}, {42.0f, -0.2f - kTop, farZ - nearZ},
      Finish(Rgb(0x3e2414), engine::Surface::Wood));
  box("Rack Lip", parent, {centreX, 0.0f, nearZ - 0.3f}, {42.0f, 0.8f - kTop, 0.6f}, kWalnut);
  box("Rack Back", parent, {centreX, -0.1f, farZ + 0.25f}, {42.0f, 0.6f - kTop, 0.5f}, kWalnut);
  for (int i = 1; i < 8; ++i)
    box("Rack Divider", parent, {o.x + 5.0f * float(i) - 2.5f, 0.0f, o.z}, {0.24f, 0.5f, Layout::kBenchSlotDepth}, kWalnut);
  for (float side : {-1.0f, 1.0f}) {
    const float x = centreX + side * 21.3f;
    shape("Rack Post", parent, MeshKind::Cylinder, {x, kTop + 1.1f, o.z}, {1.2f, 1.1f, 1.2f}, kWalnut);
    shape("Rack Knob", parent, MeshKind::Sphere, {x, kTop + 2.4f, o.z}, glm::vec3(1.3f), kGilt);
  }
}

// A banner on a pole, in its side's colour with a gilt hem and device; its
// cloth stirs a little in the warm air over the candles.
void buildBanner(engine::Transform* parent, PartsAtLevel& levels, const std::string& name, glm::vec3 at, glm::vec4 team,
                 float phase) {
  engine::Transform& root = world().createObject(name, parent).transform();
  root.setPosition(at);
  constexpr float kPole = 13.0f;
  levels.highOnly.push_back(shape("Foot", &root, MeshKind::Cylinder, {0.0f, 0.3f, 0.0f}, {2.6f, 0.3f, 2.6f}, kIron));
  shape("Pole", &root, MeshKind::Cylinder, {0.0f, kPole * 0.5f, 0.0f}, {0.45f, kPole * 0.5f, 0.45f}, kWalnut);
  levels.highOnly.push_back(shape("Finial", &root, MeshKind::Cone, {0.0f, kPole + 0.7f, 0.0f}, {0.9f, 1.4f, 0.9f}, kGilt));
  // The cloth faces the board's long axis, so the camera behind the bench sees it whole.
  shape("Crossbar", &root, MeshKind::Cylinder, {0.0f, kPole - 0.8f, 0.0f}, {0.3f, 2.6f, 0.3f}, kWalnut,
        {0.0f, 0.0f, 90.0f});
  engine::Transform& hang = world().createObject("Hang", &root).transform();
  hang.setLocalPosition({0.0f, kPole - 0.8f, 0.0f});
  auto& sway = hang.gameObject().addComponent<Sway>();
  sway.degrees = 2.5f;
  sway.period = 4.2f;
  sway.phase = phase;
  const glm::vec4 cloth = teamCloth(team);
  box("Cloth", &hang, {0.0f, -3.6f, -0.15f}, {4.6f, 7.0f, 0.12f}, cloth);
  box("Hem", &hang, {0.0f, -7.2f, -0.15f}, {4.8f, 0.45f, 0.16f}, kGilt);
  shape("Device", &hang, MeshKind::Cylinder, {0.0f, -3.0f, -0.3f}, {2.2f, 0.06f, 2.2f}, kGilt, {90.0f, 0.0f, 0.0f});
  levels.highOnly.push_back(shape("Device Field", &hang, MeshKind::Cylinder, {0.0f, -3.0f, -0.36f}, {1.5f, 0.06f, 1.5f},
                                  Finish(glm::vec4(glm::vec3(team), 1.0f), engine::Surface::Cloth), {90.0f, 0.0f, 0.0f}));
}

// Miniature terrain on its own round base, as a wargamer sets it by the board.
void buildTree(engine::Transform* parent, glm::vec3 at, float size, unsigned seed) {
  engine::Transform& root = world().createObject("Tree", parent).transform();
  root.setPosition(at);
  root.setLocalScale(glm::vec3(size));
  root.setLocalEulerAngles({0.0f, 40.0f * Wobble(seed), 0.0f});
  shape("Base", &root, MeshKind::Cylinder, {0.0f, 0.15f, 0.0f}, {5.0f, 0.15f, 5.0f}, kTerrainBase);
  shape("Trunk", &root, MeshKind::Cylinder, {0.0f, 1.6f, 0.0f}, {0.7f, 1.4f, 0.7f}, Finish(Rgb(0x4a3020), engine::Surface::Wood));
  const Finish leaves = VariedColor({Rgb(0x2f5a2a), engine::Surface::Paint}, seed, 0.12f);
  for (int tier = 0; tier < 3; ++tier)
    shape("Leaves", &root, MeshKind::Cone, {0.0f, 3.4f + 1.5f * float(tier), 0.0f},
          glm::vec3(4.2f - 1.1f * float(tier), 2.6f, 4.2f - 1.1f * float(tier)),
          Shade(leaves, 1.0f + 0.12f * float(tier)));
}

void buildRocks(engine::Transform* parent, glm::vec3 at, unsigned seed) {
  engine::Transform& root = world().createObject("Rocks", parent).transform();
  root.setPosition(at);
  shape("Base", &root, MeshKind::Cylinder, {0.0f, 0.15f, 0.0f}, {7.0f, 0.15f, 6.0f}, kTerrainBase);
  const glm::vec3 spots[] = {{-1.2f, 0.9f, 0.3f}, {1.3f, 0.7f, -0.6f}, {0.4f, 0.5f, 1.6f}};
  for (int i = 0; i < 3; ++i) {
    const unsigned s = seed * 5u + unsigned(i);
    const float size = 2.6f - 0.5f * float(i);
    shape("Rock", &root, MeshKind::Sphere, spots[i], {size * 1.2f, size * 0.8f, size}, VariedColor({Rgb(0x7c7a74), engine::Surface::Stone}, s, 0.1f),
          {10.0f * Wobble(s), 60.0f * Wobble(s + 1u), 8.0f * Wobble(s + 2u)});
  }
}

void buildDie(engine::Transform* parent, PartsAtLevel& levels, glm::vec3 at, float turn) {
  engine::Transform& die = box("Die", parent, at + glm::vec3(0.0f, 1.4f, 0.0f), glm::vec3(2.8f), Finish(Rgb(0xe8dcc4), engine::Surface::Lacquer)).transform();
  die.setLocalEulerAngles({0.0f, turn, 0.0f});
  // Five on top, in the die's own space (its size is 1).
  const glm::vec2 pips[] = {{0.0f, 0.0f}, {-0.27f, -0.27f}, {0.27f, 0.27f}, {-0.27f, 0.27f}, {0.27f, -0.27f}};
  for (glm::vec2 pip : pips)
    levels.highOnly.push_back(shape("Pip", &die, MeshKind::Sphere, {pip.x, 0.5f, pip.y}, {0.16f, 0.05f, 0.16f}, Rgb(0x8a1a1a)));
}

// The low level leaves out the far chest and map and the smallest details.
void buildProps(engine::Transform* parent, PartsAtLevel& levels) {
  buildTree(parent, {-31.0f, kTop, 26.0f}, 1.5f, 1u);
  buildTree(parent, {-38.0f, kTop, 2.0f}, 1.1f, 2u);
  buildTree(parent, {32.0f, kTop, 31.0f}, 1.35f, 3u);
  buildRocks(parent, {31.0f, kTop, 12.0f}, 4u);
  buildRocks(parent, {-30.0f, kTop, 40.0f}, 5u);
  buildDie(parent, levels, {-34.0f, kTop, 15.0f}, 20.0f);
  buildDie(parent, levels, {-30.0f, kTop, 12.0f}, -35.0f);
  // A stack of coins and a few spilt beside it.
  for (int i = 0; i < 6; ++i)
    shape("Coin", parent, MeshKind::Cylinder, {29.0f + 0.15f * Wobble(unsigned(i)), kTop + 0.2f + 0.4f * float(i), 3.0f},
          {3.0f, 0.18f, 3.0f}, VariedColor(kGilt, unsigned(i) + 20u, 0.06f));
  for (int i = 0; i < 3; ++i)
    levels.highOnly.push_back(shape("Coin", parent, MeshKind::Cylinder,
                                    {32.0f + 2.6f * float(i), kTop + 0.2f, 0.5f + 1.5f * Wobble(unsigned(i) + 9u)},
                                    {3.0f, 0.18f, 3.0f}, kGilt));
  // A pewter tankard.
  engine::Transform& tankard = world().createObject("Tankard", parent).transform();
  tankard.setPosition({-38.0f, kTop, 34.0f});
  shape("Body", &tankard, MeshKind::Cylinder, {0.0f, 3.2f, 0.0f}, {5.0f, 3.2f, 5.0f}, Finish(Rgb(0x8c8e90), engine::Surface::Steel));
  shape("Band", &tankard, MeshKind::Cylinder, {0.0f, 5.0f, 0.0f}, {5.2f, 0.3f, 5.2f}, Finish(Rgb(0x6a6c6e), engine::Surface::Steel));
  shape("Handle", &tankard, MeshKind::Box, {3.0f, 3.4f, 0.0f}, {1.0f, 4.0f, 0.8f}, Finish(Rgb(0x6a6c6e), engine::Surface::Steel));
  shape("Ale", &tankard, MeshKind::Cylinder, {0.0f, 6.38f, 0.0f}, {4.5f, 0.02f, 4.5f}, Rgb(0xe8d8b0));
  // A chest of coin behind the enemy's left, its lid open.
  engine::Transform& chest = world().createObject("Chest", parent).transform();
  levels.highOnly.push_back(chest.gameObject());
  chest.setPosition({-34.0f, kTop, 52.0f});
  chest.setLocalEulerAngles({0.0f, 20.0f, 0.0f});
  const Finish oak(Rgb(0x5a3418), engine::Surface::Wood);
  box("Body", &chest, {0.0f, 2.2f, 0.0f}, {9.0f, 4.4f, 6.0f}, oak);
  box("Band", &chest, {0.0f, 2.2f, 0.0f}, {9.2f, 4.5f, 0.8f}, kIron);
  box("Lid", &chest, {0.0f, 6.3f, 2.9f}, {9.0f, 4.2f, 0.6f}, oak).transform().setLocalEulerAngles({-20.0f, 0.0f, 0.0f});
  box("Gold", &chest, {0.0f, 4.3f, 0.0f}, {8.2f, 0.3f, 5.2f}, kGilt);
  // A rolled map behind the enemy's right.
  levels.highOnly.push_back(shape("Map", parent, MeshKind::Cylinder, {26.0f, kTop + 1.3f, 54.0f}, {2.6f, 7.0f, 2.6f}, Finish(Rgb(0xe0cc98), engine::Surface::Cloth), {0.0f, 70.0f, 90.0f}));
  levels.highOnly.push_back(shape("Map Tie", parent, MeshKind::Cylinder, {26.0f, kTop + 1.3f, 54.0f}, {2.75f, 0.3f, 2.75f}, Finish(Rgb(0x8a1a1a), engine::Surface::Cloth),
        {0.0f, 70.0f, 90.0f}));
}

// A fire basket on a tall iron stand whose coals light the enemy's ranks
// from behind, redder than the candles. High above the table, its light
// needs no fine cuts of the planks under it.
void buildBrazier(engine::Transform* parent, glm::vec3 at) {
  engine::Transform& root = world().createObject("Brazier", parent).transform();
  root.setPosition(at);
  constexpr float kStand = 15.0f;
  for (int i = 0; i < 3; ++i) {
    const float a = glm::radians(120.0f * float(i));
    shape("Foot", &root, MeshKind::Box, {1.6f * std::sin(a), 0.4f, 1.6f * std::cos(a)}, {0.6f, 0.8f, 3.2f}, kIron,
          {0.0f, 120.0f * float(i), 0.0f});
  }
  shape("Stand", &root, MeshKind::Cylinder, {0.0f, kStand * 0.5f, 0.0f}, {0.7f, kStand * 0.5f, 0.7f}, kIron);
  shape("Basket", &root, MeshKind::Cone, {0.0f, kStand + 0.8f, 0.0f}, {5.0f, 2.4f, 5.0f}, kIron, {180.0f, 0.0f, 0.0f});
  engine::GameObject& coals =
      shape("Coals", &root, MeshKind::Sphere, {0.0f, kStand + 2.0f, 0.0f}, {4.6f, 1.6f, 4.6f}, Rgb(0xff6a20));
  MakeGlow(coals);
  MakeGlow(shape("Heat", &coals.transform(), MeshKind::Sphere, glm::vec3(0.0f), glm::vec3(1.8f), glm::vec4(1.0f, 0.45f, 0.2f, 0.15f)));
  auto& glow = coals.addComponent<engine::Light>();
  glow.color = {1.0f, 0.42f, 0.2f};
  glow.intensity = 1.3f;
  // It reaches the enemy's half and fades before the player's; like the
  // candles', only at the high level.
  glow.range = 50.0f;
  glow.setEnabled(false);  // until the level is known
  coals.addComponent<LightAtHigh>().light = glow;
}

}  // namespace

void BuildSurroundings() {
  engine::Transform* place = &world().createObject("Surroundings").transform();
  auto& levels = place->gameObject().addComponent<PartsAtLevel>();
  engine::GameObject& planks = world().createObject("Planks", place);
  buildPlanks(&planks.transform());
  levels.highOnly.push_back(planks);
  engine::GameObject& gaps = world().createObject("Plank Gaps", place);
  buildPlankGaps(&gaps.transform());
  levels.lowOnly.push_back(gaps);
  buildBoardFrame(place, levels);
  buildBenchRack(place);
  buildBanner(place, levels, "Player Banner Left", {-25.5f, kTop, -3.0f}, UnitFigure::kPlayerColor, 0.0f);
  buildBanner(place, levels, "Player Banner Right", {25.5f, kTop, -3.0f}, UnitFigure::kPlayerColor, 1.3f);
  buildBanner(place, levels, "Enemy Banner Left", {-25.5f, kTop, 40.0f}, UnitFigure::kEnemyColor, 2.1f);
  buildBanner(place, levels, "Enemy Banner Right", {25.5f, kTop, 40.0f}, UnitFigure::kEnemyColor, 3.4f);
  buildProps(place, levels);
  buildBrazier(place, {0.0f, kTop, 55.0f});

  // The candles' light, as it falls on the board from the player's left and
  // above; the room's cool dark fills the shadows (the camera's ambient). The
  // flames themselves light the table round them only at the high level: at
  // the low one each point light costs a software rasteriser every figure's
  // corners again, and the planks under it cut fine.
  engine::GameObject& key = world().createObject("Key Light", place);
  key.transform().setEulerAngles({52.0f, 35.0f, 0.0f});
  auto& warm = key.addComponent<engine::Light>();
  warm.directional = true;
  warm.color = {1.0f, 0.8f, 0.58f};
  warm.intensity = 0.66f;
  warm.castsShadows = true;
  if (auto* camera = world().findObjectOfType<engine::Camera>()) {
    levels.camera = *camera;
    levels.highClear = camera->clearColor;
    levels.lowClear = litPlank(*camera, warm);
  }

  const CandleLook candle{8.0f, 0.9f, 45.0f, true};
  BuildCandle("Candle Left", place, {-42.0f, kTop, 20.0f}, 0.0f, candle);
  BuildCandle("Candle Right", place, {43.0f, kTop, 8.0f}, 1.7f, candle);
}

}  // namespace Ormund::battle_scene

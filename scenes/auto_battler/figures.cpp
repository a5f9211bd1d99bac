/*
 * Assembles a unit's figure out of simple meshes parented to a few transforms, and records in a
 * UnitFigure component the pieces other code needs later: the body, arms and legs to move, and the
 * renderers that carry the army's colour. BuildFigure looks up the kind's Look, lays the base on
 * the tile, then builds either a dummy or a humanoid, seated on a boar if mounted. The humanoid's
 * arms are pivots, and buildTool hangs the weapon on them so that arm and weapon turn together.
 * Order matters: the UnitFigure is added first because later steps fill it, and the arms exist
 * before the tool and trim go on.
 */
#include "scenes/auto_battler/figures.h"

#include <string>

#include "auto_battler/shop_slot.h"
#include "engine/core/world.h"
#include "engine/render/visuals.h"
#include "scenes/auto_battler/unit_figure.h"
#include "scenes/auto_battler/unit_look.h"
#include "scenes/colour.h"
#include "scenes/shapes.h"

namespace Ormund::battle_scene {

namespace {

using engine::MeshKind;

// Units stand at the tile's centre, half inside its slab.
constexpr float kTileTop = 0.2f;

using Builder = ModelParts;

// The weapon hand is at the arm pivot's origin, reaching down: -Y is along the arm.
void buildTool(Builder hand, Builder offHand, Builder back, Tool tool, UnitFigure& figure) {
  // Parts given to hand and offHand turn with the arms, while those given to back stay with the
  // torso. In hand space +Z is forward, so cylinders, which stand along Y, are turned 90 degrees
  // about X to point ahead. Shields also join figure.teamParts to take the army's colour.
  switch (tool) {
    case Tool::Cleaver:
      hand.part("Haft", MeshKind::Cylinder, {0.0f, -1.0f, 0.35f}, {0.14f, 0.45f, 0.14f}, kWood, {90.0f, 0.0f, 0.0f});
      hand.part("Blade", MeshKind::Box, {0.0f, -0.85f, 0.85f}, {0.08f, 0.6f, 0.45f}, kSteel);
      break;
    case Tool::ThrowingAxes:
      hand.part("Haft", MeshKind::Cylinder, {0.0f, -1.0f, 0.25f}, {0.1f, 0.3f, 0.1f}, kWood, {90.0f, 0.0f, 0.0f});
      hand.part("Blade", MeshKind::Box, {0.0f, -0.9f, 0.55f}, {0.07f, 0.35f, 0.3f}, kSteel);
      // The two spares fan outward: at side 0.3 the haft tilts 18 degrees (0.3 * 60) and its blade
      // sits at x 0.48, with the mirror image at -0.3.
      for (float side : {-0.3f, 0.3f}) {
        back.part("Spare Haft", MeshKind::Cylinder, {side, 2.3f, -0.55f}, {0.09f, 0.35f, 0.09f}, kWood, {0, 0, side * 60});
        back.part("Spare Blade", MeshKind::Box, {side * 1.6f, 2.75f, -0.55f}, {0.3f, 0.25f, 0.06f}, kSteel);
      }
      break;
    case Tool::TwinAxes:
      // Both arms get identical axes; pointers let one loop body serve the two builders.
      for (Builder* grip : {&hand, &offHand}) {
        grip->part("Haft", MeshKind::Cylinder, {0.0f, -1.0f, 0.45f}, {0.16f, 0.6f, 0.16f}, kWood, {90.0f, 0.0f, 0.0f});
        grip->part("Blade", MeshKind::Box, {0.0f, -0.75f, 1.0f}, {0.1f, 0.8f, 0.55f}, kSteel);
      }
      break;
    case Tool::Lance:
      hand.part("Shaft", MeshKind::Cylinder, {0.0f, -1.0f, 1.0f}, {0.12f, 1.5f, 0.12f}, kWood, {90.0f, 0.0f, 0.0f});
      hand.part("Tip", MeshKind::Cone, {0.0f, -1.0f, 2.7f}, {0.3f, 0.5f, 0.3f}, kSteel, {90.0f, 0.0f, 0.0f});
      break;
    case Tool::SwordAndShield: {
      hand.part("Grip", MeshKind::Cylinder, {0.0f, -1.0f, 0.15f}, {0.1f, 0.15f, 0.1f}, kLeather, {90.0f, 0.0f, 0.0f});
      hand.part("Guard", MeshKind::Box, {0.0f, -1.0f, 0.35f}, {0.55f, 0.1f, 0.1f}, kGold);
      hand.part("Blade", MeshKind::Box, {0.0f, -1.0f, 1.05f}, {0.16f, 0.06f, 1.3f}, kSilver);
      // The quarter turn about Z lays the disc's axis along X, so its face looks out to the side,
      // and the boss at x -0.22 stands proud of it.
      engine::GameObject& shield =
          offHand.part("Shield", MeshKind::Cylinder, {-0.15f, -0.7f, 0.35f}, {1.1f, 0.08f, 1.1f}, kSteel, {0, 0, 90});
      figure.teamParts.emplace_back(*shield.getComponent<engine::MeshRenderer>());
      offHand.part("Boss", MeshKind::Sphere, {-0.22f, -0.7f, 0.35f}, glm::vec3(0.3f), kGold);
      break;
    }
    case Tool::Bow:
      hand.part("Grip", MeshKind::Box, {0.0f, -1.0f, 0.3f}, {0.12f, 0.12f, 0.12f}, kLeather);
      for (float side : {-1.0f, 1.0f}) {
        // The upper limb sits at y -0.45 tilted -25 degrees, the lower at y -1.55 tilted +25, so
        // both outer ends lean back towards the string at z -0.1.
        hand.part("Limb", MeshKind::Box, {0.0f, -1.0f + 0.55f * side, 0.15f}, {0.09f, 1.0f, 0.09f}, kWood,
                  {-25.0f * side, 0.0f, 0.0f});
      }
      hand.part("String", MeshKind::Box, {0.0f, -1.0f, -0.1f}, {0.025f, 1.9f, 0.025f}, kBone);
      back.part("Quiver", MeshKind::Cylinder, {0.3f, 2.2f, -0.55f}, {0.35f, 0.5f, 0.35f}, kLeather, {-15.0f, 0.0f, 0.0f});
      back.part("Fletching", MeshKind::Cone, {0.35f, 2.85f, -0.7f}, {0.3f, 0.3f, 0.3f}, Rgb(0xd04030));
      break;
    case Tool::Crossbow:
      hand.part("Stock", MeshKind::Box, {0.0f, -1.0f, 0.5f}, {0.2f, 0.2f, 1.2f}, kWood);
      hand.part("Prod", MeshKind::Box, {0.0f, -0.95f, 1.05f}, {1.3f, 0.1f, 0.12f}, kDarkSteel);
      hand.part("Bolt", MeshKind::Box, {0.0f, -0.85f, 0.8f}, {0.05f, 0.05f, 0.9f}, kBone);
      break;
    case Tool::Hammer: {
      hand.part("Haft", MeshKind::Cylinder, {0.0f, -1.0f, 0.5f}, {0.15f, 0.8f, 0.15f}, kWood, {90.0f, 0.0f, 0.0f});
      // The turn about X stands the head's 0.8 length upright, across the haft, which points
      // forward.
      hand.part("Head", MeshKind::Box, {0.0f, -1.0f, 1.3f}, {0.5f, 0.5f, 0.8f}, kSilver, {90.0f, 0.0f, 0.0f});
      hand.part("Band", MeshKind::Box, {0.0f, -1.0f, 1.3f}, {0.55f, 0.55f, 0.15f}, kGold);
      engine::GameObject& shield =
          offHand.part("Shield", MeshKind::Box, {-0.15f, -0.6f, 0.35f}, {0.12f, 1.4f, 1.0f}, kSilver);
      figure.teamParts.emplace_back(*shield.getComponent<engine::MeshRenderer>());
      offHand.part("Cross", MeshKind::Box, {-0.24f, -0.5f, 0.35f}, {0.06f, 0.9f, 0.18f}, kGold);
      break;
    }
    case Tool::None: break;
  }
}

// Stars show as trim: silver for two, gold with a crown and a glow for three.
void buildTrim(Builder torso, Builder head, int stars, float headTop) {
  // headTop: the top of the head in the torso's space.
  if (stars < 2) return;
  // One-star units have already returned, so this chooses between two and three stars.
  const Finish trim = stars == 3 ? kGold : kSilver;
  for (float side : {-1.0f, 1.0f})
    torso.part("Pauldron", MeshKind::Sphere, {0.72f * side, 2.7f, 0.0f}, {0.7f, 0.45f, 0.7f}, trim);
  torso.part("Belt", MeshKind::Cylinder, {0.0f, 1.55f, 0.0f}, {1.32f, 0.1f, 1.0f}, trim);
  if (stars == 3) {
    head.part("Crown", MeshKind::Cylinder, {0.0f, headTop + 0.05f, 0.0f}, {0.75f, 0.14f, 0.75f}, kGold);
    for (int i = 0; i < 5; ++i) {
      // 1.2566 radians is a fifth of a full circle, which spaces the five points evenly. For i = 1
      // the point lands near x 0.10, z 0.31 on a circle of radius 0.33.
      const float a = float(i) * 1.2566f;
      head.part("Crown Point", MeshKind::Cone, {0.33f * std::cos(a), headTop + 0.3f, 0.33f * std::sin(a)},
                {0.15f, 0.3f, 0.15f}, kGold);
    }
  }
}

// Builds a post with fixed arms and no pivots, so a dummy's UnitFigure gets no arm or leg
// transforms from here. The bull lies 0.03 in front of the target so that it shows over it.
void buildDummy(Builder body) {
  body.part("Post", MeshKind::Cylinder, {0.0f, 1.5f, 0.0f}, {0.35f, 1.5f, 0.35f}, kWood);
  body.part("Arms", MeshKind::Box, {0.0f, 2.4f, 0.0f}, {2.0f, 0.22f, 0.22f}, kWood);
  body.part("Sack", MeshKind::Capsule, {0.0f, 2.1f, 0.0f}, {1.1f, 0.6f, 0.8f}, kStraw);
  body.part("Target", MeshKind::Cylinder, {0.0f, 2.1f, 0.42f}, {0.7f, 0.04f, 0.7f}, Rgb(0xc03028), {90, 0, 0});
  body.part("Bull", MeshKind::Cylinder, {0.0f, 2.1f, 0.45f}, {0.3f, 0.04f, 0.3f}, kBone, {90, 0, 0});
  body.part("Head", MeshKind::Sphere, {0.0f, 3.2f, 0.0f}, glm::vec3(0.8f), kStraw);
}

// Maps the tool to the motion its wielder plays. The cleaver, twin axes, sword and hammer all
// reach the default, and so would a newly added tool until it is given its own case.
AttackStyle StyleOf(Tool tool) {
  switch (tool) {
    case Tool::ThrowingAxes: return AttackStyle::Throw;
    case Tool::Lance: return AttackStyle::Thrust;
    case Tool::Bow:
    case Tool::Crossbow: return AttackStyle::Shoot;
    case Tool::None: return AttackStyle::Lurch;
    default: return AttackStyle::Swing;
  }
}

}  // namespace

// Builds everything under two siblings, "Ground" and "Figure", so that scaling or moving the
// figure leaves the base alone. A dummy returns early, once its style is set and before any
// humanoid parts are made.
FigureHeights BuildFigure(engine::GameObject& unit, const UnitKind& kind) {
  const Look look = LookOf(kind.id);
  // The rating counts from zero, so 0 means one star. The result indexes kStarScale, which has
  // three entries, so it must stay within 1 to 3.
  const int stars = int(kind.stats->starRating) + 1;
  constexpr float kStarScale[] = {1.0f, 1.18f, 1.38f};
  // A look of size 1 at two stars gives 1.75 * 1.18 = 2.065.
  const float scale = 1.75f * look.size * kStarScale[stars - 1];
  auto& figure = unit.addComponent<UnitFigure>();

  // The base and its shadow stay on the tile's top; the figure above them moves.
  engine::GameObject& groundRoot = engine::World::current().createObject("Ground", &unit.transform());
  groundRoot.transform().setLocalPosition({0.0f, kTileTop, 0.0f});
  Builder ground{&groundRoot.transform()};
  // The base widens with stars separately from the body's scale: 3.0, 3.35, then 3.7.
  const float base = 3.0f + 0.35f * float(stars - 1);
  // The discs are stacked with the narrower ones higher, so each wider one shows as a rim. At two
  // stars the shadow is 3.95 wide, the ring 3.35 and the dark base 2.85. Keep their heights
  // distinct when changing them.
  ground.part("Shadow", MeshKind::Cylinder, {0.0f, 0.01f, 0.0f}, {base + 0.6f, 0.01f, base + 0.6f},
              {{0.0f, 0.0f, 0.0f, 0.4f}, engine::Surface::Shadow});
  engine::GameObject& ring = ground.part("Base Ring", MeshKind::Cylinder, {0.0f, 0.06f, 0.0f}, {base, 0.05f, base},
                                         UnitFigure::kPlayerColor);
  figure.teamParts.emplace_back(*ring.getComponent<engine::MeshRenderer>());
  figure.ring = ring.getComponent<engine::MeshRenderer>();
  ground.part("Base", MeshKind::Cylinder, {0.0f, 0.1f, 0.0f}, {base - 0.5f, 0.06f, base - 0.5f}, Rgb(0x2a2622));
  if (stars == 3)
    MakeGlow(ground.part("Aura", MeshKind::Cylinder, {0.0f, 0.03f, 0.0f}, {base + 1.0f, 0.02f, base + 1.0f}, {1.0f, 0.8f, 0.3f, 0.5f}));

  engine::GameObject& bodyRoot = engine::World::current().createObject("Figure", &unit.transform());
  constexpr float kFeet = kTileTop + 0.15f;
  bodyRoot.transform().setLocalPosition({0.0f, kFeet, 0.0f});
  // Scaling the root lets every body part below use the same unscaled measurements. Heights taken
  // from those parts must be multiplied by scale, but kFeet must not, as it is the root's own
  // position.
  bodyRoot.transform().setLocalScale(glm::vec3(scale));
  figure.body = bodyRoot.transform();
  Builder body{&bodyRoot.transform()};
  constexpr float kHeadTop = 3.75f;  // in the rider's own space
  constexpr float kWornTop = 4.15f;  // a helm, a hood, a plume or a crown
  figure.style = StyleOf(look.tool);
  if (look.dummy) {
    buildDummy(body);
    // The dummy's head is centred at 3.2 and is 0.8 across, which puts its top at 3.6.
    return {2.1f * scale, kFeet + 3.6f * scale};
  }

  const glm::vec4 skin = SkinOf(look, kind);
  const glm::vec4 tunic = TunicOf(look, kind);
  // A rider sits on a boar: the humanoid's parts all rise by the boar's back.
  engine::Transform* seat = &bodyRoot.transform();
  if (look.mounted) {
    body.part("Boar", MeshKind::Capsule, {0.0f, 1.0f, 0.1f}, {1.3f, 1.0f, 1.1f}, kBoarHide, {90.0f, 0.0f, 0.0f});
    body.part("Snout", MeshKind::Sphere, {0.0f, 0.95f, 1.35f}, {0.8f, 0.7f, 0.8f}, Rgb(0x7a5a40));
    for (float side : {-1.0f, 1.0f}) {
      body.part("Tusk", MeshKind::Cone, {0.28f * side, 0.95f, 1.75f}, {0.12f, 0.4f, 0.12f}, kBone, {-60.0f, 0.0f, 0.0f});
      // The sign of side * end picks the diagonal pairs: side 1 with end 0.7 and side -1 with end
      // -0.6 are both positive and go to legs, the other two to otherLegs.
      for (float end : {-0.6f, 0.7f}) {
        // A boar trots: each front leg steps with the hind leg on the other side.
        engine::Transform& hip = body.pivot("Boar Hip", {0.45f * side, 0.7f, end});
        Builder{&hip}.part("Leg", MeshKind::Cylinder, {0.0f, -0.35f, 0.0f}, {0.3f, 0.35f, 0.3f}, Rgb(0x4a3222));
        (side * end > 0.0f ? figure.legs : figure.otherLegs).emplace_back(hip);
      }
    }
    body.part("Saddle", MeshKind::Box, {0.0f, 1.55f, 0.0f}, {1.1f, 0.2f, 0.9f}, kLeather);
    // The 1.3 rise is repeated as saddle in the returned heights, so change the two together.
    seat = &body.pivot("Seat", {0.0f, 1.3f, -0.1f});
  }
  Builder rider{seat};
  // A mounted rider gets no legs of its own; the boar's have already filled the two lists.
  if (!look.mounted) {
    for (float side : {-1.0f, 1.0f}) {
      engine::Transform& hip = rider.pivot("Hip", {0.33f * side, 1.25f, 0.0f});
      Builder{&hip}.part("Leg", MeshKind::Capsule, {0.0f, -0.5f, 0.0f}, {0.48f, 0.55f, 0.48f}, kCloth);
      (side > 0.0f ? figure.legs : figure.otherLegs).emplace_back(hip);
    }
  }
  // The shoulders follow the girth: 1.25 puts the arm pivots at x 0.78 either side, 1.5 puts them
  // at 0.936, so a broader torso does not swallow the arms.
  const float girth = look.tool == Tool::TwinAxes ? 1.5f : 1.25f;
  rider.part("Torso", MeshKind::Capsule, {0.0f, 2.05f, 0.0f}, {girth, 0.75f, 0.95f}, look.tool == Tool::TwinAxes ? skin : tunic);
  engine::GameObject& tabard = rider.part("Tabard", MeshKind::Box, {0.0f, 1.85f, 0.45f}, {0.8f, 1.0f, 0.08f},
                                          UnitFigure::kPlayerColor);
  figure.teamParts.emplace_back(*tabard.getComponent<engine::MeshRenderer>());
  // The player sees their own army from behind: the army's colour is on the back too.
  engine::GameObject& mantle = rider.part("Mantle", MeshKind::Box, {0.0f, 2.35f, -0.45f}, {1.0f, 0.9f, 0.1f},
                                          UnitFigure::kPlayerColor, {-10.0f, 0.0f, 0.0f});
  figure.teamParts.emplace_back(*mantle.getComponent<engine::MeshRenderer>());
  MakeGlow(rider.part("Gem", MeshKind::Sphere, {0.0f, 2.35f, 0.52f}, glm::vec3(0.22f), QualityColorOf(kind.stats->pawnQuality)));
  if (look.armoured)
    rider.part("Breastplate", MeshKind::Sphere, {0.0f, 2.3f, 0.15f}, {1.2f, 0.9f, 0.85f}, kSteel);
  // The cape goes to hammer bearers and takes the army's colour along with the tabard and mantle.
  if (look.tool == Tool::Hammer) {
    engine::GameObject& cape = rider.part("Cape", MeshKind::Box, {0.0f, 1.9f, -0.5f}, {1.2f, 1.8f, 0.08f},
                                          UnitFigure::kPlayerColor, {-8.0f, 0.0f, 0.0f});
    figure.teamParts.emplace_back(*cape.getComponent<engine::MeshRenderer>());
  }

  // Head: orcs have tusks and a heavy brow, the armoured wear a helm.
  rider.part("Head", MeshKind::Sphere, {0.0f, 3.2f, 0.05f}, glm::vec3(0.95f), skin);
  for (float side : {-1.0f, 1.0f})
    rider.part("Eye", MeshKind::Sphere, {0.2f * side, 3.3f, 0.45f}, glm::vec3(0.14f), Rgb(0x18120e));
  if (look.orc) {
    // The brow is the skin darkened to 70 percent; alpha is set back to 1 so that only the colour
    // is dimmed.
    rider.part("Brow", MeshKind::Box, {0.0f, 3.45f, 0.38f}, {0.75f, 0.14f, 0.2f}, glm::vec4(glm::vec3(skin) * 0.7f, 1.0f));
    for (float side : {-1.0f, 1.0f})
      rider.part("Tusk", MeshKind::Cone, {0.22f * side, 3.0f, 0.45f}, {0.1f, 0.25f, 0.1f}, kBone);
  }
  if (look.tool == Tool::TwinAxes)
    rider.part("Warband", MeshKind::Cylinder, {0.0f, 3.4f, 0.05f}, {1.0f, 0.1f, 1.0f}, Rgb(0xb02020));
  if (look.armoured) {
    rider.part("Helm", MeshKind::Sphere, {0.0f, 3.38f, 0.0f}, {1.05f, 0.8f, 1.05f}, kSteel);
    rider.part("Visor Slit", MeshKind::Box, {0.0f, 3.3f, 0.5f}, {0.6f, 0.08f, 0.1f}, Rgb(0x18120e));
  }
  if (look.tool == Tool::Bow) rider.part("Hood", MeshKind::Cone, {0.0f, 3.75f, -0.05f}, {1.05f, 0.9f, 1.05f}, kHoodGreen);
  // Rare and better kinds wear a plume in their quality's colour.
  if (kind.stats->pawnQuality >= PawnStats::PawnQuality::Rare)
    rider.part("Plume", MeshKind::Capsule, {0.0f, 3.9f, -0.2f}, {0.2f, 0.35f, 0.45f}, QualityColorOf(kind.stats->pawnQuality),
               {-30.0f, 0.0f, 0.0f});

  // The pivot sits at the shoulder and the arm hangs below it, so turning the pivot swings the arm
  // and whatever it holds.
  engine::Transform& weaponArm = rider.pivot("Weapon Arm", {0.78f * girth / 1.25f, 2.6f, 0.0f});
  figure.arm = weaponArm;
  Builder hand{&weaponArm};
  hand.part("Arm", MeshKind::Capsule, {0.0f, -0.5f, 0.0f}, {0.36f, 0.45f, 0.36f}, skin);
  engine::Transform& shieldArm = rider.pivot("Shield Arm", {-0.78f * girth / 1.25f, 2.6f, 0.0f});
  figure.offArm = shieldArm;
  Builder offHand{&shieldArm};
  offHand.part("Arm", MeshKind::Capsule, {0.0f, -0.5f, 0.0f}, {0.36f, 0.45f, 0.36f}, skin);
  // The rider stands in for the back, which keeps quivers and spare axes still while the arms
  // swing.
  buildTool(hand, offHand, rider, look.tool, figure);
  // Torso and head share the rider's space, so it is passed for both and kHeadTop needs no
  // conversion.
  buildTrim(rider, rider, stars, kHeadTop);
  const float saddle = look.mounted ? 1.3f : 0.0f;
  // The top allows for headgear whether or not the unit wears it. With size 1 and one star, scale
  // is 1.75, so on foot the top is 0.35 + 4.15 * 1.75, about 7.61, and mounted 0.35 + 5.45 * 1.75,
  // about 9.89.
  return {(saddle + 2.1f) * scale, kFeet + (saddle + kWornTop) * scale};
}

}  // namespace Ormund::battle_scene

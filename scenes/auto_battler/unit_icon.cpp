/*
 * Paints the picture back to front, so each stroke covers those before it: plate, then mount,
 * limbs, body, head and, last, the weapon. Positions lie on a square of 64 centred on (32, 32),
 * with smaller y nearer the head. The kind's look picks the parts and its stats pick the star and
 * quality marks. The painter's scale and lift are state that must be set before the strokes meant
 * to use them.
 */
#include "scenes/auto_battler/unit_icon.h"

#include <algorithm>
#include <cmath>

#include "auto_battler/shop_slot.h"
#include "scenes/auto_battler/unit_figure.h"
#include "scenes/auto_battler/unit_look.h"
#include "scenes/sprite_painter.h"

namespace Ormund::battle_scene {

namespace {

const glm::vec4 kPlate = Rgb(0x262b36);
const glm::vec4 kRed = Rgb(0xc03028);
const glm::vec4 kInk = SpritePainter::kInk;
using Painter = SpritePainter;

// Factors above 1 lighten instead, as for the boar's head; alpha is kept.
glm::vec4 darker(glm::vec4 c, float by) { return {glm::vec3(c) * by, c.a}; }

// Offsets start from the hand, and a side of -1 mirrors them. With side 1 and size 1 at (46, 43),
// the haft ends at (49, 28) and the blade runs down x 52 from y 26 to 34.
void axe(Painter& p, glm::vec2 hand, float side, float size) {
  p.bar(hand, hand + glm::vec2(3.0f * side, -15.0f) * size, 1.5f * size, kWood);
  p.bar(hand + glm::vec2(6.0f * side, -17.0f) * size, hand + glm::vec2(6.0f * side, -9.0f) * size, 4.0f * size, kSteel);
}

void paintTool(Painter& p, Tool tool) {
  // Both hands lie 14 from the centre line, where the arms painted earlier end; moving one means
  // moving the other.
  const glm::vec2 hand{46.0f, 43.0f}, offHand{18.0f, 43.0f};
  const glm::vec4 team = UnitFigure::kPlayerColor;
  switch (tool) {
    case Tool::Cleaver: axe(p, hand, 1.0f, 1.0f); break;
    case Tool::ThrowingAxes: axe(p, hand, 1.0f, 0.75f); break;
    case Tool::TwinAxes:
      axe(p, hand, 1.0f, 1.1f);
      axe(p, offHand, -1.0f, 1.1f);
      break;
    case Tool::Lance:
      p.bar(hand, {59.0f, 6.0f}, 1.5f, kWood);
      p.bar({58.0f, 9.0f}, {61.0f, 1.0f}, 2.6f, kSteel);
      break;
    case Tool::SwordAndShield:
      p.bar(hand, {47.0f, 14.0f}, 1.8f, kSilver);
      p.bar({42.0f, 39.0f}, {52.0f, 39.0f}, 1.3f, kGold);
      // Each smaller disc leaves a rim of the one below: steel outside, team colour within, a gold
      // boss in the middle.
      p.disc(offHand, 10.0f, kSteel);
      p.disc(offHand, 8.2f, team);
      p.disc(offHand, 2.6f, kGold);
      break;
    case Tool::Bow: {
      glm::vec2 last{};
      // Nine points, 15.5 degrees apart, make eight straight pieces of an arc from -62 to 62
      // degrees; the first point has nothing to join to.
      for (int i = 0; i <= 8; ++i) {
        const float a = glm::radians(-62.0f + 124.0f * float(i) / 8.0f);
        const glm::vec2 at = glm::vec2(36.0f, 38.0f) + 18.0f * glm::vec2(std::cos(a), std::sin(a));
        if (i > 0) p.bar(last, at, 1.4f, kWood);
        last = at;
      }
      // The string joins the arc's two ends, so its angles must match those of the loop.
      p.bar(glm::vec2(36.0f, 38.0f) + 18.0f * glm::vec2(std::cos(glm::radians(-62.0f)), std::sin(glm::radians(-62.0f))),
            glm::vec2(36.0f, 38.0f) + 18.0f * glm::vec2(std::cos(glm::radians(62.0f)), std::sin(glm::radians(62.0f))), 0.5f,
            kBone);
      break;
    }
    case Tool::Crossbow:
      p.bar({38.0f, 40.0f}, {57.0f, 40.0f}, 2.2f, kWood);
      p.bar({53.0f, 32.0f}, {53.0f, 48.0f}, 1.5f, kDarkSteel);
      p.bar({44.0f, 37.5f}, {60.0f, 37.5f}, 0.7f, kBone);
      break;
    case Tool::Hammer:
      p.bar(hand, {48.0f, 16.0f}, 1.6f, kWood);
      p.bar({42.0f, 15.0f}, {54.0f, 15.0f}, 5.0f, kSilver);
      p.bar({48.0f, 10.0f}, {48.0f, 20.0f}, 1.2f, kGold);
      // The shield is built like the squire's, from a wide bar with a narrower one over it, then a
      // gold cross.
      p.bar({17.0f, 31.0f}, {17.0f, 51.0f}, 7.0f, kSilver);
      p.bar({17.0f, 32.0f}, {17.0f, 50.0f}, 5.5f, team);
      p.bar({17.0f, 34.0f}, {17.0f, 48.0f}, 1.2f, kGold);
      p.bar({13.0f, 39.0f}, {21.0f, 39.0f}, 1.2f, kGold);
      break;
    case Tool::None: break;
  }
}

void paintDummy(Painter& p) {
  p.bar({32.0f, 30.0f}, {32.0f, 60.0f}, 3.0f, kWood);
  p.bar({13.0f, 30.0f}, {51.0f, 30.0f}, 2.2f, kWood);
  p.ellipse({32.0f, 36.0f}, {11.0f, 9.0f}, kStraw);
  p.disc({32.0f, 36.0f}, 5.5f, kRed);
  p.disc({32.0f, 36.0f}, 2.2f, kBone);
  p.disc({32.0f, 18.0f}, 7.5f, kStraw);
}

void paintBoar(Painter& p) {
  const glm::vec4 hoof = darker(kBoarHide, 0.7f);
  // Legs go first so that the body hides their tops.
  for (float x : {18.0f, 27.0f, 39.0f, 47.0f}) p.bar({x, 52.0f}, {x, 61.0f}, 2.2f, hoof);
  p.ellipse({31.0f, 50.0f}, {20.0f, 9.0f}, kBoarHide);
  p.disc({50.0f, 49.0f}, 5.5f, darker(kBoarHide, 1.15f));
  p.bar({52.0f, 53.0f}, {57.0f, 47.0f}, 1.0f, kBone);
}

}  // namespace

// The stats are read without a check, so they must be set on the kind before its icon is made.
engine::SpritePtr UnitIconSprite(const UnitKind& kind) {
  const Look look = LookOf(kind.id);
  // The rating counts from zero, while the tests below count stars from one.
  const int stars = int(kind.stats->starRating) + 1;
  const glm::vec4 quality = QualityColorOf(kind.stats->pawnQuality);
  Painter p;
  p.disc({32.0f, 32.0f}, 31.5f, darker(kind.color, 0.55f));
  p.disc({32.0f, 32.0f}, 29.0f, kPlate);
  p.figure();
  // Grander with every star, as on the board.
  p.scale = 0.86f + 0.07f * float(stars - 1);
  // Three stars reach the full scale of 1.0, one star 0.86. A dummy takes this scale too, but none
  // of the dress or star marks below.
  if (look.dummy) {
    paintDummy(p);
  } else {
    if (look.mounted) {
      paintBoar(p);
      // Set after the boar is painted, so only the rider is raised and shrunk: a one-star rider
      // has a scale of 0.86 * 0.8 = 0.688.
      p.lift = 12.0f;
      p.scale *= 0.8f;
    }
    const glm::vec4 skin = SkinOf(look, kind), tunic = TunicOf(look, kind);
    // Painted before the body, so the quiver sits behind the shoulder.
    if (look.tool == Tool::Bow) p.bar({24.0f, 24.0f}, {20.0f, 42.0f}, 3.2f, kLeather);
    if (!look.mounted)
      for (float x : {27.0f, 37.0f}) p.bar({x, 44.0f}, {x, 57.0f}, 3.2f, kCloth);
    // The twin-axe fighter is broader: its shoulders lie 13.2 from the centre line instead of 11,
    // while its hands stay where the axes expect them.
    const float girth = look.tool == Tool::TwinAxes ? 1.2f : 1.0f;
    for (float side : {-1.0f, 1.0f})
      p.bar({32.0f + 11.0f * girth * side, 30.0f}, {32.0f + 14.0f * side, 42.0f}, 3.0f, skin);
    p.ellipse({32.0f, 38.0f}, {11.0f * girth, 10.0f}, look.tool == Tool::TwinAxes ? skin : tunic);
    if (look.armoured) p.ellipse({32.0f, 35.0f}, {9.0f, 6.5f}, kSteel);
    p.bar({32.0f, 34.0f}, {32.0f, 45.0f}, 4.0f, UnitFigure::kPlayerColor);
    p.disc({32.0f, 34.0f}, 2.3f, quality);
    // Shoulder pieces appear with the second star in silver and turn gold with the third.
    if (stars >= 2)
      for (float side : {-1.0f, 1.0f}) p.disc({32.0f + 11.0f * girth * side, 30.0f}, 4.2f, stars == 3 ? kGold : kSilver);
    // The hood goes under a smaller face, so it shows as a green border around it.
    if (look.tool == Tool::Bow) p.ellipse({32.0f, 18.0f}, {9.5f, 9.0f}, kHoodGreen);
    p.disc({32.0f, 22.0f}, look.tool == Tool::Bow ? 6.5f : 8.0f, skin);
    // A helmet covers the brow, and its slit takes the place of the eyes.
    if (look.armoured) {
      p.ellipse({32.0f, 18.5f}, {8.8f, 6.2f}, kSteel);
      p.bar({28.0f, 21.5f}, {36.0f, 21.5f}, 0.9f, kInk);
    } else {
      for (float x : {29.0f, 35.0f}) p.disc({x, 22.0f}, 1.3f, kInk);
    }
    if (look.orc) {
      p.bar({27.5f, 19.0f}, {36.5f, 19.0f}, 1.2f, darker(skin, 0.7f));
      for (float x : {29.0f, 35.0f}) p.bar({x, 27.5f}, {x, 25.0f}, 0.9f, kBone);
    }
    if (look.tool == Tool::TwinAxes) p.bar({24.0f, 17.0f}, {40.0f, 17.0f}, 1.4f, Rgb(0xb02020));
    // The comparison relies on the order of the quality values: Rare and those above it get a
    // plume.
    if (kind.stats->pawnQuality >= PawnStats::PawnQuality::Rare) p.ellipse({37.0f, 10.0f}, {2.8f, 5.0f}, quality);
    if (stars == 3) {
      p.bar({25.0f, 13.0f}, {39.0f, 13.0f}, 1.8f, kGold);
      for (float x : {26.0f, 32.0f, 38.0f}) p.disc({x, 10.5f}, 1.8f, kGold);
    }
    // Last of the parts, so the weapon lies over the body and arms.
    paintTool(p, look.tool);
  }
  p.outline();
  return p.sprite("Icon " + kind.id);
}

}  // namespace Ormund::battle_scene

#pragma once
// How a unit's figure stands at a moment of each of its motions: offsets,
// leans and squashes of the body, and the angles of its two arms about the
// shoulders (0 hanging, negative forward and up). Times are seconds of game
// time since the motion began, so a fight at x2 or x4 plays them as fast.
#include <glm/glm.hpp>

namespace Ormund::battle_scene {

// How a kind of unit attacks.
enum class AttackStyle {
  Swing,   // an overhead chop: raised high, brought down in front
  Thrust,  // a couched lance: drawn back, driven forward
  Throw,   // an axe thrown overhand, let go in front
  Shoot,   // a bow or crossbow raised, drawn and loosed
  Lurch,   // no arms to strike with: the whole figure leans in
};

struct Pose {
  glm::vec3 offset{0.0f};  // of the body, in the unit's space (world units)
  glm::vec3 euler{0.0f};   // lean forward (x), turn (y), sway (z), degrees
  glm::vec3 scale{1.0f};   // of the body, per axis
  float arm = 0.0f;        // weapon arm, degrees about the shoulder
  float offArm = 0.0f;
  bool armsHeld = false;   // the arms' angles replace the walk's swing
};

// The longest follow-through after a blow; shorter when the next cycle comes sooner.
inline constexpr float kFollowSeconds = 0.28f;
inline constexpr float kHitSeconds = 0.2f;
inline constexpr float kFlourishSeconds = 0.75f;
inline constexpr float kDropSeconds = 0.34f;

// `point`: when the blow lands or the shot leaves; `follow`: how long the figure
// takes after it to come back to rest. Wind-up and draw fill the time before.
Pose AttackPose(AttackStyle style, float t, float point, float follow);
// Knocked back and leaning away, then back again.
Pose HitPose(float t);
// A star-up: a hop with a full turn and a raised weapon, landing with a squash.
Pose FlourishPose(float t);
// Set down on a tile: a short fall from above, a squash, a little overshoot.
Pose DropPose(float t);
// Breathing at rest, `phase` in radians.
Pose BreathPose(float phase);

// The follow-through that fits between a blow and the next cycle.
float FollowFor(float point, float period);

}  // namespace Ormund::battle_scene

/*
 * Works out a figure's pose from the time alone and keeps no state, so a caller can ask for any
 * moment in any order. AttackPose picks a motion by style, and strike, thrust and shoot all split
 * the attack with stageOf into wind-up, strike and follow-through. Angles are in degrees, and a
 * default Pose is the figure at rest.
 */
#include "scenes/auto_battler/figure_pose.h"

#include <algorithm>
#include <cmath>

#include "scenes/settle.h"

namespace Ormund::battle_scene {

namespace {

constexpr float kPi = 3.14159265f;

float clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }
float easeOut(float x) { return 1.0f - (1.0f - x) * (1.0f - x); }
float easeIn(float x) { return x * x; }
// Starts and ends with no speed, so motions that use it join a still pose without a jerk.
float smooth(float x) { return x * x * (3.0f - 2.0f * x); }
float lerp(float a, float b, float k) { return a + (b - a) * k; }

// Where an attack is: `k` of the way from `from` to `to` of each of its stages.
struct Stages {
  int stage;  // 0 wind-up, 1 strike, 2 follow-through
  float k;
};

// Needs windUp to be no later than point. With windUp 0.2, point 0.4 and t 0.3 it gives stage 1 at
// k = 0.5. The small floor keeps a stage of no length from dividing by zero.
Stages stageOf(float t, float windUp, float point, float follow) {
  if (t < windUp) return {0, clamp01(t / std::max(windUp, 1e-4f))};
  if (t < point) return {1, clamp01((t - windUp) / std::max(point - windUp, 1e-4f))};
  return {2, clamp01((t - point) / std::max(follow, 1e-4f))};
}

// Raised at `high`, brought to `low` as the blow lands, then back to rest with
// a little swing past it; the body leans back as the arm rises and into the blow.
Pose strike(float t, float point, float follow, float high, float low, float share, float turn) {
  Pose pose;
  pose.armsHeld = true;
  // The wind-up takes this share of the time up to the blow; for a share of 0.65 and a blow at 0.4
  // s it ends at 0.26 s.
  const Stages s = stageOf(t, share * point, point, follow);
  if (s.stage == 0) {
    const float k = easeOut(s.k);
    pose.arm = high * k;
    pose.euler = {-8.0f * k, -turn * k, 0.0f};
    pose.offset.z = -0.3f * k;
  } else if (s.stage == 1) {
    // Each stage starts from the values the one before ended on, here -8 degrees, -turn and -0.3.
    // Change one end and the other must follow, or the figure jumps.
    const float k = easeIn(s.k);
    pose.arm = lerp(high, low, k);
    pose.euler = {lerp(-8.0f, 14.0f, k), lerp(-turn, turn * 0.5f, k), 0.0f};
    pose.offset.z = lerp(-0.3f, 0.7f, k);
  } else {
    const float k = smooth(s.k);
    // The sine adds the swing past rest and is zero at both ends. With low at -40, half way
    // through gives -20 + 12 = -8.
    pose.arm = low * (1.0f - k) + 12.0f * std::sin(kPi * k);
    pose.euler = {14.0f * (1.0f - k), turn * 0.5f * (1.0f - k), 0.0f};
    pose.offset.z = 0.7f * (1.0f - k);
  }
  return pose;
}

Pose thrust(float t, float point, float follow, bool armed) {
  Pose pose;
  pose.armsHeld = armed;
  const Stages s = stageOf(t, 0.7f * point, point, follow);
  // An unarmed figure lunges with its body and leaves its arms almost alone.
  const float level = armed ? -80.0f : 0.0f;
  if (s.stage == 0) {
    const float k = easeOut(s.k);
    // The arm is level after the first 40 percent of the wind-up, well before the body has
    // finished drawing back.
    pose.arm = level * clamp01(s.k * 2.5f);
    pose.offset.z = -0.7f * k;
    pose.euler.x = -8.0f * k;
  } else if (s.stage == 1) {
    const float k = easeIn(s.k);
    pose.arm = level - 8.0f * k;
    pose.offset.z = lerp(-0.7f, 1.1f, k);
    pose.euler.x = lerp(-8.0f, 16.0f, k);
  } else {
    const float k = smooth(s.k);
    pose.arm = (level - 8.0f) * (1.0f - k);
    pose.offset.z = 1.1f * (1.0f - k);
    pose.euler.x = 16.0f * (1.0f - k);
  }
  return pose;
}

Pose shoot(float t, float point, float follow) {
  Pose pose;
  pose.armsHeld = true;
  constexpr float kAim = -85.0f, kDrawn = -50.0f;
  // Aiming takes 45 percent of the time to the shot and drawing the other 55, so the string is
  // fully drawn just as the shot falls due.
  const Stages s = stageOf(t, 0.45f * point, point, follow);
  if (s.stage == 0) {
    const float k = easeOut(s.k);
    pose.arm = kAim * k;
    pose.offArm = kAim * k;
  } else if (s.stage == 1) {
    // The string hand comes back to the chest, and the archer leans into the pull.
    const float k = smooth(s.k);
    pose.arm = kAim;
    pose.offArm = lerp(kAim, kDrawn, k);
    pose.euler.x = -5.0f * k;
  } else {
    // Loosed: the string hand flies back, the bow kicks and both arms come down.
    const float snap = clamp01(s.k / 0.2f);
    // The release is over after 20 percent of the follow-through, and the arms start to come down
    // at 35, so the aim is held for a moment between them.
    const float lower = smooth(clamp01((s.k - 0.35f) / 0.65f));
    pose.arm = (kAim - 10.0f * std::sin(kPi * snap)) * (1.0f - lower);
    pose.offArm = lerp(kDrawn, -20.0f, easeOut(snap)) * (1.0f - lower);
    pose.euler.x = -5.0f * (1.0f - snap);
    pose.offset.z = -0.25f * std::sin(kPi * snap);
  }
  return pose;
}

}  // namespace

Pose AttackPose(AttackStyle style, float t, float point, float follow) {
  switch (style) {
    case AttackStyle::Swing: return strike(t, point, follow, -165.0f, -40.0f, 0.65f, 0.0f);
    case AttackStyle::Throw: {
      // Wound up behind the shoulder, the other hand pointing the way.
      Pose pose = strike(t, point, follow, 150.0f, -70.0f, 0.6f, 20.0f);
      // The 0.6 matches the share given to strike, so the pointing hand is up as the throwing arm
      // is. It stays up until the blow. Follow must be above zero here; FollowFor gives at least
      // 0.08.
      pose.offArm = t < point ? -70.0f * easeOut(clamp01(t / (0.6f * point))) : -70.0f * (1.0f - smooth(clamp01((t - point) / follow)));
      return pose;
    }
    case AttackStyle::Thrust: return thrust(t, point, follow, true);
    case AttackStyle::Lurch: return thrust(t, point, follow, false);
    case AttackStyle::Shoot: return shoot(t, point, follow);
  }
  // A style not named above leaves the figure at rest.
  return {};
}

Pose HitPose(float t) {
  Pose pose;
  const float k = clamp01(t / kHitSeconds);
  // The square root brings the peak forward to a quarter of the time, so the figure recoils
  // quickly and recovers slowly.
  const float push = std::sin(kPi * std::sqrt(k));
  pose.offset.z = -0.4f * push;
  pose.euler.x = -12.0f * push;
  pose.scale = {1.0f + 0.04f * push, 1.0f - 0.06f * push, 1.0f + 0.04f * push};
  return pose;
}

Pose FlourishPose(float t) {
  Pose pose;
  const float f = clamp01(t / kFlourishSeconds);
  constexpr float kCrouch = 0.12f, kLand = 0.82f;
  if (f < kCrouch) {
    const float k = std::sin(kPi * 0.5f * f / kCrouch);
    pose.scale = {1.0f + 0.06f * k, 1.0f - 0.12f * k, 1.0f + 0.06f * k};
  } else if (f < kLand) {
    const float g = (f - kCrouch) / (kLand - kCrouch);
    // The factor 4 * g * (1 - g) is a parabola that peaks at 1 half way, so the jump is 2.4 high
    // and meets the ground at both ends.
    pose.offset.y = 2.4f * 4.0f * g * (1.0f - g);
    // A whole turn ends facing the way it began, so the landing can go on from zero unnoticed.
    pose.euler.y = 360.0f * smooth(g);
    pose.arm = -170.0f * std::sin(kPi * g);
    pose.armsHeld = true;
  } else {
    const float k = std::sin(kPi * (f - kLand) / (1.0f - kLand));
    pose.scale = {1.0f + 0.08f * k, 1.0f - 0.16f * k, 1.0f + 0.08f * k};
  }
  return pose;
}

Pose DropPose(float t) {
  const Settle settle = SettleAt(t, kDropSeconds, 1.6f, 0.2f);
  Pose pose;
  pose.offset.y = settle.lift;
  pose.scale = settle.scale;
  return pose;
}

Pose BreathPose(float phase) {
  Pose pose;
  const float breath = std::sin(phase);
  pose.scale = {1.0f - 0.01f * breath, 1.0f + 0.025f * breath, 1.0f - 0.01f * breath};
  pose.arm = 3.0f * breath;
  pose.offArm = -3.0f * breath;
  // The sway runs at half the rate of the breath, so the pose repeats after 4 pi of phase, not 2
  // pi.
  pose.euler.z = 1.5f * std::sin(phase * 0.5f);
  return pose;
}

// Fits the follow-through into what is left before the next attack, less 0.05 s. With a period of
// 0.5 and a blow at 0.4 only 0.05 would remain, so the lower limit of 0.08 is used.
float FollowFor(float point, float period) { return std::clamp(period - point - 0.05f, 0.08f, kFollowSeconds); }

}  // namespace Ormund::battle_scene

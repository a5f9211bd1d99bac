// The monster's clips, sampled from small pose functions of the clip's
// normalised time. Every clip keys the whole rig, so no state leaves a part
// where another put it; clips that end return to the rest pose.
#include <algorithm>
#include <cmath>
#include <memory>

#include "scenes/start/start_parts.h"

namespace Ormund::start_scene {

namespace {

using Property = engine::AnimationChannel::Property;

constexpr float kPi = 3.14159265f;
// The body's position as BuildMonster sets it; lift is added to this.
constexpr glm::vec3 kBodyRest{0.0f, 0.6f, 0.0f};
constexpr glm::vec3 kArmRest{0.0f, 0.0f, 10.0f};  // arms held a little away from the body

// Offsets from the rest pose; angles in degrees. The monster faces +z, so a
// positive x angle tips the body or nods the head forward and a negative one
// raises an arm or a leg to the front.
struct Pose {
  // Moves the body, and with it the head and limbs, which are its children.
  glm::vec3 lift{0.0f};
  glm::vec3 lean{0.0f};
  // A scale, so rest is 1 where the other fields rest at 0.
  glm::vec3 squash{1.0f};
  glm::vec3 head{0.0f};
  // Added to the arms' rest angles. About z the sides mirror each other: negative spreads the left
  // arm outward, positive the right.
  glm::vec3 armL{0.0f}, armR{0.0f}, legL{0.0f}, legR{0.0f};
};

// Whole and half cycles are back at 0 when t is 1, so a motion built on them ends at rest. With 2
// cycles the first peak is at t = 0.125.
float wave(float t, float cycles) { return std::sin(2.0f * kPi * cycles * t); }
// 0 at both ends, 1 in the middle.
float bump(float t) { return std::sin(kPi * std::clamp(t, 0.0f, 1.0f)); }
// Rises over [a, b], 0 before, 1 after.
float ramp(float t, float a, float b) { return std::clamp((t - a) / (b - a), 0.0f, 1.0f); }
// Up over [a, b], held, down over [c, d].
float hold(float t, float a, float b, float c, float d) { return ramp(t, a, b) * (1.0f - ramp(t, c, d)); }
// Eases a repeating motion in and out of the rest pose.
float fade(float t) { return hold(t, 0.0f, 0.15f, 0.85f, 1.0f); }
// Changes the height alone; width and depth stay at 1.
glm::vec3 both(float y) { return {1.0f, y, 1.0f}; }

// One row of the table below. The pose is a plain function pointer, so its lambda can't capture
// anything; the length is in seconds.
struct Motion {
  const char* state;
  float length;
  Pose (*pose)(float t);
};

// A row here is all a new state needs: AddMonsterStates turns each one into a clip under the same
// name.
const Motion kMotions[] = {
    {"idle", 2.0f,
     [](float t) {
       Pose p;
       // One whole cycle in each term makes the last key equal the first, so the loop joins
       // without a jump.
       p.squash = both(1.0f + 0.03f * wave(t, 1));
       p.head.z = 4.0f * wave(t, 1);
       p.armL.z = -4.0f * wave(t, 1);
       p.armR.z = 4.0f * wave(t, 1);
       return p;
     }},
    {"attack", 0.8f,
     [](float t) {
       Pose p;
       // The wind-up fades over the same 0.3 to 0.45 in which the punch grows, so the arm passes
       // smoothly from 60 to -100; halfway, at 0.375, it is at 30 - 50 = -20.
       float windUp = hold(t, 0.0f, 0.3f, 0.3f, 0.45f), punch = hold(t, 0.3f, 0.45f, 0.7f, 1.0f);
       p.armR.x = 60.0f * windUp - 100.0f * punch;
       p.lean.x = 15.0f * punch;
       p.lean.y = 20.0f * windUp - 15.0f * punch;
       return p;
     }},
    {"attack-bow", 1.0f,
     [](float t) {
       Pose p;
       // The release starts at 0.55 while the draw is still held, then both fade together from
       // 0.75.
       float draw = hold(t, 0.0f, 0.3f, 0.75f, 1.0f), release = hold(t, 0.55f, 0.6f, 0.75f, 1.0f);
       p.armL.x = -90.0f * draw;
       p.armR.x = -90.0f * draw;
       // Drawn, the right arm is at -40; once released, at t = 0.6, the first term is gone and it
       // stands at 30.
       p.armR.z = -40.0f * draw * (1.0f - release) + 30.0f * release;
       p.lean.y = 30.0f * draw;
       p.head.y = -25.0f * draw;
       return p;
     }},
    {"attack-smash", 0.9f,
     [](float t) {
       Pose p;
       // Raised until 0.45 and brought down by 0.55: the arms go from -170 to -60 and the height
       // from 1.1 to 0.85.
       float up = hold(t, 0.0f, 0.35f, 0.45f, 0.55f), down = hold(t, 0.45f, 0.55f, 0.75f, 1.0f);
       p.armL.x = p.armR.x = -170.0f * up - 60.0f * down;
       p.lean.x = -10.0f * up + 25.0f * down;
       p.squash = both(1.0f + 0.1f * up - 0.15f * down);
       return p;
     }},
    {"attack-stab", 0.7f,
     [](float t) {
       Pose p;
       float thrust = hold(t, 0.2f, 0.35f, 0.55f, 1.0f);
       // A short pull back before the thrust. The two ramps overlap, so it peaks at t = 0.1 with
       // 30 × 0.5 = 15 degrees, not 30, and is gone at 0.2, when the thrust begins.
       p.armR.x = 30.0f * (1.0f - ramp(t, 0.0f, 0.2f)) * ramp(t, 0.0f, 0.1f) - 95.0f * thrust;
       p.lift.z = -0.25f * thrust;
       p.lean.x = 12.0f * thrust;
       return p;
     }},
    {"attack-swing", 0.9f,
     [](float t) {
       Pose p;
       float windUp = hold(t, 0.0f, 0.3f, 0.3f, 0.55f), swing = hold(t, 0.3f, 0.55f, 0.7f, 1.0f);
       p.lean.y = -45.0f * windUp + 55.0f * swing;
       // One weight falls as the other rises, so their sum stays 1 from 0.3 to 0.7 and the arm is
       // held out at 80 through the whole swing.
       p.armR.z = 80.0f * (windUp + swing);
       p.armR.y = -40.0f * windUp + 40.0f * swing;
       return p;
     }},
    {"buff-down", 1.2f,
     [](float t) {
       Pose p;
       float slump = hold(t, 0.0f, 0.35f, 0.7f, 1.0f);
       p.squash = both(1.0f - 0.15f * slump);
       p.lift.y = -0.08f * slump;
       p.head.x = 28.0f * slump;
       p.armL.z = p.armR.z = -8.0f * slump;
       return p;
     }},
    {"buff-up", 1.2f,
     [](float t) {
       Pose p;
       float rise = hold(t, 0.0f, 0.35f, 0.7f, 1.0f);
       p.squash = both(1.0f + 0.15f * rise);
       p.lift.y = 0.2f * rise;
       p.head.x = -20.0f * rise;
       p.armL.x = p.armR.x = -160.0f * rise;
       return p;
     }},
    {"dance1", 1.6f,
     [](float t) {
       Pose p;
       float sway = wave(t, 2) * fade(t);
       p.lean.z = 15.0f * sway;
       p.lift.x = 0.15f * sway;
       // Splitting the sway by sign lets the arms take turns: the left goes up on the positive
       // half, the right on the negative.
       p.armL.x = -120.0f * std::max(0.0f, sway);
       p.armR.x = -120.0f * std::max(0.0f, -sway);
       return p;
     }},
    {"dance2", 1.6f,
     [](float t) {
       Pose p;
       // The absolute value turns two cycles into four hops.
       p.lift.y = 0.2f * std::abs(wave(t, 2));
       p.lean.y = 30.0f * wave(t, 1);
       p.armL.z = p.armR.z = 70.0f * bump(t);
       // Mirrors the left arm so that both spread outward; with the rest angle they reach -80 and
       // 80.
       p.armL.z = -p.armL.z;
       p.legL.x = 30.0f * std::max(0.0f, wave(t, 2));
       p.legR.x = 30.0f * std::max(0.0f, -wave(t, 2));
       return p;
     }},
    {"dance3", 2.0f,
     [](float t) {
       Pose p;
       float spin = ramp(t, 0.1f, 0.9f);
       // Eases the turn at both ends: a quarter of the way gives about 56 degrees, halfway 180. It
       // ends at 360, which faces the same way as 0.
       p.lean.y = 360.0f * spin * spin * (3.0f - 2.0f * spin);
       p.armL.z = -85.0f * bump(t);
       p.armR.z = 85.0f * bump(t);
       p.lift.y = 0.1f * std::abs(wave(t, 4)) * bump(t);
       p.head.x = -15.0f * bump(t);
       return p;
     }},
    {"die", 1.4f,
     [](float t) {
       Pose p;
       // A ramp without a way back, so the clip ends with the body lying down.
       float fall = ramp(t, 0.1f, 0.55f);
       // Squared, so the fall gathers speed: halfway it has tipped 22.5 of its 90 degrees.
       p.lean.z = 90.0f * fall * fall;
       p.lift = {0.45f * fall, -0.15f * fall, 0.0f};
       p.head.z = 20.0f * fall;
       p.armL.z = -60.0f * fall;
       p.armR.z = 40.0f * fall;
       return p;
     }},
    {"duck", 0.8f,
     [](float t) {
       Pose p;
       float down = hold(t, 0.0f, 0.2f, 0.7f, 1.0f);
       p.lift.y = -0.25f * down;
       p.squash = both(1.0f - 0.2f * down);
       p.head.x = 20.0f * down;
       p.armL.x = p.armR.x = -70.0f * down;
       p.legL.x = p.legR.x = -40.0f * down;
       return p;
     }},
    {"fall", 1.2f,
     [](float t) {
       Pose p;
       float over = hold(t, 0.0f, 0.3f, 0.65f, 1.0f);
       p.lean.x = 80.0f * over;
       p.lift = {0.0f, -0.2f * over, -0.4f * over};
       p.armL.x = p.armR.x = -150.0f * over;
       return p;
     }},
    {"fly", 1.6f,
     [](float t) {
       Pose p;
       p.lift.y = 0.6f * bump(t);
       // The steady -30 shifts the flapping outward: at full height the offset swings between -90
       // and 30. The bump fades it in and out with the flight.
       p.armL.z = -60.0f * wave(t, 6) * bump(t) - 30.0f * bump(t);
       p.armR.z = -p.armL.z;
       p.legL.x = p.legR.x = 20.0f * bump(t);
       p.lean.x = 10.0f * bump(t);
       return p;
     }},
    {"ground", 1.0f,
     [](float t) {
       Pose p;
       float strike = hold(t, 0.2f, 0.4f, 0.6f, 1.0f);
       p.lean.x = 40.0f * strike;
       // The arms go up first, to -120 at t = 0.2, and come down to -50 at 0.4 as the strike
       // reaches its full weight.
       p.armL.x = p.armR.x = -50.0f * strike - 120.0f * hold(t, 0.0f, 0.2f, 0.2f, 0.4f);
       p.squash = both(1.0f - 0.12f * strike);
       p.lift.y = -0.12f * strike;
       return p;
     }},
    {"happy", 1.2f,
     [](float t) {
       Pose p;
       // One and a half cycles make three hops and still end on the ground.
       p.lift.y = 0.18f * std::abs(wave(t, 1.5f));
       p.armL.x = p.armR.x = -150.0f * bump(t);
       p.armL.z = -20.0f * wave(t, 3);
       p.armR.z = 20.0f * wave(t, 3);
       p.head.z = 10.0f * wave(t, 1.5f);
       return p;
     }},
    {"hurt", 0.6f,
     [](float t) {
       Pose p;
       // Struck quickly and recovered slowly: full recoil by 0.12, back at rest only at the end.
       float recoil = hold(t, 0.0f, 0.12f, 0.3f, 1.0f);
       p.lean.x = -22.0f * recoil;
       p.head.x = -25.0f * recoil;
       p.lift.x = 0.04f * wave(t, 5) * recoil;
       p.armL.z = -40.0f * recoil;
       p.armR.z = 40.0f * recoil;
       return p;
     }},
    {"jump", 0.9f,
     [](float t) {
       Pose p;
       // Two crouches, one before take-off and one after landing. Their times don't overlap, so
       // the sum never passes 1.
       float crouch = hold(t, 0.0f, 0.2f, 0.2f, 0.3f) + hold(t, 0.8f, 0.88f, 0.88f, 1.0f);
       float air = ramp(t, 0.3f, 0.8f);
       // The air time runs from 0.3 to 0.8 and the sine makes an arc of it: 0.9 high at t = 0.55,
       // and 0 before and after.
       p.lift.y = 0.9f * std::sin(kPi * air) - 0.15f * crouch;
       p.squash = both(1.0f - 0.2f * crouch + 0.1f * std::sin(kPi * air));
       p.armL.x = p.armR.x = -140.0f * std::sin(kPi * air);
       p.legL.x = p.legR.x = -30.0f * crouch;
       return p;
     }},
    {"laugh", 1.4f,
     [](float t) {
       Pose p;
       float fit = hold(t, 0.0f, 0.15f, 0.8f, 1.0f);
       p.head.x = -30.0f * fit;
       p.lean.x = -10.0f * fit;
       // Seven cycles give fourteen small shakes, about ten a second.
       p.lift.y = 0.04f * std::abs(wave(t, 7)) * fit;
       p.armL.x = p.armR.x = -40.0f * fit;
       p.armL.z = 30.0f * fit;
       p.armR.z = -30.0f * fit;
       return p;
     }},
    {"leap", 1.1f,
     [](float t) {
       Pose p;
       float air = ramp(t, 0.15f, 0.85f);
       p.lift.y = 1.2f * std::sin(kPi * air);
       // One full somersault, upside down at the top of the arc. It stays at 360 after landing,
       // which looks the same as 0.
       p.lean.x = 360.0f * air;
       p.squash = both(1.0f - 0.2f * (hold(t, 0.0f, 0.1f, 0.1f, 0.15f) + hold(t, 0.85f, 0.92f, 0.92f, 1.0f)));
       p.armL.x = p.armR.x = -90.0f * std::sin(kPi * air);
       return p;
     }},
    {"pull", 1.2f,
     [](float t) {
       Pose p;
       // Keeping the positive half of two cycles gives two tugs with a pause after each. At t =
       // 0.625 grip and tug are both 1, so the body leans -30 and the arms are at -60.
       float grip = hold(t, 0.0f, 0.2f, 0.8f, 1.0f), tug = std::max(0.0f, wave(t, 2)) * grip;
       p.lean.x = -15.0f * grip - 15.0f * tug;
       p.lift.z = 0.15f * tug;
       p.armL.x = p.armR.x = -80.0f * grip + 20.0f * tug;
       return p;
     }},
    {"push", 1.2f,
     [](float t) {
       Pose p;
       float shove = hold(t, 0.0f, 0.25f, 0.75f, 1.0f), strain = std::abs(wave(t, 3)) * shove;
       p.lean.x = 25.0f * shove;
       p.lift.z = -0.2f * shove - 0.05f * strain;
       p.armL.x = p.armR.x = -95.0f * shove;
       p.legR.x = 30.0f * shove;
       return p;
     }},
    {"roll", 1.0f,
     [](float t) {
       Pose p;
       float turn = ramp(t, 0.1f, 0.9f);
       p.lean.z = -360.0f * turn;
       // Shaped by the turn instead of the clip's time, so hop and tuck are greatest at the half
       // turn and gone when it is complete.
       p.lift.y = 0.45f * bump(turn);
       p.squash = both(1.0f - 0.2f * bump(turn));
       p.armL.x = p.armR.x = -60.0f * bump(turn);
       p.legL.x = p.legR.x = -60.0f * bump(turn);
       return p;
     }},
    {"run", 1.2f,
     [](float t) {
       Pose p;
       float on = fade(t);
       p.legL.x = 45.0f * wave(t, 4) * on;
       p.legR.x = -p.legL.x;
       // Opposite in sign to the leg on the same side, so arm and leg swing against each other;
       // walk does the same with half the cycles.
       p.armL.x = -45.0f * wave(t, 4) * on;
       p.armR.x = -p.armL.x;
       p.lean.x = 15.0f * on;
       p.lift.y = 0.07f * std::abs(wave(t, 4)) * on;
       return p;
     }},
    {"sad", 1.6f,
     [](float t) {
       Pose p;
       float gloom = hold(t, 0.0f, 0.3f, 0.75f, 1.0f);
       p.head.x = 35.0f * gloom;
       p.head.z = 8.0f * wave(t, 1) * gloom;
       p.squash = both(1.0f - 0.08f * gloom);
       p.lean.y = 15.0f * wave(t, 1) * gloom;
       return p;
     }},
    {"sit", 1.4f,
     [](float t) {
       Pose p;
       float seated = hold(t, 0.0f, 0.3f, 0.7f, 1.0f);
       // Lowered while the legs swing 80 degrees to the front, so the body comes down without the
       // legs standing in its way.
       p.lift.y = -0.32f * seated;
       p.legL.x = p.legR.x = -80.0f * seated;
       p.lean.x = -8.0f * seated;
       p.armL.z = -20.0f * seated;
       p.armR.z = 20.0f * seated;
       return p;
     }},
    {"slide-down", 1.0f,
     [](float t) {
       Pose p;
       float slide = hold(t, 0.0f, 0.4f, 0.6f, 1.0f);
       p.lift = {0.6f * slide, -0.22f * slide, 0.0f};
       p.lean.z = -20.0f * slide;
       p.legR.z = 35.0f * slide;
       p.legL.x = -35.0f * slide;
       p.armL.z = -60.0f * slide;
       p.armR.z = 60.0f * slide;
       return p;
     }},
    {"spring", 0.9f,
     [](float t) {
       Pose p;
       float coil = hold(t, 0.0f, 0.3f, 0.3f, 0.38f) + hold(t, 0.9f, 0.95f, 0.95f, 1.0f);
       float air = ramp(t, 0.38f, 0.9f);
       // The stretch runs at twice the pace of the flight: it peaks at 1.3 a quarter of the way
       // through and is gone by the top of the arc.
       p.squash = both(1.0f - 0.4f * coil + 0.3f * std::sin(kPi * std::min(1.0f, air * 2.0f)));
       p.lift.y = 1.1f * std::sin(kPi * air) - 0.2f * coil;
       p.armL.x = p.armR.x = -180.0f * std::sin(kPi * air);
       return p;
     }},
    {"sleep", 2.4f,
     [](float t) {
       Pose p;
       float doze = hold(t, 0.0f, 0.25f, 0.8f, 1.0f);
       p.head.z = 28.0f * doze;
       p.head.x = 15.0f * doze;
       p.lean.z = 8.0f * doze;
       // Two slow breaths around the sunken height: 0.92, give or take 0.04, while the doze is
       // full.
       p.squash = both(1.0f - 0.08f * doze + 0.04f * wave(t, 2) * doze);
       p.lift.y = -0.05f * doze;
       return p;
     }},
    {"walk", 1.6f,
     [](float t) {
       Pose p;
       // Lets the steps grow from a standstill and die away, so the clip can start from and end in
       // the rest pose.
       float on = fade(t);
       p.legL.x = 25.0f * wave(t, 2) * on;
       p.legR.x = -p.legL.x;
       p.armL.x = -20.0f * wave(t, 2) * on;
       p.armR.x = -p.armL.x;
       p.lift.y = 0.04f * std::abs(wave(t, 2)) * on;
       p.lean.z = 4.0f * wave(t, 2) * on;
       return p;
     }},
};

// Turns one row into a clip by calling its pose at even steps and writing one key to each channel.
engine::AnimationClipPtr sample(const Motion& motion) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = motion.state;
  clip->length = motion.length;
  // Made a string so that the text is compared and not the pointers.
  clip->loop = std::string(motion.state) == "idle";
  struct Track {
    const char* path;
    Property property;
    glm::vec3 (*value)(const Pose&);
  };
  // Each path starts below the object that holds the animator and must match the names given in
  // BuildMonster. The left arm's rest angle is the right one's negated, so both hang slightly
  // outward.
  static const Track tracks[] = {
      {"Body", Property::Position, [](const Pose& p) { return kBodyRest + p.lift; }},
      {"Body", Property::Euler, [](const Pose& p) { return p.lean; }},
      {"Body", Property::Scale, [](const Pose& p) { return p.squash; }},
      {"Body/Head", Property::Euler, [](const Pose& p) { return p.head; }},
      {"Body/ArmL", Property::Euler, [](const Pose& p) { return -kArmRest + p.armL; }},
      {"Body/ArmR", Property::Euler, [](const Pose& p) { return kArmRest + p.armR; }},
      {"Body/LegL", Property::Euler, [](const Pose& p) { return p.legL; }},
      {"Body/LegR", Property::Euler, [](const Pose& p) { return p.legR; }},
  };
  // About 30 keys a second, enough for a full turn to stay smooth.
  int steps = std::max(12, static_cast<int>(motion.length * 30.0f));
  // Channels are added in the order of the tracks, since the loop below uses one index for both.
  for (const Track& track : tracks) clip->channels.push_back({track.path, track.property, {}});
  // Counts to steps inclusive, so there are keys at both ends: a 2-second clip has 60 steps and 61
  // keys.
  for (int i = 0; i <= steps; ++i) {
    float t = float(i) / float(steps);
    // Worked out once a step, so the channels' keys at that time belong to the same pose.
    Pose pose = motion.pose(t);
    for (std::size_t c = 0; c < clip->channels.size(); ++c)
      clip->channels[c].keys.push_back({t * motion.length, tracks[c].value(pose)});
  }
  return clip;
}

}  // namespace

// Samples the clips anew for each animator it is given. Call it before relying on a state by name,
// as the default state does.
void AddMonsterStates(engine::Animator& animator) {
  for (const Motion& motion : kMotions) animator.addState(motion.state, sample(motion));
}

}  // namespace Ormund::start_scene

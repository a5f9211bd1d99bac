/*
 * Simulates particles on the CPU, from emission in a cone to removal at the end of their lifetime.
 * Both update and simulate go through advance, which ages the live particles first and then emits
 * new ones, so newcomers start at age zero. Stopping ends emission only; particles already in
 * flight keep moving.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace engine {

namespace {
// Particles use their own generator so that effects never disturb game draws.
std::mt19937& particleRandom() {
  // The fixed seed and single shared generator make the sequence depend on the order in which all
  // systems draw from it.
  static std::mt19937 generator(7u);
  return generator;
}
float random01() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(particleRandom()); }
}  // namespace

void ParticleSystem::awake() {
  // A negative limit would become a huge size when cast, hence the clamp.
  particles_.reserve(static_cast<std::size_t>(std::max(0, maxParticles)));
  if (playOnAwake) play();
}

void ParticleSystem::play() {
  // Calling this while already playing changes nothing, so the burst is not repeated.
  if (!playing_) {
    playing_ = true;
    playTime_ = 0.0f;
    emitDebt_ = 0.0f;
    emit(burst);
  }
}

void ParticleSystem::stop() { playing_ = false; }
void ParticleSystem::clear() { particles_.clear(); }

void ParticleSystem::simulate(float seconds, bool restart) {
  if (restart) {
    clear();
    // Without this reset, play() would ignore the call and emit no burst.
    playing_ = false;
    play();
  }
  const float step = 1.0f / 30.0f;
  // Fixed steps keep long spans accurate, and the last is shortened to fit: 0.05 seconds runs as
  // about 0.033 and 0.017.
  for (float t = 0.0f; t < seconds; t += step) advance(std::min(step, seconds - t));
}

void ParticleSystem::update() { advance(Time::deltaTime()); }

void ParticleSystem::emit(int count) {
  glm::vec3 origin = transform().position();
  glm::vec3 axis = transform().up();
  // With a nearly vertical axis the cross product shrinks towards zero and cannot be normalized
  // reliably, so X is used.
  glm::vec3 side = std::abs(axis.y) < 0.99f ? glm::normalize(glm::cross(axis, glm::vec3(0, 1, 0))) : glm::vec3(1, 0, 0);
  glm::vec3 side2 = glm::cross(axis, side);
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    // The square root spreads directions evenly over the cone's cross-section; a plain random
    // value would crowd them near the axis.
    float spread = std::tan(glm::radians(coneAngle)) * std::sqrt(random01());
    float around = random01() * 6.2831853f;
    glm::vec3 dir = glm::normalize(axis + (side * std::cos(around) + side2 * std::sin(around)) * spread);
    particles_.push_back(Particle{origin, dir * startSpeed, 0.0f, startLifetime * (0.7f + 0.3f * random01())});
  }
}

void ParticleSystem::advance(float dt) {
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity.y -= gravity * dt;
    p.position += p.velocity * dt;
  }
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
                   particles_.end());
  if (!playing_) return;
  playTime_ += dt;
  emitDebt_ += rateOverTime * dt;
  int count = static_cast<int>(emitDebt_);
  // The fraction carries over: at rate 10 and steps of 0.016, the seventh step reaches 1.12, emits
  // one and keeps 0.12. Particles refused at the limit are not owed later.
  emitDebt_ -= static_cast<float>(count);
  emit(count);
  if (playTime_ >= duration) {
    if (loop)
      playTime_ -= duration;
    else
      playing_ = false;
  }
}

}  // namespace engine

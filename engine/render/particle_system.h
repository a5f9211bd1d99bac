#pragma once
// A simple CPU particle system: particles leave the object's position in a
// cone around its up axis, fly, fall under gravity and fade over their life.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {

class ParticleSystem : public Component {
  ENGINE_COMPONENT(ParticleSystem)
 public:
  DrawRole drawRole() const override { return DrawRole::Particles; }
  float duration = 1.0f;
  bool loop = true;
  bool playOnAwake = true;
  float startLifetime = 1.0f;
  float startSpeed = 2.0f;
  float startSize = 0.1f;
  glm::vec4 startColor{1.0f};
  glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
  float rateOverTime = 10.0f;
  int burst = 0;              // particles emitted at once when playing starts
  float coneAngle = 25.0f;    // degrees around the emission axis
  float gravity = 0.0f;       // world units per second squared, downward
  int maxParticles = 500;

  void play();
  void stop();                // stops emitting; live particles finish
  void clear();
  // Advances from the start (or from now) by `seconds` without drawing.
  void simulate(float seconds, bool restart = true);
  bool isPlaying() const { return playing_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  struct Particle {
    glm::vec3 position;
    glm::vec3 velocity;
    float age;
    float lifetime;
  };
  const std::vector<Particle>& particles() const { return particles_; }

  void awake() override;
  void update() override;
  bool onlyLooks() const override { return true; }

 private:
  void advance(float dt);
  void emit(int count);

  std::vector<Particle> particles_;
  bool playing_ = false;
  float playTime_ = 0.0f;
  float emitDebt_ = 0.0f;
};

}  // namespace engine

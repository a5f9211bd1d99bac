#pragma once
// Small components that adjust particle systems, and the parameter
// holder of flickering lights.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/particle_system.h"

namespace Ormund {

class ParticlesController : public engine::Component {
  ENGINE_COMPONENT(ParticlesController)
 public:
  engine::Ref<engine::ParticleSystem> _ps;

  // When created: _ps <- the particle system on the same object.
  void awake() override;
  // Write-only properties RateOverTime and StartSpeed.
  void SetRateOverTime(float value);
  void SetStartSpeed(float value);

  void visitRefs(engine::RefVisitor& v) override { v(_ps); }
};

class RandomizeParticleSystem : public engine::Component {
  ENGINE_COMPONENT(RandomizeParticleSystem)
 public:
  float simulationVariance = 1.0f;
  engine::Ref<engine::ParticleSystem> ps;

  // When the scene starts: simulate from the start for
  // duration x random [0, 1] x simulationVariance seconds, then play.
  void start() override;

  void visitRefs(engine::RefVisitor& v) override { v(ps); }
};

// Parameters only; no behaviour is defined for them.
class LightFlickering : public engine::Component {
  ENGINE_COMPONENT(LightFlickering)
 public:
  bool useCurrentLightIntensityInsteadOfBias = true;
  float bias = 1.0f;
  float flameFrequency1 = 0.12f;
  float flameAmplitude1 = 0.09f;
  float flameFrequency2 = 12.0f;
  float flameAmplitude2 = 0.009f;
};

}  // namespace Ormund

/*
 * Adjusts particle systems found on the same object; the setters go through the reference that
 * awake stores.
 */
#include "services/effects/particles.h"

#include "engine/core/game_object.h"
#include "engine/platform/random.h"

namespace Ormund {

void ParticlesController::awake() { _ps = getComponent<engine::ParticleSystem>(); }

void ParticlesController::SetRateOverTime(float value) { _ps->rateOverTime = value; }

void ParticlesController::SetStartSpeed(float value) { _ps->startSpeed = value; }

void RandomizeParticleSystem::start() {
  ps = getComponent<engine::ParticleSystem>();
  if (!ps) return;
  // With a duration of 4, a draw of 0.5 and a variance of 0.5, play begins at 1.
  ps->simulate(ps->duration * engine::LookRandom::value() * simulationVariance, true);
  ps->play();
}

}  // namespace Ormund

/*
 * Chains two tweens on one token: the second is created when the first completes, so the dash
 * starts from wherever the scatter left the token.
 */
#include "services/effects/token_flight.h"

#include "engine/platform/random.h"
#include "engine/tween/tweens.h"

namespace Ormund {

void ScatterThenFly(engine::Ref<engine::GameObject> token, float spread, engine::Ref<engine::Transform> target,
                    std::function<void()> arrived) {
  float x = engine::LookRandom::range(-spread, spread);
  float y = engine::LookRandom::range(-spread, spread);
  engine::Tweens::current()
      .moveBy(token->transform(), glm::vec3(x, 0.5f * y, 0.0f), 0.3f)
      .setEase(engine::Ease::InQuad)
      .onComplete([token, target, arrived] {
        // Either object may be destroyed during the scatter; the flight then ends here and
        // `arrived` is not called.
        if (!token || !target) return;
        engine::Tweens::current()
            .moveTo(token->transform(), target->position(), 0.3f)
            .setDelay(0.3f)
            .setEase(engine::Ease::InQuad)
            .onComplete(arrived);
      });
}

}  // namespace Ormund

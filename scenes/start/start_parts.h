#pragma once
// The pieces of the start and loading screens.
#include <glm/glm.hpp>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/visuals.h"
#include "scenes/colour.h"
#include "scenes/shapes.h"

namespace Ormund {
class GameOverlay;
class AspectLayout;
}

namespace Ormund::start_scene {

// The candle-lit table the monster stands on, with its camera and lights.
engine::Camera& BuildTable();
// The monster rig on the table: body, head, eyes, arms and legs, animated.
engine::GameObject& BuildMonster(glm::vec3 position);
// One procedural clip per action state of the monster; idle loops.
void AddMonsterStates(engine::Animator& animator);
// Title, controls and sounds; the layout follows the screen shape through `camera` too.
void BuildInterface(engine::Camera& camera);
// The question the auto-battler's control asks, on the overlay: Endless or Ladder.
engine::GameObject& BuildWayChooser(GameOverlay& overlay);
// Continuing the run left in play, and each game's challenge of the day.
void BuildRunControls(AspectLayout& layout, engine::Transform& root, engine::Button& boardGame,
                      engine::Button& battle, engine::AudioSource& sounds);

}  // namespace Ormund::start_scene

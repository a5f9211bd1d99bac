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
// The study's wall behind the table: a moon window, scrolls and shelves.
void BuildRoom();
// The monster rig on the table: body, head, eyes, arms and legs, animated.
engine::GameObject& BuildMonster(glm::vec3 position);
// One procedural clip per action state of the monster; idle loops.
void AddMonsterStates(engine::Animator& animator);
// Title, controls and sounds; `camera` is fitted to the table round them.
void BuildInterface(engine::Camera& camera);
// The question the auto-battler's control asks, on the overlay: Endless or Ladder.
engine::GameObject& BuildWayChooser(GameOverlay& overlay);
// Continuing the run left in play, and each game's challenge of the day.
void BuildRunControls(AspectLayout& layout, engine::Transform& root, engine::Button& boardGame,
                      engine::Button& battle, engine::AudioSource& sounds);
// Fits the camera to the monster and its props, clear of the interface, on every shape.
void BuildFraming(AspectLayout& layout, engine::Camera& camera);

}  // namespace Ormund::start_scene

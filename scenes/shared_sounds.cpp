/*
 * Makes the clips on first use as function-local statics, so later calls share the same ones and
 * the bell is made apart from the rest.
 */
#include "scenes/shared_sounds.h"

#include "engine/audio/synth_recipes.h"

namespace Ormund {

const SharedSounds& sharedSounds() {
  static const SharedSounds made{engine::sounds::click(), engine::sounds::chime(),
                                 engine::sounds::music(engine::sounds::MusicStyle::Table, 32.0f)};
  return made;
}

engine::AudioClipPtr sharedBell() {
  static const engine::AudioClipPtr made = engine::sounds::bell();
  return made;
}

}  // namespace Ormund

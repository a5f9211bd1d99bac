#pragma once
// The start screen's sounds, made once per process and shared with the games
// that play them too: the board game plays its table track, the auto-battler
// its chime. And the bell both games ring, which the start screen does not
// wait for.
#include "engine/platform/audio_clip.h"

namespace Ormund {

struct SharedSounds {
  engine::AudioClipPtr click;
  engine::AudioClipPtr chime;
  engine::AudioClipPtr tableMusic;
};

// Made by the first caller, on any thread; a caller meanwhile waits for them.
const SharedSounds& sharedSounds();
engine::AudioClipPtr sharedBell();

}  // namespace Ormund

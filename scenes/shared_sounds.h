#pragma once
// Sounds that more than one scene plays, made once per process and shared:
// the start screen and the board game play one table track, the start screen
// and the auto-battler one chime.
#include "engine/audio/audio_clip.h"

namespace Ormund {

struct SharedSounds {
  engine::AudioClipPtr click;
  engine::AudioClipPtr chime;
  engine::AudioClipPtr tableMusic;
};

// Made by the first caller, on any thread; a caller meanwhile waits for them.
const SharedSounds& sharedSounds();

}  // namespace Ormund

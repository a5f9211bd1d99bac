#pragma once
// Ready-made sounds for the games, all synthesised at start-up.
#include "engine/platform/audio_clip.h"

namespace engine::sounds {

AudioClipPtr click();    // a short tick for buttons
AudioClipPtr thud();     // something heavy set down
AudioClipPtr bell();     // a cracked bronze bell
AudioClipPtr whoosh();   // air rushing past
AudioClipPtr boom();     // an explosion
AudioClipPtr rattle();   // pieces shaken in an urn
AudioClipPtr scream();   // a falling cry
AudioClipPtr chime();    // a bright sparkle
AudioClipPtr hit();      // a blow landing
AudioClipPtr shoot();    // a projectile leaving
AudioClipPtr coin();     // gold received
AudioClipPtr spend();    // gold paid out: coins dropping into a till
AudioClipPtr place();    // a figure set down on a wooden tile
AudioClipPtr fall();     // a unit struck down
AudioClipPtr horn();     // a war horn that opens a fight
AudioClipPtr fanfare();  // a rising call for a won round
AudioClipPtr lament();   // a falling call for a lost round
AudioClipPtr upgrade();  // copies combining into a grander unit

enum class MusicStyle {
  Table,   // calm, for the board
  Battle,  // brisker, for rounds of fighting
  Defeat,  // slow and sombre
};

// A looping music track of about `seconds` (a whole number of phrases).
AudioClipPtr music(MusicStyle style, float seconds);

}  // namespace engine::sounds

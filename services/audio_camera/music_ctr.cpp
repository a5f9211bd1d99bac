/*
 * Background music replaces the clip of its source, while the drop effect is a one-shot on a
 * separate source.
 */
#include "services/audio_camera/music_ctr.h"

namespace Ormund {

void MusicCtr::SetBGm(engine::AudioClipPtr clip) {
  // The clip is assigned first because play takes no argument and uses the source's own clip.
  BgmSource->clip = std::move(clip);
  BgmSource->play();
}

void MusicCtr::PlayDrop() { audioSource->playOneShot(myAudioClip); }

}  // namespace Ormund

#pragma once
// The board game's clips, its background music source and its
// source of short effects.
#include "engine/audio/audio_source.h"
#include "engine/platform/audio_clip.h"
#include "services/singleton/singleton.h"

namespace Ormund {

class MusicCtr : public Singleton<MusicCtr> {
  ENGINE_COMPONENT(MusicCtr)
 public:
  engine::AudioClipPtr myAudioClip;  // a piece landing on the board
  engine::Ref<engine::AudioSource> audioSource;  // short effects
  engine::Ref<engine::AudioSource> BgmSource;  // background music
  engine::AudioClipPtr Boom;  // not used by any operation
  engine::AudioClipPtr DrawSound;  // pieces play it on their own source
  engine::AudioClipPtr ScreamSound;  // not used by any operation
  engine::AudioClipPtr Bgm;  // the ordinary background music
  engine::AudioClipPtr DeadBgm;  // game-over and victory music

  // BgmSource takes the clip and plays it from the beginning, replacing what it played.
  void SetBGm(engine::AudioClipPtr clip);
  // Plays myAudioClip once on audioSource, overlapping what plays there.
  void PlayDrop();

  void visitRefs(engine::RefVisitor& v) override { v(audioSource)(BgmSource); }
};

}  // namespace Ormund

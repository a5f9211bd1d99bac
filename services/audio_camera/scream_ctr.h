#pragma once
// Plays a single scream sound.
#include "services/singleton/singleton.h"
#include "engine/audio/audio_source.h"

namespace Ormund {

class ScreamCtr : public Singleton<ScreamCtr> {
  ENGINE_COMPONENT(ScreamCtr)
 public:
  engine::Ref<engine::AudioSource> audioSource;  // its clip is the scream

  // Plays audioSource from the beginning. An entry point for the scene.
  void ScreamPlay();

  void visitRefs(engine::RefVisitor& v) override { v(audioSource); }
};

}  // namespace Ormund

#pragma once
// A tick as soon as a control is pressed, before the click lands.
#include "engine/audio/audio_source.h"

namespace Ormund {

class PressClick : public engine::Component {
  ENGINE_COMPONENT(PressClick)
 public:
  engine::Ref<engine::AudioSource> source;
  engine::AudioClipPtr clip;

  void onPointerDown(const engine::PointerEvent&) override;
  void visitRefs(engine::RefVisitor& v) override { v(source); }
};

}  // namespace Ormund

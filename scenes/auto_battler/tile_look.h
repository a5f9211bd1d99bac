#pragma once
// Gives each tile its own stone or wood once it knows where it lies: the
// board a chequer of two stones, the bench one wood, and every tile a small
// shift of shade and a slight turn of its top of its own, so the board reads
// as laid by hand. Only the tile's parts change; the tile stays where it is.
// The low level draws the slab alone, in the top's colour: one box a tile.
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/render/visuals.h"

namespace Ormund::battle_scene {

class TileLook : public engine::Component {
  ENGINE_COMPONENT(TileLook)
 public:
  engine::Ref<engine::MeshRenderer> slab;  // the bevelled body, darker at its edge
  engine::Ref<engine::MeshRenderer> top;   // the worn face the units stand on
  // Board tiles: the two tones of the chequer. The bench takes `light` only.
  glm::vec4 light{1.0f};
  glm::vec4 dark{1.0f};
  float edgeShade = 0.62f;  // the slab's colour against its top's
  float vary = 0.05f;       // of a tone, either way
  float turnDegrees = 1.2f;  // the most a top is set askew

  void start() override;
  void update() override;
  bool updatesWhilePaused() const override { return true; }
  void visitRefs(engine::RefVisitor& v) override { v(slab)(top); }

 private:
  glm::vec4 face_{1.0f};
  int shownHigh_ = -1;  // not yet shown either way
};

}  // namespace Ormund::battle_scene

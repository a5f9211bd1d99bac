/*
 * Declares the panel that passes its hover state to the drag manager and tints its own image to
 * match. Entering takes effect at once, while leaving goes through a routine.
 */
#pragma once
// The sell area: tells the drag manager while the pointer is over it.
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/ui/graphic.h"

namespace Ormund {

class PawnDragManager;

class TrashManager : public engine::Component {
  ENGINE_COMPONENT(TrashManager)
 public:
  void awake() override;
  void onPointerEnter(const engine::PointerEvent& event) override;
  void onPointerExit(const engine::PointerEvent& event) override;
  virtual engine::Routine DelayedExitTrashPanel();
  bool handlesPointer() const override { return true; }

  glm::vec4 hoveredColor{1.0f};
  // Set to white again in awake, so a value stored before then does not last.
  glm::vec4 normalColor{1.0f};
  engine::Ref<engine::Image> myImage;

  void visitRefs(engine::RefVisitor& v) override { v(myImage)(_pawnDragScript); }

 protected:
  engine::Ref<PawnDragManager> _pawnDragScript;
};

}  // namespace Ormund

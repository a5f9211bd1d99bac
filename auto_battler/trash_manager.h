#pragma once
// The sell area: tells the drag manager while the pointer is over it, says
// what the dragged unit sells for, and lets the unit show through while it
// is over the area.
#include <string>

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
  void update() override;
  void onPointerEnter(const engine::PointerEvent& event) override;
  void onPointerExit(const engine::PointerEvent& event) override;
  virtual engine::Routine DelayedExitTrashPanel();
  bool handlesPointer() const override { return true; }

  glm::vec4 hoveredColor{1.0f};
  glm::vec4 normalColor{1.0f};
  engine::Ref<engine::Image> myImage;
  // Reads `idleText` and, during a drag, `priceText` followed by the price and `priceUnit`.
  engine::Ref<engine::Text> label;
  std::string idleText = "Drop here\nto sell";
  std::string priceText = "Drop here\nto sell\nfor ";
  std::string priceUnit = " gold";

  void visitRefs(engine::RefVisitor& v) override { v(myImage)(label)(_pawnDragScript); }

 protected:
  engine::Ref<PawnDragManager> _pawnDragScript;
};

}  // namespace Ormund

#pragma once
// A panel shown or hidden by jumping between two marker transforms.
#include "engine/core/ref.h"
#include "engine/core/ref_visitor.h"
#include "engine/core/transform.h"

namespace Ormund {

struct MenuObject {
  bool isActive = false;
  engine::Ref<engine::Transform> menuTransform;
  engine::Ref<engine::Transform> activePosition;
  engine::Ref<engine::Transform> hiddenPosition;

  void Open();
  void Close();
  void Toggle();
  void visitRefs(engine::RefVisitor& v) { v(menuTransform)(activePosition)(hiddenPosition); }
};

}  // namespace Ormund

#pragma once
// Set-up lookup of a unit's sibling component, logging the unit and the
// missing kind when it is absent.
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/platform/log.h"

namespace Ormund {

template <class T>
void TakeSiblingComponent(engine::Component& self, engine::Ref<T>& field, const char* kind) {
  field = self.getComponent<T>();
  if (!field) engine::Log::error(self.gameObject().name() + " pawn does not have a " + kind + " script attached");
}

}  // namespace Ormund

/*
 * Moves the panel to a marker and keeps isActive in step, which Toggle relies on to pick the
 * opposite state.
 */
#include "auto_battler/menu_object.h"

namespace Ormund {

void MenuObject::Open() {
  menuTransform->setPosition(activePosition->position());
  isActive = true;
}

void MenuObject::Close() {
  menuTransform->setPosition(hiddenPosition->position());
  isActive = false;
}

void MenuObject::Toggle() {
  if (isActive)
    Close();
  else
    Open();
}

}  // namespace Ormund

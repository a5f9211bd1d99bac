/*
 * Shows the records while the saved text is empty; enabling empties it and updates at once.
 */
#include "scenes/main/end_card_foot.h"

#include "engine/core/game_object.h"

namespace Ormund::main_scene {

void EndCardFoot::onEnable() {
  if (saved) saved->text.clear();
  update();
}

void EndCardFoot::update() {
  if (records && saved) records->setActive(saved->text.empty());
}

}  // namespace Ormund::main_scene

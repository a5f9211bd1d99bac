#include "scenes/main/shown_with_text.h"

namespace Ormund::main_scene {

void ShownWithText::update() {
  const bool shown = !text->text.empty();
  if (box->activeSelf() != shown) box->setActive(shown);
}

}  // namespace Ormund::main_scene

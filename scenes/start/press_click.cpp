/*
 * One press plays the clip once at volume 0.7, or nothing while source or clip is unset.
 */
#include "scenes/start/press_click.h"

namespace Ormund {

void PressClick::onPointerDown(const engine::PointerEvent&) {
  if (source && clip) source->playOneShot(clip, 0.7f);
}

}  // namespace Ormund

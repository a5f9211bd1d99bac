/*
 * Starts the source with the clip it already holds, so audioSource must be set beforehand.
 */
#include "services/audio_camera/scream_ctr.h"

namespace Ormund {

void ScreamCtr::ScreamPlay() { audioSource->play(); }

}  // namespace Ormund

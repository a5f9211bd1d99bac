#pragma once

namespace engine {
class Engine;
}

namespace Ormund {

// Escape or the phone's back gesture: in a game it opens (or closes) the pause
// menu; on the start screen it asks before quitting. A scene without the
// overlay goes back to the start screen.
void goBack(engine::Engine& eng);
// The window lost the player or has them back.
void focusChanged(bool focused);

}  // namespace Ormund

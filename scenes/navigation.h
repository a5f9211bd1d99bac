#pragma once

namespace engine {
class Engine;
}

namespace Ormund {

// Escape or the phone's back gesture: in a game it opens (or closes) the pause
// menu; on the start screen it asks before quitting where the program may end
// itself (`canQuit`; a page is closed by its browser). A scene without the
// overlay goes back to the start screen.
void goBack(engine::Engine& eng, bool canQuit = true);
// The window lost the player or has them back.
void focusChanged(bool focused);

}  // namespace Ormund

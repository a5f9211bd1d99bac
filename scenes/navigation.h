#pragma once

namespace engine {
class Engine;
}

namespace Ormund {

// Escape or the phone's back gesture: from a game back to the start screen;
// on the start screen it leaves the application.
void goBack(engine::Engine& eng);

}  // namespace Ormund

/*
 * Keeps the frame's clock values and the quit flags in file-level variables that the static
 * methods write and read.
 */
#include "engine/core/time.h"

#include "engine/platform/quit_signals.h"

namespace engine {

namespace {
float delta = 0.0f;
float frameDelta = 0.0f;
double now = 0.0;
std::uint64_t frames = 0;
bool quitting = false;
bool quitAsked = false;
}  // namespace

float Time::deltaTime() { return delta; }
float Time::frameDeltaTime() { return frameDelta; }
void Time::setFrame(float d) { frameDelta = d; }
double Time::time() { return now; }
std::uint64_t Time::frameCount() { return frames; }
void Time::set(float d, double t, std::uint64_t f) {
  delta = d;
  now = t;
  frames = f;
}

void Application::quit() { quitAsked = true; }
// A quit asked for in code and one signalled by the platform count alike; neither makes
// isQuitting() true, which waits for markQuitting().
bool Application::quitRequested() { return quitAsked || quitSignal() != 0; }
bool Application::isQuitting() { return quitting; }
void Application::markQuitting() { quitting = true; }
void Application::reset() {
  quitting = false;
  quitAsked = false;
}

}  // namespace engine

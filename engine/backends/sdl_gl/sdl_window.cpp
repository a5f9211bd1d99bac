/*
 * Opens the game's window with its OpenGL context and turns SDL's events into the input of one
 * frame. create() makes both handles, and the SdlWindow built from them owns them until its
 * destructor. Each poll() drains the event queue through handle(), which writes keys, focus and
 * quitting straight into RawInput and passes mouse and fingers to the pointer tracker, in drawable
 * pixels counted from the bottom left. The same events keep the flags behind shown() and the time
 * behind lastInput().
 */
#include "engine/backends/sdl_gl/sdl_window.h"

#include <algorithm>

#include <SDL2/SDL.h>

#include "engine/backends/sdl_gl/launch_clock.h"
#include "engine/backends/sdl_gl/sdl_gl_platform.h"
#include "engine/platform/log.h"

namespace engine {

namespace {

// The display's refresh rate, or 60 when it cannot be read.
double refreshRate(SDL_Window* window) {
  SDL_DisplayMode mode{};
  // SDL gives a rate of 0 when it is unspecified, so success alone is not enough and the display's
  // current mode is asked next.
  if (SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
  // The index is negative when SDL cannot tell the window's display; the first display then stands
  // in.
  if (SDL_GetCurrentDisplayMode(std::max(SDL_GetWindowDisplayIndex(window), 0), &mode) == 0 && mode.refresh_rate > 0)
    return mode.refresh_rate;
  return 60.0;
}

// Buttons beyond the three known ones give -1, which handle() passes on to the tracker as it is.
int buttonIndex(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::create(const SdlGlOptions& options, std::string& error) {
  // These attributes are read when the window and context are made, so they must all be set before
  // then.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#ifndef NDEBUG
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_DEBUG_FLAG);  // so the driver reports what went wrong
#endif
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // Sets the sample attributes anew on each try, since they would otherwise keep the values of the
  // failed one.
  const auto open = [&](int samples) {
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            std::max(options.width, 1), std::max(options.height, 1), flags);
  };
  const int samples = options.msaaSamples.value_or(0);
  SDL_Window* window = open(samples);
  // A display without multisampled visuals still gets a window, only with hard edges.
  if (!window && samples > 0) window = open(0);
  if (!window) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    error = std::string("cannot create an OpenGL 3.3 context: ") + SDL_GetError();
    SDL_DestroyWindow(window);
    return nullptr;
  }
  // Applies to the current context, so it has to follow SDL_GL_CreateContext, which makes the new
  // one current.
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  // Vertical sync is not honoured everywhere (software GL, some compositors), so the window paces itself.
  const double fps = options.fps < 0 ? refreshRate(window) : options.fps;
  // With fps at -1 a 144 Hz display is paced at 144; 30 stays 30, and 0 reaches the pacer as 0.
  return std::unique_ptr<SdlWindow>(new SdlWindow(window, context, fps));
}

SdlWindow::SdlWindow(SDL_Window* window, SDL_GLContext context, double fps)
    : window_(window), context_(context), pacer_(fps) {
  // Enter, leave and hide events tell only of changes, so the state at the start is read from SDL.
  pointer_.setInside(SDL_GetMouseFocus() == window_);
  hidden_ = (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
}

SdlWindow::~SdlWindow() {
  // The context goes first, while the window it was made for still exists.
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
}

glm::ivec2 SdlWindow::size() const {
  glm::ivec2 pixels(0);
  SDL_GL_GetDrawableSize(window_, &pixels.x, &pixels.y);
  return pixels;
}

void SdlWindow::present() {
  SDL_GL_SwapWindow(window_);
  // Only the first swap is timed, and only when the variable is set, whatever its value.
  if (!presented_ && SDL_getenv("ORMUND_TIME_FIRST_FRAME")) {
    Log::info("first frame presented " + std::to_string(secondsSinceLaunch()) + " s after launch, " +
              std::to_string(cpuSecondsSoFar()) + " s of CPU");
  }
  presented_ = true;
}

void SdlWindow::toggleFullscreen() {
  // The desktop flag contains the plain fullscreen bit, so either kind of fullscreen counts as
  // full here.
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

double SdlWindow::now() const { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }

// For a 1280x720 window with a 2560x1440 drawable the scale is 2, so the point (100, 50) becomes
// (200, 1440 - 100) = (200, 1340).
glm::vec2 SdlWindow::fromWindowPoints(int x, int y) const {
  // Mouse events come in window points, top left; a high-DPI drawable has more pixels.
  glm::ivec2 points(1);
  SDL_GetWindowSize(window_, &points.x, &points.y);
  const glm::vec2 pixels = size();
  // The lower bound of 1 keeps a window without width or height from dividing by zero.
  const glm::vec2 scale = pixels / glm::max(glm::vec2(points), glm::vec2(1.0f));
  return {float(x) * scale.x, pixels.y - float(y) * scale.y};
}

// Finger positions run from 0 to 1 from the top left: (0.25, 0.25) on a 2560x1440 drawable becomes
// (640, 1080).
glm::vec2 SdlWindow::fromNormalised(float x, float y) const {
  const glm::vec2 pixels = size();
  return {x * pixels.x, (1.0f - y) * pixels.y};
}

void SdlWindow::handle(const SDL_Event& event, RawInput& input) {
  // Relies on the numeric order of SDL's event types: the first range takes in keyboard, mouse and
  // joystick events, the second the three finger events. Repeats of a held key count as input
  // here, though the switch below drops them.
  if ((event.type >= SDL_KEYDOWN && event.type < SDL_CONTROLLERAXISMOTION) ||
      (event.type >= SDL_FINGERDOWN && event.type <= SDL_FINGERMOTION))
    lastInput_ = now();
  switch (event.type) {
    case SDL_QUIT:
      input.quitRequested = true;
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_ENTER: pointer_.setInside(true); break;
        case SDL_WINDOWEVENT_LEAVE: pointer_.setInside(false); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: input.focusLost = true; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: input.focusGained = true; break;
        // Minimising both loses focus and hides the window, and restoring undoes both; plain
        // hiding and showing leave focus alone.
        case SDL_WINDOWEVENT_MINIMIZED:
          input.focusLost = true;
          hidden_ = true;
          break;
        case SDL_WINDOWEVENT_RESTORED:
          input.focusGained = true;
          hidden_ = false;
          break;
        case SDL_WINDOWEVENT_HIDDEN: hidden_ = true; break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED: hidden_ = false; break;
        default: break;
      }
      break;
    // Counts as background from the first notice, so shown() is already false while the switch is
    // under way. On the way back the flag clears at the first notice, but focus is reported only
    // with the second.
    case SDL_APP_WILLENTERBACKGROUND:
      input.focusLost = true;
      background_ = true;
      break;
    case SDL_APP_DIDENTERBACKGROUND:
      background_ = true;
      break;
    case SDL_APP_WILLENTERFOREGROUND:
      background_ = false;
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      input.focusGained = true;
      background_ = false;
      break;
    case SDL_KEYDOWN:
      // A held key sends repeated key-down events; skipping them makes one press of F11 or Escape
      // count once.
      if (event.key.repeat) break;
      if (event.key.keysym.sym == SDLK_F11) input.keysPressed.push_back(Key::F11);
      if (event.key.keysym.sym == SDLK_ESCAPE) input.keysPressed.push_back(Key::Escape);
      if (event.key.keysym.sym == SDLK_AC_BACK) input.keysPressed.push_back(Key::Back);
      break;
    // Fingers also arrive as mouse events from SDL_TOUCH_MOUSEID; the finger events serve.
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      pointer_.mouseMoved(fromWindowPoints(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID) break;
      pointer_.mouseButton(buttonIndex(event.button.button), event.type == SDL_MOUSEBUTTONDOWN,
                           fromWindowPoints(event.button.x, event.button.y), input);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const PointerTracker::Finger kind = event.type == SDL_FINGERDOWN ? PointerTracker::Finger::Down
                                          : event.type == SDL_FINGERUP ? PointerTracker::Finger::Up
                                                                       : PointerTracker::Finger::Move;
      pointer_.finger(event.tfinger.fingerId, kind, fromNormalised(event.tfinger.x, event.tfinger.y), input);
      break;
    }
    default:
      break;
  }
}

// The tracker's beginFrame and endFrame must enclose the whole drain, since handle() feeds it in
// between with the same `input`.
void SdlWindow::poll(RawInput& input) {
  pointer_.beginFrame(input);
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle(event, input);
  pointer_.endFrame(input);
}

}  // namespace engine

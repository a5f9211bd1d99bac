#include "engine/backends/sdl_gl/sdl_gl_platform.h"

#include <dlfcn.h>

#include <cstdlib>
#include <future>

#include <SDL2/SDL.h>

#include "engine/backends/gl/gl_loader.h"
#include "engine/backends/gl/gl_renderer.h"
#include "engine/backends/sdl_gl/font_finder.h"
#include "engine/backends/sdl_gl/mapped_font.h"
#include "engine/backends/sdl_gl/sdl_audio_device.h"
#include "engine/backends/sdl_gl/sdl_window.h"
#include "engine/platform/log.h"
#include "engine/render/redraw_limiter.h"

namespace engine {

namespace {

std::function<int()> displayLost;

// The display library calls this when its connection breaks, and ends the
// process itself (skipping every save) if it returns.
int onDisplayLost(void*) {
  Log::error("the display was lost; the game ends");
  std::_Exit(displayLost ? displayLost() : 1);
}

// The X library is reached by name: its header belongs to no layer here.
void watchForLostDisplay(std::function<int()> lost) {
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver != "x11") return;
  void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (!x11) return;
  using Handler = int (*)(void*);
  if (auto setHandler = reinterpret_cast<Handler (*)(Handler)>(dlsym(x11, "XSetIOErrorHandler"))) {
    displayLost = std::move(lost);
    setHandler(onDisplayLost);
  }
}

}  // namespace

SdlGlPlatform::~SdlGlPlatform() {
  audio_.reset();
  limiter_.reset();
  renderer_.reset();  // GL objects go while their context is still alive
  window_.reset();
  if (sdlStarted_) SDL_Quit();
}

Window& SdlGlPlatform::window() { return *window_; }
Renderer& SdlGlPlatform::renderer() {
  // With a limiter present, callers must draw through it, as it wraps the real renderer.
  if (limiter_) return *limiter_;
  return *renderer_;
}
AudioDevice& SdlGlPlatform::audio() { return *audio_; }

std::unique_ptr<SdlGlPlatform> createSdlGlPlatform(const SdlGlOptions& options, std::string& error) {
  std::unique_ptr<SdlGlPlatform> platform(new SdlGlPlatform());

  // Mouse and touch are told apart here, not by SDL's own mirroring.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("cannot open a window (") + SDL_GetError() + "); run with --headless to play without a display";
    return nullptr;
  }
  platform->sdlStarted_ = true;
  // Fontconfig reads its whole cache; that overlaps with opening the window.
  std::string fontError;
  std::future<std::unique_ptr<StbFonts>> fonts = std::async(std::launch::async, [&fontError] {
    std::optional<FoundFont> found = findCjkFont(fontError);
    return found ? openMappedFont(found->path, found->index, fontError) : nullptr;
  });
  if (options.displayOpened) options.displayOpened();
  // Without a display SDL falls back to drawing off screen, which nobody would
  // see; that is only wanted when asked for by name.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
    error = "no display found; run with --headless to play without a display";
    return nullptr;
  }
  watchForLostDisplay(options.displayLost);

  platform->window_ = SdlWindow::create(options, error);
  if (!platform->window_) {
    error += "; run with --headless to play without a display";
    return nullptr;
  }
  if (!gl::loadFunctions(SDL_GL_GetProcAddress, error)) return nullptr;
  std::unique_ptr<StbFonts> font = fonts.get();
  if (!font) {
    error = fontError;
    return nullptr;
  }
  platform->renderer_ = GlRenderer::create(*platform->window_, std::move(font), options.msaaSamples, error);
  if (!platform->renderer_) return nullptr;
  if (options.fps != 0) {
    SdlWindow* window = platform->window_.get();
    platform->limiter_ = std::make_unique<RedrawLimiter>(
        *platform->renderer_, [window] { return window->now(); }, [window] { return window->lastInput(); });
  }
  platform->audio_ = SdlAudioDevice::open(options.audio);
  return platform;
}

}  // namespace engine

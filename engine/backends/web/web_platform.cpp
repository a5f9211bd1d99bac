/*
 * Builds the browser platform in order of dependence: the window with its GL context, the GL
 * functions, the font, the renderer, the redraw limiter around it, and the audio. Any step but the
 * last can fail and return null, and the parts already made are then torn down by the destructor.
 */
#include "engine/backends/web/web_platform.h"

#include "engine/backends/gl/gl_loader.h"
#include "engine/backends/gl/gl_renderer.h"
#include "engine/backends/gl/stb_fonts.h"
#include "engine/render/redraw_limiter.h"

namespace engine {

// The limiter refers to the renderer and holds a raw pointer to the window, so it goes before
// both.
WebPlatform::~WebPlatform() {
  audio_.reset();
  limiter_.reset();
  renderer_.reset();  // GL objects go while their context is still alive
  window_.reset();
}

Renderer& WebPlatform::renderer() { return *limiter_; }
bool WebPlatform::settled() const { return limiter_->settled(); }

std::unique_ptr<WebPlatform> createWebPlatform(const std::string& fontPath, std::string& error) {
  std::unique_ptr<WebPlatform> platform(new WebPlatform());
  platform->window_ = WebWindow::create(error);
  if (!platform->window_) return nullptr;
  if (!gl::loadFunctions(emscripten_webgl_get_proc_address, error)) return nullptr;
  std::unique_ptr<StbFonts> fonts = StbFonts::load(fontPath, error);
  if (!fonts) return nullptr;
  platform->renderer_ = GlRenderer::create(*platform->window_, std::move(fonts), std::nullopt, error);
  if (!platform->renderer_) return nullptr;
  WebWindow* window = platform->window_.get();
  platform->limiter_ = std::make_unique<RedrawLimiter>(
      *platform->renderer_, [window] { return window->now(); }, [window] { return window->lastInput(); });
  platform->audio_ = WebAudio::open();
  return platform;
}

}  // namespace engine

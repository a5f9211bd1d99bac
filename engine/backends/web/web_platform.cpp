#include "engine/backends/web/web_platform.h"

#include "engine/backends/gl/gl_loader.h"
#include "engine/backends/gl/gl_renderer.h"
#include "engine/backends/gl/stb_fonts.h"

namespace engine {

WebPlatform::~WebPlatform() {
  audio_.reset();
  renderer_.reset();  // GL objects go while their context is still alive
  window_.reset();
}

Renderer& WebPlatform::renderer() { return *renderer_; }

std::unique_ptr<WebPlatform> createWebPlatform(const std::string& fontPath, std::string& error) {
  std::unique_ptr<WebPlatform> platform(new WebPlatform());
  platform->window_ = WebWindow::create(error);
  if (!platform->window_) return nullptr;
  if (!gl::loadFunctions(emscripten_webgl_get_proc_address, error)) return nullptr;
  std::unique_ptr<StbFonts> fonts = StbFonts::load(fontPath, error);
  if (!fonts) return nullptr;
  platform->renderer_ = GlRenderer::create(*platform->window_, std::move(fonts), std::nullopt, error);
  if (!platform->renderer_) return nullptr;
  platform->audio_ = WebAudio::open();
  return platform;
}

}  // namespace engine

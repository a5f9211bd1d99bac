#pragma once
// The browser platform: the page's canvas drawn with the shared GL renderer
// through WebGL 2, text from the bundle's font, sound through Web Audio.
// Frames that would look like the one shown are not drawn, as in a window.
#include <memory>
#include <string>

#include "engine/backends/web/web_audio.h"
#include "engine/backends/web/web_window.h"

namespace engine {

class GlRenderer;
class RedrawLimiter;

class WebPlatform {
 public:
  ~WebPlatform();
  WebPlatform(const WebPlatform&) = delete;
  WebPlatform& operator=(const WebPlatform&) = delete;

  WebWindow& window() { return *window_; }
  Renderer& renderer();
  WebAudio& audio() { return *audio_; }
  // Nothing came or went on screen and no input for a while (see RedrawLimiter).
  bool settled() const;

 private:
  friend std::unique_ptr<WebPlatform> createWebPlatform(const std::string&, std::string&);
  WebPlatform() = default;

  std::unique_ptr<WebWindow> window_;
  std::unique_ptr<GlRenderer> renderer_;
  std::unique_ptr<RedrawLimiter> limiter_;
  std::unique_ptr<WebAudio> audio_;
};

// Null with one clear `error` when the browser has no WebGL 2 or the font in
// `fontPath` is unusable.
std::unique_ptr<WebPlatform> createWebPlatform(const std::string& fontPath, std::string& error);

}  // namespace engine

#pragma once
// The desktop platform: an SDL window with an OpenGL renderer, text in a
// Chinese font of the system, and sound through SDL's audio device.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/backends.h"

namespace engine {

struct SdlGlOptions {
  std::string title = "ormund";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool vsync = true;
  // Frames a second at most: below 0 the display's refresh rate (60 when it
  // cannot be read); 0 no cap, and every frame drawn even when nothing moved.
  int fps = -1;
  bool audio = true;   // false opens no device: silent, as without one
  // Samples a pixel. Unset: what the renderer's quality level takes (the
  // window's own frames are then not multisampled).
  std::optional<int> msaaSamples;
  // Called once the display is open, before the window is. Threads started
  // earlier slow the opening (by some 5 ms), so work ahead starts here.
  std::function<void()> displayOpened;
  // Called when the display goes away under the program (the X server ended):
  // nothing can be drawn or read any more, so the program ends straight after
  // with the status this returns, once it has saved what it must.
  std::function<int()> displayLost;
};

class SdlWindow;
class RedrawLimiter;
class GlRenderer;
class SdlAudioDevice;

class SdlGlPlatform {
 public:
  ~SdlGlPlatform();
  SdlGlPlatform(const SdlGlPlatform&) = delete;
  SdlGlPlatform& operator=(const SdlGlPlatform&) = delete;

  Window& window();
  Renderer& renderer();
  AudioDevice& audio();

 private:
  friend std::unique_ptr<SdlGlPlatform> createSdlGlPlatform(const SdlGlOptions&, std::string&);
  SdlGlPlatform() = default;

  // Declared in the order they are made; destroyed in reverse.
  bool sdlStarted_ = false;
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<GlRenderer> renderer_;
  std::unique_ptr<RedrawLimiter> limiter_;  // none when every frame is drawn (no frame cap)
  std::unique_ptr<SdlAudioDevice> audio_;
};

// Null with one clear `error` when there is no display, no OpenGL 3.3, or no
// Chinese font. A missing audio device is only a warning: the game runs silent.
std::unique_ptr<SdlGlPlatform> createSdlGlPlatform(const SdlGlOptions& options, std::string& error);

}  // namespace engine

#pragma once
// An SDL window with an OpenGL context; mouse and fingers make one pointer
// (see PointerTracker).
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/gl/gl_context.h"
#include "engine/input/pointer_tracker.h"
#include "engine/platform/backends.h"
#include "engine/platform/frame_pacer.h"

struct SDL_Window;
typedef void* SDL_GLContext;
typedef union SDL_Event SDL_Event;

namespace engine {

struct SdlGlOptions;

class SdlWindow final : public Window, public GlContext {
 public:
  // Null with `error` set when no window or no GL 3.3 context can be made.
  static std::unique_ptr<SdlWindow> create(const SdlGlOptions& options, std::string& error);
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  void poll(RawInput& input) override;
  glm::ivec2 size() const override;
  void toggleFullscreen() override;
  double now() const override;
  glm::ivec2 drawableSize() const override { return size(); }
  void present() override;
  // When the player last pressed, moved or touched anything, on the clock of now().
  double lastInput() const { return lastInput_; }
  void waitForFrame() override { pacer_.wait(); }
  bool shown() const override { return !hidden_ && !background_; }

 private:
  SdlWindow(SDL_Window* window, SDL_GLContext context, double fps);
  void handle(const SDL_Event& event, RawInput& input);
  glm::vec2 fromWindowPoints(int x, int y) const;
  glm::vec2 fromNormalised(float x, float y) const;

  SDL_Window* window_;
  SDL_GLContext context_;
  PointerTracker pointer_;
  bool presented_ = false;
  FramePacer pacer_;
  double lastInput_ = 0.0;
  bool hidden_ = false;      // hidden or minimised
  bool background_ = false;  // a phone sent the game to the background
};

}  // namespace engine

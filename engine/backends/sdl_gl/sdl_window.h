#pragma once
// An SDL window with an OpenGL context. Reports mouse and touch so that the
// left button and the first finger are one pointer: the held left button is
// also touch 0, and a finger also moves the pointer and presses button 0.
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/gl/gl_context.h"
#include "engine/platform/backends.h"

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

 private:
  struct Touch {
    long long finger;  // SDL finger id; -1 for the mouse
    int id;
    glm::vec2 position;
    bool began = false;
    bool moved = false;
    bool ended = false;
  };

  SdlWindow(SDL_Window* window, SDL_GLContext context);
  void handle(const SDL_Event& event, RawInput& input);
  glm::vec2 fromWindowPoints(int x, int y) const;
  glm::vec2 fromNormalised(float x, float y) const;
  Touch* findTouch(long long finger);
  void beginTouch(long long finger, glm::vec2 position);
  void press(int button, RawInput& input);
  void release(int button, RawInput& input);

  SDL_Window* window_;
  SDL_GLContext context_;
  std::vector<Touch> touches_;
  glm::vec2 pointer_{0.0f};
  bool pointerInside_ = false;
  bool held_[3] = {false, false, false};
  bool presented_ = false;
};

}  // namespace engine

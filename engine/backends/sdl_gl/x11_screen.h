#pragma once
// Puts finished frames into an SDL window on an X display, through
// shared-memory images on a connection and a thread of its own, so the
// thread that draws never waits for the copy.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/backends/gl/gl_context.h"

struct SDL_Window;

namespace engine {

class X11Screen final : public PixelScreen {
 public:
  // Null unless `window` is on a local X display that has shared-memory
  // images of 32-bit pixels, blue in the low byte.
  static std::unique_ptr<X11Screen> create(SDL_Window* window);
  ~X11Screen() override;
  X11Screen(const X11Screen&) = delete;
  X11Screen& operator=(const X11Screen&) = delete;

  void show(const FramePixels& frame) override;
  void finish() override;

 private:
  struct Connection;
  explicit X11Screen(std::unique_ptr<Connection> connection);
  void run();

  std::unique_ptr<Connection> connection_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<FramePixels> frame_;  // being shown
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace engine

#pragma once
// The page's canvas with a WebGL 2 context, and the page's touch, mouse and
// key events through the toolchain's HTML5 API. Fingers and the mouse make
// one pointer (see PointerTracker); the page's own scrolling, zooming and
// long-press menu never see them. The page being hidden, closed or left for
// another window loses the player, as a desktop window's focus does.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <emscripten/html5.h>

#include "engine/backends/gl/gl_context.h"
#include "engine/input/pointer_tracker.h"
#include "engine/platform/backends.h"

// The page calls this on pagehide and pageshow, which the HTML5 API does not report.
extern "C" void web_window_page_shown(int shown);

namespace engine {

class WebWindow final : public Window, public GlContext {
 public:
  // Null with `error` set when the browser has no WebGL 2.
  static std::unique_ptr<WebWindow> create(std::string& error);
  ~WebWindow() override;
  WebWindow(const WebWindow&) = delete;
  WebWindow& operator=(const WebWindow&) = delete;

  void poll(RawInput& input) override;
  glm::ivec2 size() const override;
  void toggleFullscreen() override;
  double now() const override;
  glm::ivec2 drawableSize() const override { return size(); }
  void present() override;
  std::string rendererName() const override;
  // The page sizes the canvas for it: the full pixel ratio only at high.
  void qualityChanged(Quality quality) override;

  bool shown() const override { return !hidden_; }
  // When the player last pressed, moved or touched anything, on the clock of now().
  double lastInput() const { return lastInput_; }

  // The phone's back gesture, reported by the page.
  void back() { keys_.push_back(Key::Back); }
  // Called as the page is hidden, closed or loses focus, before any frame: a
  // hidden page runs no more frames, and may be frozen or closed next.
  std::function<void()> onAway;
  // Called on every touch, mouse event and key, before any frame.
  std::function<void()> onInput;

 private:
  // Events arrive between frames and are replayed in order by poll().
  struct Event {
    enum class Kind { Finger, MouseMove, MouseButton, Leave, Enter } kind;
    long long id = 0;  // finger id or mouse button
    PointerTracker::Finger finger = PointerTracker::Finger::Move;
    bool down = false;
    glm::vec2 position{0.0f};
  };

  explicit WebWindow(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context) : context_(context) {}
  void listen();
  // Canvas CSS pixels from the top left to drawable pixels from the bottom left.
  glm::vec2 toPixels(double x, double y) const;
  static EM_BOOL onTouch(int type, const EmscriptenTouchEvent* event, void* self);
  static EM_BOOL onMouse(int type, const EmscriptenMouseEvent* event, void* self);
  static EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* event, void* self);
  static EM_BOOL onVisibility(int type, const EmscriptenVisibilityChangeEvent* event, void* self);
  static EM_BOOL onFocus(int type, const EmscriptenFocusEvent* event, void* self);
  void input();
  // The player is here while the page is shown and has the focus.
  void lifecycle(bool hidden, bool focused);
  friend void ::web_window_page_shown(int shown);

  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_;
  PointerTracker pointer_;
  std::vector<Event> events_;
  std::vector<Key> keys_;
  bool presented_ = false;
  double lastInput_ = 0.0;
  bool hidden_ = false;
  bool focused_ = true;
  bool focusLost_ = false, focusGained_ = false;  // for the next poll
};

}  // namespace engine

/*
 * Ties the page's canvas to the engine: create() makes the WebGL context and registers the
 * listeners, whose callbacks run between frames. Pointer events are queued with positions already
 * in drawable pixels, and poll() replays them in order into the pointer tracker and hands over the
 * keys and focus changes. Page visibility and focus meet in lifecycle(), which tells the game at
 * once when the player leaves. The listeners hold a raw pointer to the window, so the destructor
 * removes them before the context goes.
 */
#include "engine/backends/web/web_window.h"

#include <cstring>

#include <emscripten.h>

namespace engine {

namespace {

constexpr const char* kCanvas = "#canvas";

// The window that the page's pagehide and pageshow reach, as they carry no pointer of their own;
// null when there is none.
WebWindow* listening = nullptr;

}  // namespace

std::unique_ptr<WebWindow> WebWindow::create(std::string& error) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_TRUE;
  attributes.antialias = EM_FALSE;  // software WebGL would crawl
  attributes.premultipliedAlpha = EM_FALSE;
  // The renderer needs no extension; enabling them all costs a round trip to the GPU process each.
  attributes.enableExtensionsByDefault = EM_FALSE;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
  // Emscripten reports failure as zero or a negative handle.
  if (context <= 0) {
    error = "this browser has no WebGL 2";
    return nullptr;
  }
  emscripten_webgl_make_context_current(context);
  std::unique_ptr<WebWindow> window(new WebWindow(context));
  // A coarse main pointer means a touch screen, so the tracker starts out that way before any
  // event has come.
  window->pointer_.startWithTouch(EM_ASM_INT({ return matchMedia('(pointer: coarse)').matches ? 1 : 0; }) != 0);
  window->listen();
  return window;
}

WebWindow::~WebWindow() {
  // Only if it is still this one: a window made later may have taken the place.
  if (listening == this) listening = nullptr;
  emscripten_html5_remove_all_event_listeners();
  emscripten_webgl_destroy_context(context_);
}

void WebWindow::listen() {
  emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, onTouch);
  emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, onTouch);
  emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, onTouch);
  emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, onTouch);
  emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, onMouse);
  // Releases and moves are heard on the whole window, so a drag that leaves the canvas still gets
  // its end.
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onMouse);
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onMouse);
  emscripten_set_mouseenter_callback(kCanvas, this, EM_TRUE, onMouse);
  emscripten_set_mouseleave_callback(kCanvas, this, EM_TRUE, onMouse);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
  emscripten_set_visibilitychange_callback(this, EM_FALSE, onVisibility);
  // Not captured: the page's own elements taking the focus are not the window losing it.
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, onFocus);
  emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, onFocus);
  listening = this;
  // Added once per page and kept there: a second window finds the handler in place, and the
  // handler reaches whichever window is listening.
  EM_ASM({
    if (Module.ormundPageShown) return;
    Module.ormundPageShown = (event) => Module._web_window_page_shown(event.type == 'pageshow' ? 1 : 0);
    window.addEventListener('pagehide', Module.ormundPageShown);
    window.addEventListener('pageshow', Module.ormundPageShown);
  });
  // Visibility events tell only of changes, so the starting state is read here. It is set
  // directly, without lifecycle(), so a page opened in the background reports no loss.
  hidden_ = EM_ASM_INT({ return document.hidden ? 1 : 0; }) != 0;
}

EM_BOOL WebWindow::onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
  auto& window = *static_cast<WebWindow*>(self);
  window.lifecycle(event->hidden != 0, window.focused_);
  return EM_FALSE;
}

EM_BOOL WebWindow::onFocus(int type, const EmscriptenFocusEvent*, void* self) {
  auto& window = *static_cast<WebWindow*>(self);
  window.lifecycle(window.hidden_, type == EMSCRIPTEN_EVENT_FOCUS);
  return EM_FALSE;
}

// Runs before the event is queued, so onInput learns that something came but would not yet find it
// in poll().
void WebWindow::input() {
  lastInput_ = now();
  if (onInput) onInput();
}

// Only the combined state counts: a page that is blurred and then hidden loses the player once,
// and showing it again without focus does not bring the player back. Both flags are stored before
// onAway runs, so shown() is already right inside it.
void WebWindow::lifecycle(bool hidden, bool focused) {
  const bool had = !hidden_ && focused_;
  const bool has = !hidden && focused;
  hidden_ = hidden;
  focused_ = focused;
  if (had == has) return;
  if (has) {
    focusGained_ = true;
  } else {
    focusLost_ = true;
    if (onAway) onAway();
  }
}

glm::ivec2 WebWindow::size() const {
  int width = 0, height = 0;
  emscripten_get_canvas_element_size(kCanvas, &width, &height);
  return {width, height};
}

// For a 1600x1200 canvas shown at 800x600, the point (100, 50) scales by 2 to (200, 100) and flips
// to (200, 1100). The lower limit of 1 avoids dividing by zero while the canvas has no layout
// size.
glm::vec2 WebWindow::toPixels(double x, double y) const {
  double cssWidth = 1.0, cssHeight = 1.0;
  emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
  const glm::vec2 pixels = size();
  const glm::vec2 scale = pixels / glm::max(glm::vec2(float(cssWidth), float(cssHeight)), glm::vec2(1.0f));
  return {float(x) * scale.x, pixels.y - float(y) * scale.y};
}

EM_BOOL WebWindow::onTouch(int type, const EmscriptenTouchEvent* event, void* self) {
  auto& window = *static_cast<WebWindow*>(self);
  window.input();
  // A cancelled touch counts as a lifted finger, so none stays down.
  const PointerTracker::Finger kind = type == EMSCRIPTEN_EVENT_TOUCHSTART ? PointerTracker::Finger::Down
                                      : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? PointerTracker::Finger::Move
                                                                           : PointerTracker::Finger::Up;
  for (int i = 0; i < event->numTouches; ++i) {
    const EmscriptenTouchPoint& touch = event->touches[i];
    // The list also holds fingers that did not cause this event; taking them would lift a resting
    // finger when another one goes up.
    if (!touch.isChanged) continue;
    Event e{Event::Kind::Finger};
    e.id = touch.identifier;
    e.finger = kind;
    e.position = window.toPixels(touch.targetX, touch.targetY);
    window.events_.push_back(e);
  }
  return EM_TRUE;  // no emulated mouse events, no scrolling or zooming
}

EM_BOOL WebWindow::onMouse(int type, const EmscriptenMouseEvent* event, void* self) {
  auto& window = *static_cast<WebWindow*>(self);
  window.input();
  Event e{Event::Kind::MouseMove};
  // Moves and releases are heard on the whole window, so they are placed from the canvas's own corner.
  const double left = EM_ASM_DOUBLE({ return Module.canvas.getBoundingClientRect().left; });
  const double top = EM_ASM_DOUBLE({ return Module.canvas.getBoundingClientRect().top; });
  e.position = window.toPixels(double(event->clientX) - left, double(event->clientY) - top);
  switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
    case EMSCRIPTEN_EVENT_MOUSEUP:
      // Left becomes 0, right 1, and middle or any further button 2.
      e.kind = Event::Kind::MouseButton;
      // The page numbers buttons left, middle, right.
      e.id = event->button == 0 ? 0 : event->button == 2 ? 1 : 2;
      e.down = type == EMSCRIPTEN_EVENT_MOUSEDOWN;
      break;
    case EMSCRIPTEN_EVENT_MOUSEENTER: e.kind = Event::Kind::Enter; break;
    case EMSCRIPTEN_EVENT_MOUSELEAVE: e.kind = Event::Kind::Leave; break;
    default: break;
  }
  window.events_.push_back(e);
  // Only the press on the canvas is consumed; moves and releases may belong to the page's own
  // elements.
  return type == EMSCRIPTEN_EVENT_MOUSEDOWN ? EM_TRUE : EM_FALSE;
}

EM_BOOL WebWindow::onKey(int, const EmscriptenKeyboardEvent* event, void* self) {
  auto& window = *static_cast<WebWindow*>(self);
  // A held key is neither a new press nor fresh input, so it does not put off settling.
  if (event->repeat) return EM_FALSE;
  window.input();
  if (std::strcmp(event->key, "Escape") == 0) {
    window.keys_.push_back(Key::Escape);
    return EM_TRUE;
  }
  if (std::strcmp(event->key, "F11") == 0) {
    window.keys_.push_back(Key::F11);
    return EM_TRUE;
  }
  return EM_FALSE;
}

void WebWindow::poll(RawInput& input) {
  // The events must be replayed between beginFrame() and endFrame(), in the order they came, so
  // that a tap that began and ended between two frames is still seen as both.
  pointer_.beginFrame(input);
  // The engine hears a loss before a return: a loss and a return between two
  // frames still pause the game, and only a return that lasted is told.
  input.focusLost = focusLost_;
  input.focusGained = focusGained_ && !hidden_ && focused_;
  focusLost_ = focusGained_ = false;
  for (const Event& e : events_) {
    switch (e.kind) {
      case Event::Kind::Finger: pointer_.finger(e.id, e.finger, e.position, input); break;
      case Event::Kind::MouseMove: pointer_.mouseMoved(e.position); break;
      case Event::Kind::MouseButton: pointer_.mouseButton(int(e.id), e.down, e.position, input); break;
      case Event::Kind::Enter: pointer_.setInside(true); break;
      case Event::Kind::Leave: pointer_.setInside(false); break;
    }
  }
  events_.clear();
  input.keysPressed = std::move(keys_);
  // A moved-from vector has no promised contents, so it is emptied before new keys are added.
  keys_.clear();
  pointer_.endFrame(input);
}

void WebWindow::toggleFullscreen() {
  EmscriptenFullscreenChangeEvent state;
  if (emscripten_get_fullscreen_status(&state) == EMSCRIPTEN_RESULT_SUCCESS && state.isFullscreen) {
    emscripten_exit_fullscreen();
    return;
  }
  // The whole page, so that its safe-area padding still applies.
  EM_ASM({ document.documentElement.requestFullscreen && document.documentElement.requestFullscreen(); });
}

double WebWindow::now() const { return emscripten_get_now() / 1000.0; }

// The name is cut to fit 256 bytes with its terminator, and stays empty when there is no current
// context.
std::string WebWindow::rendererName() const {
  // Browsers give a generic name for the GPU; their debug extension tells the real one.
  char name[256] = {};
  EM_ASM(
      {
        const gl = GL.currentContext && GL.currentContext.GLctx;
        const info = gl && gl.getExtension('WEBGL_debug_renderer_info');
        const found = gl ? String(gl.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : gl.RENDERER) || "") : "";
        stringToUTF8(found, $0, $1);
      },
      name, int(sizeof name));
  return name;
}

// The page's hook is optional; without it the canvas keeps its size.
void WebWindow::qualityChanged(Quality quality) {
  EM_ASM({ if (Module.onQuality) Module.onQuality(UTF8ToString($0)); }, qualityName(quality));
}

}  // namespace engine

// Keeps the focus as last heard and changes only the hidden half. A pagehide that follows a
// visibility change therefore reports no second loss.
extern "C" EMSCRIPTEN_KEEPALIVE void web_window_page_shown(int shown) {
  if (engine::listening) engine::listening->lifecycle(!shown, engine::listening->focused_);
}

namespace engine {

// Tells the page once, at the first frame, with the time since the page began loading.
void WebWindow::present() {
  // The browser shows the frame when the animation callback returns.
  if (!presented_) EM_ASM({ if (Module.onFirstFrame) Module.onFirstFrame(performance.now()); });
  presented_ = true;
}

}  // namespace engine

#include "engine/backends/sdl_gl/x11_screen.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstdint>

#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

namespace engine {

namespace {

bool attachFailed = false;
int noteAttachFailure(Display*, XErrorEvent*) {
  attachFailed = true;
  return 0;
}

}  // namespace

// One shared-memory image at a time, made again when the frame's size changes.
struct X11Screen::Connection {
  Display* display = nullptr;
  ::Window window = 0;
  Visual* visual = nullptr;
  int depth = 0;
  GC gc = nullptr;
  XShmSegmentInfo segment{};
  XImage* image = nullptr;

  ~Connection() {
    dropImage();
    if (gc) XFreeGC(display, gc);
    if (display) XCloseDisplay(display);
  }

  void dropImage() {
    if (!image) return;
    XShmDetach(display, &segment);
    XSync(display, False);
    XDestroyImage(image);  // not the segment: that goes with shmdt
    shmdt(segment.shmaddr);
    image = nullptr;
  }

  // An image of `size` attached to the display, or false (and none) when the
  // display refuses it, as one on another machine does.
  bool makeImage(glm::ivec2 size) {
    dropImage();
    image = XShmCreateImage(display, visual, unsigned(depth), ZPixmap, nullptr, &segment, unsigned(size.x),
                            unsigned(size.y));
    if (!image) return false;
    if (image->bits_per_pixel != 32) return destroyImage();
    segment.shmid = shmget(IPC_PRIVATE, std::size_t(image->bytes_per_line) * std::size_t(size.y), IPC_CREAT | 0600);
    if (segment.shmid < 0) return destroyImage();
    segment.shmaddr = image->data = static_cast<char*>(shmat(segment.shmid, nullptr, 0));
    shmctl(segment.shmid, IPC_RMID, nullptr);  // freed when both sides let go, even after a crash
    if (segment.shmaddr == reinterpret_cast<char*>(-1)) return destroyImage();
    segment.readOnly = True;
    attachFailed = false;
    XErrorHandler previous = XSetErrorHandler(noteAttachFailure);
    XShmAttach(display, &segment);
    XSync(display, False);
    XSetErrorHandler(previous);
    if (attachFailed) {
      shmdt(segment.shmaddr);
      return destroyImage();
    }
    return true;
  }

  bool destroyImage() {
    image->data = nullptr;
    XDestroyImage(image);
    image = nullptr;
    return false;
  }

  void put(const FramePixels& frame) {
    if ((!image || image->width != frame.size.x || image->height != frame.size.y) && !makeImage(frame.size)) return;
    // The image is top row first with blue in the low byte; the frame the other way.
    const std::size_t width = std::size_t(frame.size.x);
    for (int y = 0; y < frame.size.y; ++y) {
      const auto* in = reinterpret_cast<const std::uint32_t*>(frame.data) + std::size_t(frame.size.y - 1 - y) * width;
      auto* out = reinterpret_cast<std::uint32_t*>(image->data + std::size_t(y) * std::size_t(image->bytes_per_line));
      for (std::size_t x = 0; x < width; ++x) {
        const std::uint32_t v = in[x];
        out[x] = (v & 0xff00ff00u) | (v & 0xffu) << 16 | (v >> 16 & 0xffu);
      }
    }
    XShmPutImage(display, window, gc, image, 0, 0, 0, 0, unsigned(frame.size.x), unsigned(frame.size.y), False);
    XSync(display, False);  // the server has copied it: the image may be written again
  }
};

std::unique_ptr<X11Screen> X11Screen::create(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  auto connection = std::make_unique<Connection>();
  connection->display = XOpenDisplay(XDisplayString(info.info.x11.display));
  if (!connection->display || !XShmQueryExtension(connection->display) ||
      ImageByteOrder(connection->display) != LSBFirst) {
    return nullptr;
  }
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(connection->display, info.info.x11.window, &attributes)) return nullptr;
  const Visual* visual = attributes.visual;
  if (visual->red_mask != 0xff0000 || visual->green_mask != 0xff00 || visual->blue_mask != 0xff) return nullptr;
  connection->window = info.info.x11.window;
  connection->visual = attributes.visual;
  connection->depth = attributes.depth;
  connection->gc = XCreateGC(connection->display, connection->window, 0, nullptr);
  if (!connection->makeImage({1, 1})) return nullptr;
  return std::unique_ptr<X11Screen>(new X11Screen(std::move(connection)));
}

X11Screen::X11Screen(std::unique_ptr<Connection> connection)
    : connection_(std::move(connection)), thread_([this] { run(); }) {}

X11Screen::~X11Screen() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void X11Screen::show(const FramePixels& frame) {
  finish();  // only this thread hands frames over, so none can slip in between
  {
    std::lock_guard lock(mutex_);
    frame_ = frame;
  }
  changed_.notify_all();
}

void X11Screen::finish() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return !frame_; });
}

void X11Screen::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [&] { return frame_ || stopping_; });
    if (!frame_) return;
    const FramePixels frame = *frame_;
    lock.unlock();
    connection_->put(frame);
    lock.lock();
    frame_.reset();
    changed_.notify_all();
  }
}

}  // namespace engine

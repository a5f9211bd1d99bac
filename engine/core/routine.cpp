/*
 * Recycles coroutine frames through per-thread free lists, one for each multiple of 64 bytes up to
 * 1024; larger frames use the global heap.
 */
#include "engine/core/routine.h"

#include <new>

namespace engine {

namespace {
constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 16;  // frames up to 1 KiB are pooled

struct FreeFrame {
  FreeFrame* next;
};
thread_local FreeFrame* freeFrames[kClasses] = {};

// Rounds up: 65 bytes gives class 2, a 128-byte block listed in freeFrames[1].
std::size_t sizeClass(std::size_t size) { return (size + kGranule - 1) / kGranule; }
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
  const std::size_t c = sizeClass(size);
  if (c == 0 || c > kClasses) return ::operator new(size);
  if (FreeFrame* frame = freeFrames[c - 1]) {
    freeFrames[c - 1] = frame->next;
    return frame;
  }
  return ::operator new(c * kGranule);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
  const std::size_t c = sizeClass(size);
  if (c == 0 || c > kClasses) {
    ::operator delete(frame);
    return;
  }
  // The link is stored inside the freed frame, so the list needs no memory of its own.
  freeFrames[c - 1] = new (frame) FreeFrame{freeFrames[c - 1]};
}

}  // namespace engine

/*
 * Draws frames into a ring of framebuffers whose colour lies in CPU-mapped memory, then hands the
 * finished pixels back in the order they were drawn. create() tries the whole path on a small size
 * first. After that a frame goes through begin(), the caller's draws and end(), which puts its
 * slot in pending_; takeOldest() waits on that slot's fence and returns its pixels. A slot must
 * have been taken before begin() comes round to it again.
 */
#include "engine/backends/gl/frame_readback.h"

#include <cstring>

namespace engine {

namespace {

// The largest 64-bit count, some 584 years, so a wait in practice ends when the fence signals.
constexpr GLuint64 kForever = ~GLuint64(0);  // nanoseconds

// The software driver this has been made for; its Vulkan device has the same name.
constexpr const char* kDriver = "llvmpipe";

// Compares the start of the name, since the renderer string goes on with details after it.
// GetString gives null when GL has no answer, which counts as another driver.
bool drawnBy(const char* driver) {
  const auto* renderer = reinterpret_cast<const char*>(gl::GetString(GL_RENDERER));
  return renderer && std::strncmp(renderer, driver, std::strlen(driver)) == 0;
}

// The flush bit matters: a fence still sitting unsent in the command queue would never signal.
void waitFor(GLsync fence) { gl::ClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, kForever); }

}  // namespace

// These pointers may be null, so they are tested before use; GetString comes before drawnBy(),
// which calls it.
bool FrameReadback::suitsDriver() {
  return gl::ClientWaitSync && gl::CreateMemoryObjectsEXT && gl::DeleteMemoryObjectsEXT && gl::DeleteSync &&
         gl::FenceSync && gl::GetString && gl::ImportMemoryFdEXT && gl::TexStorageMem2DEXT && drawnBy(kDriver);
}

std::unique_ptr<FrameReadback> FrameReadback::create() {
  if (!suitsDriver()) return nullptr;
  std::unique_ptr<ExportedMemory> exported = ExportedMemory::open(kDriver);
  if (!exported) return nullptr;
  std::unique_ptr<FrameReadback> readback(new FrameReadback(std::move(exported)));
  // On failure the destructor frees whatever makeTargets() got done.
  if (!readback->makeTargets({64, 64}) || !readback->laidOutAsExpected()) return nullptr;
  // Drops the trial targets and sets size_ back to zero, so the first real begin() makes its own.
  readback->release();
  return readback;
}

FrameReadback::FrameReadback(std::unique_ptr<ExportedMemory> exported) : exported_(std::move(exported)) {}

FrameReadback::~FrameReadback() { release(); }

void FrameReadback::release() {
  // All fences are waited for before the first deletion, as the targets share one depth buffer.
  for (const Target& target : targets_) {
    if (target.fence) waitFor(target.fence);  // nothing in flight may draw into what goes
  }
  for (Target& target : targets_) {
    if (target.fence) gl::DeleteSync(target.fence);
    // Names are tested one by one because makeTargets() may have stopped halfway.
    if (target.framebuffer) gl::DeleteFramebuffers(1, &target.framebuffer);
    if (target.texture) gl::DeleteTextures(1, &target.texture);
    if (target.memory) gl::DeleteMemoryObjectsEXT(1, &target.memory);
    exported_->release(target.block);
    target = {};
  }
  if (depth_) gl::DeleteRenderbuffers(1, &depth_);
  depth_ = 0;
  pending_.clear();
  next_ = 0;
  size_ = glm::ivec2(0);
}

bool FrameReadback::makeTargets(glm::ivec2 size) {
  size_ = size;
  // One depth buffer does for all targets: GL runs the frames in order and just the colour is read
  // back.
  gl::GenRenderbuffers(1, &depth_);
  gl::BindRenderbuffer(GL_RENDERBUFFER, depth_);
  gl::RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
  // Four bytes a pixel without padding: 64 by 64 takes 16384 bytes.
  const std::size_t bytes = std::size_t(size.x) * std::size_t(size.y) * 4;
  bool complete = true;
  for (Target& target : targets_) {
    target.block = exported_->allocate(bytes);
    // Leaves the targets half made; the caller has to release() them.
    if (!target.block.pixels) return false;
    gl::CreateMemoryObjectsEXT(1, &target.memory);
    gl::ImportMemoryFdEXT(target.memory, bytes, gl::kHandleTypeOpaqueFd, target.block.fd);
    gl::GenTextures(1, &target.texture);
    gl::BindTexture(GL_TEXTURE_2D, target.texture);
    gl::TexStorageMem2DEXT(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y, target.memory, 0);
    gl::GenFramebuffers(1, &target.framebuffer);
    gl::BindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
    gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    complete = complete && gl::CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }
  gl::BindTexture(GL_TEXTURE_2D, 0);
  gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
  return complete && gl::GetError() == GL_NO_ERROR;
}

// Rows of 4-byte pixels, red first, the bottom row first, with nothing
// between rows: what takeOldest promises. Checked with three cleared pixels.
bool FrameReadback::laidOutAsExpected() {
  const Target& target = targets_[0];
  gl::BindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  gl::Viewport(0, 0, size_.x, size_.y);
  gl::Enable(GL_SCISSOR_TEST);
  const struct {
    glm::ivec2 at;
    glm::vec4 color;
  } probes[] = {{{0, 0}, {1.0f, 0.0f, 0.0f, 1.0f}}, {{1, 0}, {0.0f, 1.0f, 0.0f, 1.0f}}, {{0, 1}, {0.0f, 0.0f, 1.0f, 1.0f}}};
  for (const auto& probe : probes) {
    gl::Scissor(probe.at.x, probe.at.y, 1, 1);
    gl::ClearColor(probe.color.r, probe.color.g, probe.color.b, probe.color.a);
    gl::Clear(GL_COLOR_BUFFER_BIT);
  }
  gl::Disable(GL_SCISSOR_TEST);
  gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
  GLsync fence = gl::FenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  waitFor(fence);
  gl::DeleteSync(fence);
  const std::uint8_t* pixels = target.block.pixels;
  const std::size_t row = std::size_t(size_.x) * 4;
  for (const auto& probe : probes) {
    // With rows of 64 * 4 = 256 bytes, the probes lie at bytes 0, 4 and 256.
    const std::uint8_t* p = pixels + std::size_t(probe.at.y) * row + std::size_t(probe.at.x) * 4;
    for (int c = 0; c < 4; ++c) {
      if (p[c] != std::uint8_t(probe.color[c] * 255.0f)) return false;
    }
  }
  return true;
}

bool FrameReadback::begin(glm::ivec2 size) {
  if (size != size_) {
    release();
    if (!makeTargets(size)) {
      // Also resets size_, so the next begin() tries again instead of taking the size as made.
      release();
      return false;
    }
  }
  gl::BindFramebuffer(GL_FRAMEBUFFER, targets_[next_].framebuffer);
  return true;
}

void FrameReadback::end() {
  Target& target = targets_[next_];
  target.fence = gl::FenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  // Starts the driver on this frame now rather than at the later wait.
  gl::Flush();
  pending_.push_back(next_);
  next_ = (next_ + 1) % kFramebuffers;
}

FramePixels FrameReadback::takeOldest() {
  Target& target = targets_[pending_.front()];
  pending_.pop_front();
  waitFor(target.fence);
  gl::DeleteSync(target.fence);
  // Cleared so that release() neither waits on nor deletes the fence again.
  target.fence = nullptr;
  return {target.block.pixels, size_};
}

}  // namespace engine

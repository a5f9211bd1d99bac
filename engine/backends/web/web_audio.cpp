/*
 * Mixes the voices into a small ring of stereo buffers on one OpenAL source: start() fills and
 * queues them all, then each pump() takes back the played ones, refills them and queues them
 * again. While no sound runs, pump() moves the mixer on by the clock instead. The page's
 * web_audio_start() finds the device through a file-wide pointer that open() sets and the
 * destructor clears.
 */
#include "engine/backends/web/web_audio.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <emscripten.h>

#include <algorithm>

#include "engine/platform/log.h"

namespace engine {

namespace {

WebAudio* opened = nullptr;

bool audioRunning() {
  return EM_ASM_INT({ return typeof AL != 'undefined' && AL.currentCtx && AL.currentCtx.audioCtx.state == 'running'; }) != 0;
}

}  // namespace

std::unique_ptr<WebAudio> WebAudio::open() {
  std::unique_ptr<WebAudio> audio(new WebAudio());
  opened = audio.get();
  return audio;
}

// The device is tried once; later calls only repeat the first outcome, so the warning is logged
// once too.
bool WebAudio::start() {
  if (tried_) return context_ != nullptr;
  tried_ = true;
  ALCdevice* device = alcOpenDevice(nullptr);
  ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
  if (!context) {
    if (device) alcCloseDevice(device);
    Log::warning("this browser plays no sound; the game runs silent");
    return false;
  }
  alcMakeContextCurrent(context);
  device_ = device;
  context_ = context;
  alGenSources(1, &source_);
  alGenBuffers(kBuffers, buffers_);
  // Four buffers of 1024 frames at 48000 a second hold about 85 ms, the longest gap between pumps
  // that stays audible.
  for (unsigned buffer : buffers_) fill(buffer);
  alSourceQueueBuffers(source_, kBuffers, buffers_);
  alSourcePlay(source_);
  return true;
}

WebAudio::~WebAudio() {
  if (opened == this) opened = nullptr;
  if (!context_) return;
  alSourceStop(source_);
  alDeleteSources(1, &source_);
  alDeleteBuffers(kBuffers, buffers_);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(static_cast<ALCcontext*>(context_));
  alcCloseDevice(static_cast<ALCdevice*>(device_));
}

void WebAudio::fill(unsigned buffer) {
  // The clamp below keeps loud sums in range: 1.5 becomes 32767 rather than overflowing 16 bits.
  mixer_.mix(mixed_.data(), kFrames, 2, kRate);
  std::transform(mixed_.begin(), mixed_.end(), samples_.begin(),
                 [](float s) { return std::int16_t(std::clamp(s, -1.0f, 1.0f) * 32767.0f); });
  alBufferData(buffer, AL_FORMAT_STEREO16, samples_.data(), ALsizei(samples_.size() * sizeof(std::int16_t)), kRate);
}

// A negative lastTime_ means no earlier call to measure from, so the first call only notes the
// time. After that, 0.02 s moves the voices on by 960 frames.
void WebAudio::keepTime() {
  const double now = emscripten_get_now() / 1000.0;
  if (lastTime_ >= 0.0) {
    const int frames = int((now - lastTime_) * kRate);
    if (frames > 0) mixer_.advance(frames, kRate);
  }
  lastTime_ = now;
}

bool WebAudio::feeding() const { return context_ && audioRunning(); }

void WebAudio::pump() {
  if (!context_ || !audioRunning()) {
    keepTime();
    return;
  }
  // Mixing now moves the voices itself. Forgetting the silent clock keeps a later pause from
  // counting this stretch twice.
  lastTime_ = -1.0;
  ALint processed = 0;
  alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
  while (processed-- > 0) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source_, 1, &buffer);
    fill(buffer);
    alSourceQueueBuffers(source_, 1, &buffer);
  }
  ALint state = 0;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  // A frame that came late drains the queue; start it again.
  if (state != AL_PLAYING) alSourcePlay(source_);
}

}  // namespace engine

extern "C" EMSCRIPTEN_KEEPALIVE int web_audio_start() {
  // 0 before open(), so the page keeps calling.
  if (!engine::opened) return 0;
  if (!engine::opened->start()) return 1;  // no sound to start in this browser
  // A context made outside a touch (or one the browser paused) waits for this one.
  return EM_ASM_INT({
    const context = AL.currentCtx.audioCtx;
    if (context.state == 'suspended') context.resume();
    return context.state == 'running' ? 1 : 0;
  });
}

namespace engine {

int WebAudio::play(const AudioClipPtr& clip, float volume, bool loop) { return mixer_.play(clip, volume, loop); }

}  // namespace engine

/*
 * Feeds a mixer's output to SDL from SDL's callback, while a worker thread opens the device so
 * start-up need not wait. Until device_ is set, play() and isPlaying() first move the mixer on by
 * the clock; afterwards the callback drives it. The worker passes its outcome through the atomics
 * device_ and failed_, and a failure is logged later by whichever calling thread next gets to
 * reportFailure().
 */
#include "engine/backends/sdl_gl/sdl_audio_device.h"

#include <dlfcn.h>

#include <SDL2/SDL.h>

#include "engine/platform/log.h"

namespace engine {

namespace {

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// The sound library prints its own lines for every probe that fails (no card,
// no default device); the one warning this program gives says it all.
void silenceAlsaErrors() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
  if (!alsa) return;  // no ALSA here: nothing will print
  if (auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")))
    setHandler(ignoreAlsaError);
}

}  // namespace

void SdlAudioDevice::fill(void* user, unsigned char* stream, int bytes) {
  auto* self = static_cast<SdlAudioDevice*>(user);
  // SDL counts bytes, the mixer frames: 8192 bytes of stereo float are 8192 / 4 / 2 = 1024 frames.
  const int frames = bytes / int(sizeof(float)) / self->channels_;
  self->mixer_.mix(reinterpret_cast<float*>(stream), frames, self->channels_, self->rate_);
}

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open(bool wanted) {
  std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
  // The thread keeps a plain pointer, which stays good when the unique_ptr is moved out. With
  // `wanted` false no thread starts and failed_ stays false, so nothing is logged.
  if (wanted) device->opener_ = std::thread([self = device.get()] { self->openDevice(); });
  return device;
}

void SdlAudioDevice::openDevice() {
  silenceAlsaErrors();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    failure_ = SDL_GetError();
    failed_ = true;
    return;
  }
  SDL_AudioSpec want{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = fill;
  want.userdata = this;
  SDL_AudioSpec have{};
  // Only rate and channel count may differ from the request, so samples remain float and fill()
  // must use `have`, not `want`.
  const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                                   SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (id == 0) {
    failure_ = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    failed_ = true;
    return;
  }
  // The callback starts only once unpaused, so it sees these already set.
  rate_ = have.freq;
  channels_ = have.channels;
  device_ = id;
  SDL_PauseAudioDevice(id, 0);
}

SdlAudioDevice::~SdlAudioDevice() {
  // The worker writes members, so it must end before device_ and failed_ are read for the last
  // time.
  if (opener_.joinable()) opener_.join();
  reportFailure();
  if (device_ == 0) return;
  // Closing stops the callback, which uses mixer_, before the members are destroyed.
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::reportFailure() const {
  if (reported_ || !failed_) return;
  reported_ = true;
  Log::warning("no audio device (" + failure_ + "); the game runs silent");
}

void SdlAudioDevice::catchUp() const {
  reportFailure();
  if (device_ != 0) return;
  const Clock::time_point now = Clock::now();
  const auto frames = std::chrono::duration_cast<std::chrono::microseconds>(now - lastCatchUp_).count() *
                      kSilentRate / 1000000;
  // Less than one frame leaves lastCatchUp_ alone, so short gaps add up: 20 microseconds give 0
  // frames, 10000 give 480.
  if (frames <= 0) return;
  mixer_.advance(int(frames), kSilentRate);
  lastCatchUp_ = now;
}

int SdlAudioDevice::play(const AudioClipPtr& clip, float volume, bool loop) {
  // Time already passed is spent on the older voices first; otherwise the next catch-up would also
  // count it against the new one.
  catchUp();
  return mixer_.play(clip, volume, loop);
}

void SdlAudioDevice::stop(int voice) { mixer_.stop(voice); }

bool SdlAudioDevice::isPlaying(int voice) const {
  catchUp();
  return mixer_.isPlaying(voice);
}

void SdlAudioDevice::setMasterVolume(float volume) { mixer_.setMasterVolume(volume); }

}  // namespace engine

#include "engine/backends/sdl_gl/sdl_audio_device.h"

#include <dlfcn.h>

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/platform/log.h"

namespace engine {

namespace {

// How often a playing device is looked at, and how long a lost one waits
// between tries to reopen it: doubling from the first to the last.
constexpr auto kLookEvery = std::chrono::milliseconds(250);
constexpr auto kFirstRetry = std::chrono::milliseconds(500);
constexpr auto kLastRetry = std::chrono::seconds(8);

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
  if (wanted) device->startOpening();
  return device;
}

void SdlAudioDevice::startOpening() {
  if (opener_.joinable()) opener_.join();
  opening_ = true;
  opener_ = std::thread([this] {
    openDevice();
    // SDL frees what it keeps per thread (its error text) only for threads of its own.
    SDL_TLSCleanup();
    opening_ = false;
  });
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
  if (opener_.joinable()) opener_.join();
  reportFailure();
  closeDevice();
}

void SdlAudioDevice::closeDevice() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::reportFailure() const {
  if (reported_ || !failed_ || lost_) return;  // a lost device's failed tries are expected
  reported_ = true;
  Log::warning("no audio device (" + failure_ + "); the game runs silent");
}

void SdlAudioDevice::elapse(float) {
  const Clock::time_point now = Clock::now();
  if (opening_ || now < nextLook_) return;
  nextLook_ = now + kLookEvery;
  if (!lost_) {
    if (device_ == 0 || SDL_GetAudioDeviceStatus(device_) != SDL_AUDIO_STOPPED) return;
    closeDevice();
    lastCatchUp_ = now;  // silent from here, keeping time
    lost_ = true;
    retryDelay_ = kFirstRetry;
    nextLook_ = now + retryDelay_;
    Log::warning("the audio device went away; the game runs silent until it is back");
    return;
  }
  if (device_ != 0) {
    lost_ = false;
    Log::info("the audio device is back; sound plays again");
    return;
  }
  if (failed_) {  // the last try found nothing: wait longer before the next
    failed_ = false;
    retryDelay_ = std::min<Clock::duration>(retryDelay_ * 2, kLastRetry);
    nextLook_ = now + retryDelay_;
    return;
  }
  startOpening();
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

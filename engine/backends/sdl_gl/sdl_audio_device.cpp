#include "engine/backends/sdl_gl/sdl_audio_device.h"

#include <SDL2/SDL.h>

#include "engine/platform/log.h"

namespace engine {

void SdlAudioDevice::fill(void* user, unsigned char* stream, int bytes) {
  auto* self = static_cast<SdlAudioDevice*>(user);
  const int frames = bytes / int(sizeof(float)) / self->channels_;
  self->mixer_.mix(reinterpret_cast<float*>(stream), frames, self->channels_, self->rate_);
}

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open(bool wanted) {
  std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
  if (!wanted) return device;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::warning(std::string("no audio device (") + SDL_GetError() + "); the game runs silent");
    return device;
  }
  SDL_AudioSpec want{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = fill;
  want.userdata = device.get();
  SDL_AudioSpec have{};
  device->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                        SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (device->device_ == 0) {
    Log::warning(std::string("no audio device (") + SDL_GetError() + "); the game runs silent");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return device;
  }
  // The callback starts only once unpaused, so it sees these already set.
  device->rate_ = have.freq;
  device->channels_ = have.channels;
  SDL_PauseAudioDevice(device->device_, 0);
  return device;
}

SdlAudioDevice::~SdlAudioDevice() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::catchUp() const {
  if (device_ != 0) return;
  const Clock::time_point now = Clock::now();
  const auto frames = std::chrono::duration_cast<std::chrono::microseconds>(now - lastCatchUp_).count() *
                      kSilentRate / 1000000;
  if (frames <= 0) return;
  mixer_.advance(int(frames), kSilentRate);
  lastCatchUp_ = now;
}

int SdlAudioDevice::play(const AudioClipPtr& clip, float volume, bool loop) {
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

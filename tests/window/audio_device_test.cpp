#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

#include "engine/backends/sdl_gl/sdl_audio_device.h"
#include "engine/platform/log.h"

namespace {

namespace fs = std::filesystem;

// SDL's file-writing driver stands in for a sound card: a write that fails
// (the link leads to a full device) is a device that went away, and the link
// led to a file again is the device back.
TEST(SdlAudioDeviceTest, ADeviceThatGoesAwayIsReopenedWhenItIsBack) {
  const fs::path dir = fs::temp_directory_path() / ("ormund-audio-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path link = dir / "device";
  fs::create_symlink("/dev/full", link);
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", link.c_str(), 1);
  engine::LogCapture log;
  {
    std::unique_ptr<engine::SdlAudioDevice> device = engine::SdlAudioDevice::open(true);
    // The device works on its own threads; the game looks after it every frame.
    auto frameUntil = [&](const std::function<bool()>& done) {
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      while (!done() && std::chrono::steady_clock::now() < deadline) {
        device->elapse(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
      return done();
    };
    ASSERT_TRUE(frameUntil([&] { return log.contains("the audio device went away"); }));
    EXPECT_TRUE(device->silent());
    const fs::path sound = dir / "sound.raw";
    fs::remove(link);
    fs::create_symlink(sound, link);
    ASSERT_TRUE(frameUntil([&] { return log.contains("the audio device is back"); }));
    EXPECT_FALSE(device->silent());
    EXPECT_TRUE(frameUntil([&] { return fs::exists(sound) && fs::file_size(sound) > 0; })) << "sound plays again";
  }
  EXPECT_EQ(log.count(engine::LogLevel::Warning), 1) << "the tries while it was away say nothing";
  unsetenv("SDL_AUDIODRIVER");
  unsetenv("SDL_DISKAUDIOFILE");
  fs::remove_all(dir);
}

}  // namespace

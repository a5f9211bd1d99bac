#pragma once
#include <cstdint>

namespace engine {

// Game time of the current frame.
class Time {
 public:
  static float deltaTime();
  // The frame's own step, also while the game is paused: for the interface
  // that moves over a paused game.
  static float frameDeltaTime();
  static double time();
  static std::uint64_t frameCount();

  static void set(float deltaTime, double time, std::uint64_t frame);
  static void setFrame(float frameDeltaTime);
};

// Quitting: set once the application has begun to shut down.
class Application {
 public:
  static void quit();
  static bool isQuitting();
  static bool quitRequested();
  static void markQuitting();  // the engine has begun to shut down
  static void reset();  // a new application run begins
};

}  // namespace engine

#pragma once
// One running application: the world and its services, stepped frame by
// frame. With no window it runs headless at a fixed step.
#include <functional>
#include <memory>

#include "engine/core/scenes.h"
#include "engine/core/scheduler.h"
#include "engine/core/step_clock.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/picking.h"
#include "engine/platform/backends.h"
#include "engine/platform/render_list.h"
#include "engine/replay/run_log.h"
#include "engine/tween/tweens.h"

namespace engine {

// The game's step: rules, routines and tweens advance by whole steps of it,
// whatever the frame rate.
inline constexpr float kGameStep = 1.0f / 60.0f;

struct EngineConfig {
  // What each frame stands for where no window clock measures it (headless,
  // tests, `--fixed-dt`); 0: measured on the window's clock.
  float frameTime = kGameStep;
  glm::vec2 screenSize{1280.0f, 720.0f};  // headless screen
  float maxFrameTime = 0.1f;             // a longer frame (a stall) counts as this
  float gameStep = kGameStep;
};

class Engine {
 public:
  Engine(EngineConfig config, Window* window, Renderer* renderer, AudioDevice* audio);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  static Engine& current();

  World& world() { return world_; }
  Scenes& scenes() { return scenes_; }
  Tweens& tweens() { return tweens_; }
  Scheduler& scheduler() { return scheduler_; }
  Picking& picking() { return picking_; }
  RunLog& runs() { return runs_; }
  Window* window() const { return window_; }
  Renderer* renderer() const { return renderer_; }
  AudioDevice* audio() const { return audio_; }
  const RenderList& lastFrame() const { return renderList_; }

  // Input for the next frames comes from here instead of the window (scripts).
  void setInputOverride(std::function<void(RawInput&)> source) { inputOverride_ = std::move(source); }
  // Called when Escape or the back key is pressed.
  std::function<void()> onBack;
  // Called when the window loses the player (false) or has them back (true).
  std::function<void(bool focused)> onFocusChanged;

  // A paused game keeps reading input and answering its interface, but game
  // time stands still: no updates (beyond the interface's), routines or tweens.
  void setPaused(bool paused) { paused_ = paused; }
  bool paused() const { return paused_; }
  // Game steps for every step of real time (1 to 8): a faster game plays out
  // exactly as it would at 1, only sooner.
  void setStepsPerFrame(int steps);
  int stepsPerFrame() const { return stepsPerFrame_; }
  // Seconds of frames shown, paused or not and at any speed.
  double frameClock() const { return frameClock_; }

  void step();
  // A frame of at least one step however little time has passed: what the
  // window has to say (it is going to the background) is heard now, and a
  // script's frames each count.
  void stepAtOnce();
  // Fits the canvases to the screen and lays out grids; every frame does it first.
  void layoutInterface();
  void stepFrames(int frames);
  void stepSeconds(double seconds);
  // Runs until the application quits.
  void run();
  bool finished() const { return finished_; }

 private:
  double frameSeconds();
  int ticksDue(bool atLeastOne = false);
  // The steps of real time due this frame: input, the interface and the game.
  void tick(int ticks);
  void readInput();
  void advanceGame(bool looks = true);
  // Plays a record being caught up to its end within this frame, unheard.
  void catchUp();
  void draw();
  void shutDown();

  EngineConfig config_;
  Window* window_;
  Renderer* renderer_;
  AudioDevice* audio_;
  RunLog runs_;
  Scheduler scheduler_;
  Tweens tweens_;
  World world_;
  Input input_;
  Scenes scenes_;
  Picking picking_;
  RenderList renderList_;
  RawInput raw_;
  std::function<void(RawInput&)> inputOverride_;
  double time_ = 0.0;
  double frameClock_ = 0.0;
  bool paused_ = false;
  int stepsPerFrame_ = 1;
  StepClock clock_;
  double lastClock_ = -1.0;
  std::uint64_t frame_ = 0;
  bool finished_ = false;
};

}  // namespace engine

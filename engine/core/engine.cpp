/*
 * Runs the game frame by frame: it takes the frame's time, reads input, lays out the interface and
 * handles picking, then runs the game steps, scene changes and sound, and draws last. The finished
 * flag ends the stepping loops, and shutDown sets it once. Time, Screen, AudioSource and
 * Application are shared statics that the constructor sets up, so the engine made last is the
 * current one.
 */
#include "engine/core/engine.h"

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/platform/prefs.h"
#include "engine/render/collect.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {
Engine* currentEngine = nullptr;
}

Engine::Engine(EngineConfig config, Window* window, Renderer* renderer, AudioDevice* audio)
    : config_(config), window_(window), renderer_(renderer), audio_(audio) {
  currentEngine = this;
  Application::reset();
  world_.setScheduler(&scheduler_);
  world_.setTweens(&tweens_);
  AudioSource::setDevice(audio_);
  AudioSource::setChannelVolumes(1.0f, 1.0f);
  Screen::set(window_ ? glm::vec2(window_->size()) : config_.screenSize);
  Time::set(0.0f, 0.0, 0);
}

Engine::~Engine() {
  // The world quits while the scheduler, the tweens and the audio device are still in place.
  shutDown();
  scheduler_.clear();
  tweens_.clear();
  AudioSource::setDevice(nullptr);
  // An engine made later may have taken over the pointer, which must then stay.
  if (currentEngine == this) currentEngine = nullptr;
}

Engine& Engine::current() { return *currentEngine; }

void Engine::readInput() {
  RawInput fresh;
  if (inputOverride_)
    inputOverride_(fresh);
  else if (window_)
    window_->poll(fresh);
  raw_ = std::move(fresh);
  input_.set(raw_);
  if (raw_.quitRequested) Application::quit();
  if (raw_.focusLost && onFocusChanged) onFocusChanged(false);
  if (raw_.focusGained && onFocusChanged) onFocusChanged(true);
  for (Key key : raw_.keysPressed) {
    if (key == Key::F11 && window_) window_->toggleFullscreen();
    if ((key == Key::Escape || key == Key::Back) && onBack) onBack();
  }
}

void Engine::step() {
  if (finished_) return;
  if (window_) window_->waitForFrame();
  float dt = config_.fixedDeltaTime;
  if (dt <= 0.0f && window_) {
    double now = window_->now();
    // A negative lastClock_ means no frame has been timed yet, so that frame counts as 1/60 s.
    // Later ones are clamped, so a long stall advances the game by at most maxDeltaTime.
    dt = lastClock_ < 0.0 ? 1.0f / 60.0f : static_cast<float>(now - lastClock_);
    lastClock_ = now;
    dt = std::clamp(dt, 0.0f, config_.maxDeltaTime);
  }
  // Runs on through a pause, unlike time_, so stepSeconds still reaches its end.
  frameClock_ += dt;
  Time::set(paused_ ? 0.0f : dt, time_, frame_);
  Time::setFrame(dt);

  if (window_) Screen::set(glm::vec2(window_->size()));
  readInput();
  layoutInterface();
  picking_.process();

  // While paused, neither the scheduler nor the tweens are stepped, so routines and tweens stand
  // still.
  if (paused_) {
    world_.runStarts();
    world_.runUpdates(true);
    world_.flushDestroyed();
  } else {
    // Each step gets the full dt: 3 steps at 0.02 s move game time on by 0.06 s. A step that
    // pauses the game ends the loop.
    for (int i = 0; i < stepsPerFrame_ && !paused_; ++i) {
      if (i > 0) input_.settle();
      advanceGame(dt);
    }
  }
  scenes_.process();
  if (audio_) audio_->elapse(dt);
  Prefs::retryWhenDue();

  if (Application::quitRequested()) {
    shutDown();
    return;
  }
  if (renderer_ && (!window_ || window_->shown())) {
    if (renderer_->drawsFrames()) {
      // The game steps may have moved or resized elements since the layout made for picking.
      layoutInterface();
      collectRenderList(world_, renderList_);
    }
    renderer_->render(renderList_);
  }
}

void Engine::advanceGame(float dt) {
  // Time moves on before anything runs, so the starts, updates and routines of one step see the
  // same time and frame.
  time_ += dt;
  ++frame_;  // counts game steps, so that a routine waiting a frame waits one step
  Time::set(dt, time_, frame_);
  scheduler_.beginFrame(time_, frame_);
  world_.runStarts();
  world_.runUpdates();
  scheduler_.runDue();
  tweens_.step(dt);
  scheduler_.runEndOfFrame();
  world_.flushDestroyed();
}

void Engine::setStepsPerFrame(int steps) { stepsPerFrame_ = std::clamp(steps, 1, 8); }

void Engine::layoutInterface() {
  for (Canvas* canvas : Canvas::active()) canvas->fit(Screen::size());
  GridLayout::layoutAll();
}

void Engine::stepFrames(int frames) {
  for (int i = 0; i < frames && !finished_; ++i) step();
}

void Engine::stepSeconds(double seconds) {
  // Summed float steps can land a hair short of the end; the small slack keeps that from costing
  // an extra step.
  double end = frameClock_ + seconds - 1e-9;
  while (frameClock_ < end && !finished_) step();
}

void Engine::run() {
  while (!finished_) step();
}

void Engine::shutDown() {
  if (finished_) return;
  // Set before the world quits, so that a nested call, or the destructor's later one, returns at
  // once.
  finished_ = true;
  Application::markQuitting();
  world_.quit();
  picking_.reset();
}

}  // namespace engine

/*
 * Each frame turns the time passed into a number of fixed game steps and, when at least one is
 * due, runs a tick: input, layout and picking, then the game, scene changes, audio and drawing.
 * Game time moves in advanceGame() alone, by one gameStep per call, so the frame rate never
 * changes the length of a step. A quit request is acted on at the end of a tick, where shutDown()
 * sets finished_ and so ends the stepping loops.
 */
#include "engine/loop/engine.h"

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/loop/collect.h"
#include "engine/platform/prefs.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {
Engine* currentEngine = nullptr;
}

Engine::Engine(EngineConfig config, Window* window, Renderer* renderer, AudioDevice* audio)
    : config_(config), window_(window), renderer_(renderer), audio_(audio), clock_(config.gameStep) {
  currentEngine = this;
  Application::reset();
  // The class declares world_ after scheduler_ and tweens_, so it is destroyed before them and
  // these links hold to its end.
  world_.setScheduler(&scheduler_);
  world_.setTransformGone([this](Transform& t) { tweens_.kill(t, false); });
  AudioSource::setDevice(audio_);
  AudioSource::setChannelVolumes(1.0f, 1.0f);
  Screen::set(window_ ? glm::vec2(window_->size()) : config_.screenSize);
  Time::set(0.0f, 0.0, 0);
}

Engine::~Engine() {
  // First, so that the world quits while routines, tweens and the audio device are still in place;
  // after a normal quit it returns at once.
  shutDown();
  scheduler_.clear();
  tweens_.clear();
  AudioSource::setDevice(nullptr);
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
  // These callbacks run before tick() looks at paused_, so a pause set here already holds for this
  // frame's game steps.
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
  // A frame with no step due leaves the input queued and the picture as it is.
  if (const int ticks = ticksDue(); ticks > 0) tick(ticks);
}

void Engine::stepAtOnce() {
  if (finished_) return;
  if (window_) window_->waitForFrame();
  tick(ticksDue(true));
}

int Engine::ticksDue(bool atLeastOne) {
  double frame = frameSeconds();
  if (atLeastOne && frame < config_.gameStep) {
    frame = config_.gameStep;
    clock_.reset();
  }
  // The frame clock takes the whole time, the game a capped one: a stall of 0.5 s adds 0.5 here,
  // but clock_ is given 0.1 under the default config.
  frameClock_ += frame;
  return clock_.advance(std::min(frame, double(std::max(config_.maxFrameTime, config_.gameStep))));
}

double Engine::frameSeconds() {
  if (config_.frameTime > 0.0f || !window_) return config_.frameTime;
  const double now = window_->now();
  const double frame = lastClock_ < 0.0 ? config_.gameStep : std::max(0.0, now - lastClock_);
  lastClock_ = now;
  return frame;
}

void Engine::tick(int ticks) {
  const float step = config_.gameStep;
  const float covered = step * static_cast<float>(ticks);
  Time::set(paused_ ? 0.0f : step, time_, frame_);
  Time::setFrame(covered);

  if (window_) Screen::set(glm::vec2(window_->size()));
  readInput();
  layoutInterface();
  picking_.process();

  // A run caught up stands where its record ends, as the player left it.
  if (runs_.catchingUp()) {
    catchUp();
  } else if (paused_) {
    world_.runStarts();
    world_.runUpdates(true);
    world_.flushDestroyed();
  } else {
    // Two ticks at stepsPerFrame_ 4 and run speed 1 make 8 steps; paused_ is tested before each,
    // since a step may set it.
    const int steps = ticks * stepsPerFrame_ * runs_.speed();
    for (int i = 0; i < steps && !paused_; ++i) {
      if (i > 0) input_.settle();
      advanceGame();
    }
  }
  scenes_.process();
  if (audio_) audio_->elapse(covered);
  Prefs::retryWhenDue();

  if (Application::quitRequested()) {
    shutDown();
    return;
  }
  draw();
}

void Engine::catchUp() {
  // The loop also ends at a pending scene switch, because scenes_.process() runs only after this
  // in tick(); the next tick can then go on catching up.
  AudioSource::hush(true);
  input_.settle();
  while (runs_.catchingUp() && !scenes_.switchPending() && !Application::quitRequested()) advanceGame(false);
  AudioSource::hush(false);
}

void Engine::draw() {
  if (!renderer_ || (window_ && !window_->shown())) return;
  if (renderer_->drawsFrames()) {
    // The game steps may have changed the interface since tick() laid it out.
    layoutInterface();
    collectRenderList(world_, renderList_);
  }
  renderer_->render(renderList_);
}

void Engine::advanceGame(bool looks) {
  const float dt = config_.gameStep;
  // The clocks move first, so updates, routines and tweens of this step see the same new time; the
  // flush of destroyed objects waits until all three have run.
  time_ += dt;
  ++frame_;  // counts game steps, so that a routine waiting a frame waits one step
  Time::set(dt, time_, frame_);
  scheduler_.beginFrame(time_, frame_);
  runs_.beforeStep();
  world_.runStarts();
  world_.runUpdates(false, looks);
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
  // The slack keeps rounding in the summed frame times from costing an extra frame.
  double end = frameClock_ + seconds - 1e-9;
  while (frameClock_ < end && !finished_) step();
}

void Engine::run() {
  while (!finished_) step();
}

void Engine::shutDown() {
  if (finished_) return;
  // Set before the world quits, so a nested or later call returns at once.
  finished_ = true;
  Application::markQuitting();
  world_.quit();
  picking_.reset();
}

}  // namespace engine

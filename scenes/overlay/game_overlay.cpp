/*
 * Keeps one current dialog over a scene and derives from it which panels are visible and whether
 * the engine is paused. Buttons, the back gesture, focus changes and the help all end in `show`,
 * the one place that sets `dialog_`, so what is visible and what is paused follow the same value.
 * Settings and questions remember what lay under them and return there. Leaving goes from the
 * question through the summary, where there is one, to scene 0. Settings reach the sound and the
 * language through a listener held from `awake` to `onDestroy`.
 */
#include "scenes/overlay/game_overlay.h"

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/loop/engine.h"
#include "engine/platform/backends.h"
#include "scenes/overlay/help_steps.h"
#include "scenes/runs/runs.h"
#include "services/settings/translation.h"

namespace Ormund {

namespace {

// Sound stays off while the window is away, whatever the settings say.
bool away = false;

// Turns the stored percentage into a gain, so 80 becomes 0.8. Settings changes and focus changes
// both come through here, so moving a slider value while the window is away can't bring the sound
// back.
void setDeviceVolume(const services::Settings& settings) {
  if (engine::AudioDevice* device = engine::AudioSource::device())
    device->setMasterVolume(away ? 0.0f : float(settings.masterVolume) / 100.0f);
}

}  // namespace

// Null when there is no world or the world has no overlay, so callers have to test the result.
GameOverlay* GameOverlay::find() {
  engine::World* world = engine::World::currentOrNull();
  return world ? world->findObjectOfType<GameOverlay>() : nullptr;
}

void GameOverlay::awake() {
  apply(services::GameSettings::current());
  // The listener captures `this`, so its id is kept for `onDestroy`; left registered, it would
  // call into a destroyed overlay at the next settings change.
  listener_ = services::GameSettings::addListener([this](const services::Settings& s) { apply(s); });
  show(Dialog::None);
}

void GameOverlay::onDestroy() {
  services::GameSettings::removeListener(listener_);
  // The pause is held by the engine, not by this scene, so a game torn down with a menu open has
  // to give it back.
  if (inGame) engine::Engine::current().setPaused(false);
}

void GameOverlay::apply(const services::Settings& settings) {
  setDeviceVolume(settings);
  engine::AudioSource::setChannelVolumes(settings.soundEffects ? 1.0f : 0.0f, float(settings.musicVolume) / 100.0f);
  services::useLanguage(settings.language == services::Language::Default ? ownLanguage : settings.language);
}

// Each panel is compared with the new dialog, so opening one closes the others without the caller
// knowing which was up. The refs are tested because a scene need not have them all. The help's
// panel isn't switched here: `HelpSteps` does that itself.
void GameOverlay::show(Dialog dialog) {
  dialog_ = dialog;
  if (pauseMenu) pauseMenu->setActive(dialog == Dialog::Pause);
  if (settingsPanel) settingsPanel->setActive(dialog == Dialog::Settings);
  if (confirm) confirm->setActive(dialog == Dialog::ConfirmLeave || dialog == Dialog::ConfirmQuit);
  if (summary) summary->setActive(dialog == Dialog::Summary);
  if (panel_) panel_->setActive(dialog == Dialog::Panel);
  if (question) question->setActive(dialog == Dialog::Question);
  if (confirmMessage)
    confirmMessage->text = dialog == Dialog::ConfirmQuit ? "Quit the game?" : "Leave this run? It will be lost.";
  if (pauseButton) pauseButton->setActive(dialog == Dialog::None || dialog == Dialog::Help);
  for (auto& corner : corners)
    if (corner) corner->setActive(dialog == Dialog::None || dialog == Dialog::Help);
  // The help leaves the game running: it only points at the controls.
  if (inGame) engine::Engine::current().setPaused(dialog != Dialog::None && dialog != Dialog::Help);
}

// One press undoes one layer: settings opened from the pause menu return to it, and the next press
// resumes the game. For the questions, back counts as No.
void GameOverlay::back(bool canQuit) {
  switch (dialog_) {
    case Dialog::None:
      if (inGame)
        openPause();
      else if (canQuit)
        askQuit();
      break;
    case Dialog::Pause:
      resume();
      break;
    case Dialog::Settings:
      closeSettings();
      break;
    case Dialog::ConfirmLeave:
    case Dialog::ConfirmQuit:
      confirmNo();
      break;
    case Dialog::Help:
      if (help) help->skip();
      break;
    case Dialog::Summary:
      closeSummary();
      break;
    case Dialog::Panel:
      closePanel();
      break;
    case Dialog::Question:
      confirmNo();
      break;
  }
}

void GameOverlay::windowFocus(bool focused) {
  // Set before the volume is worked out, since `setDeviceVolume` reads it. The sound follows the
  // focus even in a world without an overlay.
  away = !focused;
  setDeviceVolume(services::GameSettings::current());
  // Coming back finds the game still paused, with its menu open.
  GameOverlay* overlay = find();
  // The help leaves the game running, so it pauses under the help too.
  if (!focused && overlay && overlay->inGame && (overlay->dialog_ == Dialog::None || overlay->dialog_ == Dialog::Help))
    overlay->openPause();
}

void GameOverlay::openPause() {
  if (help) help->hide();
  show(inGame ? Dialog::Pause : Dialog::None);
}

void GameOverlay::resume() { show(Dialog::None); }

void GameOverlay::openSettings() {
  // Hiding the help first lets `helpClosed` turn Help into None, so the next line can't record
  // Help as the place to return to when its panel is already gone.
  if (help) help->hide();
  // Asking for the settings while they are open keeps the earlier return point; storing Settings
  // here would make closing them show them again.
  underSettings_ = dialog_ == Dialog::Settings ? underSettings_ : dialog_;
  show(Dialog::Settings);
}

void GameOverlay::closeSettings() { show(underSettings_); }

void GameOverlay::askLeave() {
  // With no `runUnderway` set, or when it says no, nothing would be lost and the scene is left
  // without a question.
  if (runUnderway && runUnderway())
    show(Dialog::ConfirmLeave);
  else
    leave();
}

void GameOverlay::askQuit() { show(Dialog::ConfirmQuit); }

void GameOverlay::ask(const std::string& message, std::function<void()> yes, std::function<void()> stopAsking) {
  // A help step showing stays, and goes on once the question is answered.
  underQuestion_ = dialog_ == Dialog::Help ? Dialog::Help : Dialog::None;
  yes_ = std::move(yes);
  stopAsking_ = std::move(stopAsking);
  // Every question starts with the switch off, so a choice made for an earlier one doesn't carry
  // over.
  dontAsk_ = false;
  if (questionMessage) questionMessage->text = message;
  if (dontAskLabel) dontAskLabel->text = "Don't ask again: Off";
  show(Dialog::Question);
}

void GameOverlay::toggleDontAsk() {
  dontAsk_ = !dontAsk_;
  if (dontAskLabel) dontAskLabel->text = dontAsk_ ? "Don't ask again: On" : "Don't ask again: Off";
}

// The callbacks are moved out and the members cleared before either runs, so a callback may call
// `ask` again without its new question being wiped. `show` precedes them for the same reason: run
// afterwards, it would close that new dialog. Whether `stop` runs depends on the switch alone, so
// it also runs after a No.
void GameOverlay::answer(bool yes) {
  std::function<void()> agreed = yes ? std::move(yes_) : nullptr;
  std::function<void()> stop = dontAsk_ ? std::move(stopAsking_) : nullptr;
  yes_ = stopAsking_ = nullptr;
  show(underQuestion_);
  if (stop) stop();
  if (agreed) agreed();
}

// The Yes buttons of both question panels come here, and `dialog_` tells which question was meant.
// With another dialog up, nothing happens.
void GameOverlay::confirmYes() {
  if (dialog_ == Dialog::Question) {
    answer(true);
  } else if (dialog_ == Dialog::ConfirmQuit) {
    show(Dialog::None);
    engine::Application::quit();
  } else if (dialog_ == Dialog::ConfirmLeave) {
    showSummary();
  }
}

void GameOverlay::showSummary() {
  if (help) help->hide();
  if (!summary) {
    leave();
    return;
  }
  // Shown before it is filled, so `openSummary` works on an object that is already active.
  show(Dialog::Summary);
  if (openSummary) openSummary();
}

void GameOverlay::closeSummary() {
  // The check keeps a second call, made once the summary has gone, from loading the start screen
  // again.
  if (dialog_ == Dialog::Summary) leave();
}

void GameOverlay::openPanel(engine::GameObject& panel) {
  // `show` only knows the panel in `panel_`, so one being replaced is put away here or it would
  // stay visible.
  if (panel_ && panel_.get() != &panel) panel_->setActive(false);
  panel_ = panel;
  show(Dialog::Panel);
}

void GameOverlay::closePanel() {
  if (dialog_ == Dialog::Panel) show(Dialog::None);
}

// A refused leave returns to the pause menu; a refused quit on the start screen returns to nothing
// open.
void GameOverlay::confirmNo() {
  if (dialog_ == Dialog::Question)
    answer(false);
  else
    show(inGame ? Dialog::Pause : Dialog::None);
}

void GameOverlay::leave() {
  show(Dialog::None);
  engine::Engine& engine = engine::Engine::current();
  // `show` touches the pause only when `inGame` is set; this clears it either way before the start
  // screen loads.
  engine.setPaused(false);
  engine.scenes().load(0);
}

void GameOverlay::exportRun() {
  const std::string told = runs::exportRun();
  for (const auto& message : exportMessages)
    if (message) message->text = told;
}

void GameOverlay::openHelp() {
  if (!help) return;
  show(Dialog::Help);
  help->open();
}

void GameOverlay::helpClosed() {
  // `HelpSteps::hide` calls this even when another dialog is pushing the help aside, so only Help
  // may fall back to None; otherwise that dialog would be closed.
  if (dialog_ == Dialog::Help) show(Dialog::None);
}

const char* GameOverlay::dialogName(Dialog dialog) {
  switch (dialog) {
    case Dialog::Pause:
      return "pause";
    case Dialog::Settings:
      return "settings";
    case Dialog::ConfirmLeave:
      return "confirm_leave";
    case Dialog::ConfirmQuit:
      return "confirm_quit";
    case Dialog::Help:
      return "help";
    case Dialog::Summary:
      return "summary";
    case Dialog::Panel:
      return "panel";
    case Dialog::Question:
      return "question";
    case Dialog::None:
      break;
  }
  return nullptr;
}

void GameOverlay::writeState(nlohmann::json& state) const {
  const services::Settings& s = services::GameSettings::current();
  // Indexed by the enum's value, so the list has to keep the order and length of
  // `services::Language`.
  const char* languages[] = {"default", "zh", "en"};
  state["settings"] = {{"soundEffects", s.soundEffects},   {"musicVolume", s.musicVolume},
                       {"masterVolume", s.masterVolume},   {"fightSpeed", s.fightSpeed},
                       {"floatingNumbers", s.floatingNumbers}, {"language", languages[static_cast<int>(s.language)]},
                       {"askBeforeYear", s.askBeforeYear}, {"quality", engine::qualityChoiceName(s.quality)},
                       {"battleWay", s.battleWay == services::BattleWay::Ladder ? "ladder" : "endless"}};
  state["paused"] = inGame && engine::Engine::current().paused();
  const char* name = dialogName(dialog_);
  if (dialog_ == Dialog::Panel && panel_)
    state["dialog"] = panel_->name();
  else
    state["dialog"] = name ? nlohmann::json(name) : nlohmann::json(nullptr);
  const std::string& resume = runs::offeredRun();
  state["resume"] = resume.empty() ? nlohmann::json(nullptr) : nlohmann::json(resume);
}

}  // namespace Ormund

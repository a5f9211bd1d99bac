#pragma once
// What lies over every scene: the pause menu, the settings, the questions
// asked before leaving, and the first-run help. Escape, the back gesture and
// the window losing the player all come here.
#include <functional>
#include <string>
#include <vector>

#include "engine/automation/state_source.h"
#include "engine/core/component.h"
#include "engine/ui/graphic.h"
#include "services/settings/game_settings.h"

namespace Ormund {

class HelpSteps;

class GameOverlay : public engine::Component, public engine::StateSource {
  ENGINE_COMPONENT(GameOverlay)
 public:
  enum class Dialog { None, Pause, Settings, ConfirmLeave, ConfirmQuit, Help, Summary, Question, Panel };

  // A game has a pause menu and time to stop; the start screen has neither.
  bool inGame = false;
  // The language the scene's own texts are written in.
  services::Language ownLanguage = services::Language::English;
  // Leaving asks first while this says a run is under way.
  std::function<bool()> runUnderway;
  engine::Ref<engine::GameObject> pauseMenu, settingsPanel, confirm, pauseButton, question;
  engine::Ref<engine::Text> confirmMessage, questionMessage, dontAskLabel;
  // Controls in the screen's corners (the start screen's settings and
  // history), put away while a dialog lies over them.
  std::vector<engine::Ref<engine::GameObject>> corners;
  engine::Ref<HelpSteps> help;
  // Where a game has one: what the run came to, shown once the player has
  // agreed to leave it, and filled by `openSummary` as it opens.
  engine::Ref<engine::GameObject> summary;
  std::function<void()> openSummary;
  // Where the menus tell what saving the run did.
  std::vector<engine::Ref<engine::Text>> exportMessages;

  static GameOverlay* find();

  // Outside a game with nothing open, asks before quitting when `canQuit`.
  void back(bool canQuit = true);
  // The window lost the player (false) or has them back: sound is off while
  // away, and a game pauses with its menu open.
  static void windowFocus(bool focused);

  void openPause();
  void resume();
  void openSettings();
  void closeSettings();
  void askLeave();
  void askQuit();
  void confirmYes();
  void confirmNo();
  // A game's own question over the paused game: `yes` runs once the player
  // agrees; `stopAsking` runs when they also ask not to be asked again.
  void ask(const std::string& message, std::function<void()> yes, std::function<void()> stopAsking);
  void toggleDontAsk();
  void openHelp();
  void helpClosed();
  // The run is over (or given up): its summary, where the game has one, else the start screen.
  void showSummary();
  // The summary read: on to the start screen.
  void closeSummary();
  // A screen's own dialog (the start screen's choices and history), closed
  // by back like the others; the state names it by its object's name.
  void openPanel(engine::GameObject& panel);
  void closePanel();
  // The run in play, handed over as a file (and in the page as a link).
  void exportRun();

  Dialog dialog() const { return dialog_; }
  static const char* dialogName(Dialog dialog);

  void awake() override;
  void onDestroy() override;
  bool updatesWhilePaused() const override { return true; }
  void writeState(nlohmann::json& state) const override;
  void visitRefs(engine::RefVisitor& v) override {
    v(pauseMenu)(settingsPanel)(confirm)(pauseButton)(question)(confirmMessage)(questionMessage)(dontAskLabel)(help)(summary)(
        exportMessages)(panel_)(corners);
  }

 private:
  void show(Dialog dialog);
  void leave();
  void apply(const services::Settings& settings);
  // Closes the question; the answer runs once the game plays again.
  void answer(bool yes);

  Dialog dialog_ = Dialog::None;
  Dialog underSettings_ = Dialog::None;  // where closing the settings returns
  engine::Ref<engine::GameObject> panel_;
  Dialog underQuestion_ = Dialog::None;  // where answering a question returns
  int listener_ = 0;
  std::function<void()> yes_, stopAsking_;
  bool dontAsk_ = false;
};

}  // namespace Ormund

/*
 * Shows the settings in their rows and changes them one at a time. A control's method goes through
 * edit, which applies a changed copy of the current settings; the listener registered in awake
 * then brings changed settings back to show. The methods therefore leave the row texts alone.
 * Quality also involves the renderer, whose choice can differ from the saved one.
 */
#include "scenes/overlay/settings_panel.h"

#include <string>

#include "engine/loop/engine.h"

namespace Ormund {

namespace {

// Works on a copy of all the settings, so the values that `change` does not touch are applied as
// they were.
template <class Change>
void edit(Change change) {
  services::Settings s = services::GameSettings::current();
  change(s);
  services::GameSettings::apply(s);
}

std::string onOff(bool on) { return on ? "On" : "Off"; }

engine::Renderer* renderer() { return engine::Engine::current().renderer(); }

}  // namespace

void SettingsPanel::awake() {
  show(services::GameSettings::current());
  listener_ = services::GameSettings::addListener([this](const services::Settings& s) { show(s); });
}

// The listener captures this panel and must not outlive it.
void SettingsPanel::onDestroy() { services::GameSettings::removeListener(listener_); }

// Rows that the scene left unset are skipped by `set`.
void SettingsPanel::show(const services::Settings& s) {
  auto set = [](engine::Ref<engine::Text>& row, std::string value) {
    if (row) row->text = std::move(value);
  };
  set(soundEffects, onOff(s.soundEffects));
  set(musicVolume, std::to_string(s.musicVolume) + "%");
  set(masterVolume, std::to_string(s.masterVolume) + "%");
  set(fightSpeed, "×" + std::to_string(s.fightSpeed));
  set(floatingNumbers, onOff(s.floatingNumbers));
  // Indexed by the value of Language, so the order here must follow the enum, and nextLanguage's 3
  // must match the count.
  static const char* names[] = {"Each game's own", "中文", "English"};
  set(language, names[static_cast<int>(s.language)]);
  set(askBeforeYear, onOff(s.askBeforeYear));
  // What is in force, which the command line may have chosen; under Auto, what Auto chose.
  engine::Renderer* drawing = renderer();
  const engine::QualityChoice choice = drawing ? drawing->qualityChoice() : s.quality;
  // Without a renderer the level reads Low, and an automatic choice shows as "Auto (Low)".
  const std::string level = drawing && drawing->quality() == engine::Quality::High ? "High" : "Low";
  switch (choice) {
    case engine::QualityChoice::Auto: set(quality, "Auto (" + level + ")"); break;
    case engine::QualityChoice::High: set(quality, "High"); break;
    case engine::QualityChoice::Low: set(quality, "Low"); break;
  }
}

void SettingsPanel::toggleSoundEffects() {
  edit([](services::Settings& s) { s.soundEffects = !s.soundEffects; });
}
void SettingsPanel::changeMusicVolume(int by) {
  edit([by](services::Settings& s) { s.musicVolume += by; });
}
void SettingsPanel::changeMasterVolume(int by) {
  edit([by](services::Settings& s) { s.masterVolume += by; });
}
void SettingsPanel::nextFightSpeed() {
  // Doubles up to 4 and then starts over: 1, 2, 4, 1.
  edit([](services::Settings& s) { s.fightSpeed = s.fightSpeed >= 4 ? 1 : s.fightSpeed * 2; });
}
void SettingsPanel::toggleFloatingNumbers() {
  edit([](services::Settings& s) { s.floatingNumbers = !s.floatingNumbers; });
}
void SettingsPanel::toggleAskBeforeYear() {
  edit([](services::Settings& s) { s.askBeforeYear = !s.askBeforeYear; });
}
void SettingsPanel::nextQuality() {
  engine::Renderer* drawing = renderer();
  // Steps on from the choice in force, as the row shows it, not from the saved one: if High is in
  // force while Auto is saved, the next is Low.
  const engine::QualityChoice was = drawing ? drawing->qualityChoice() : services::GameSettings::current().quality;
  const engine::QualityChoice next = was == engine::QualityChoice::Auto   ? engine::QualityChoice::High
                                     : was == engine::QualityChoice::High ? engine::QualityChoice::Low
                                                                          : engine::QualityChoice::Auto;
  // The renderer takes the choice before the settings are applied, because show reads it from the
  // renderer when there is one.
  if (drawing) drawing->chooseQuality(next);
  edit([next](services::Settings& s) { s.quality = next; });
}
void SettingsPanel::nextLanguage() {
  // Wraps round the three values: 0, 1, 2, then 0 again.
  edit([](services::Settings& s) { s.language = static_cast<services::Language>((static_cast<int>(s.language) + 1) % 3); });
}

}  // namespace Ormund

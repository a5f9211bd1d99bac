/*
 * Holds one copy of the settings in memory for the whole process and mirrors it to the preference
 * store. The first call of current() fills that copy through reload(); apply() replaces it, writes
 * the keys in one change and then calls the listeners with the clamped value. Both paths go
 * through clamped(), so the copy holds only values in range. A reload does not call the listeners,
 * so whatever already shows the settings keeps its old values until it reads current() again.
 */
#include "services/settings/game_settings.h"

#include <algorithm>
#include <map>

#include "engine/platform/prefs.h"

namespace services {

namespace {
struct Store {
  Settings settings;
  bool loaded = false;
  std::map<int, GameSettings::Listener> listeners;
  int nextId = 1;
};
Store& store() {
  // Built at the first call, so code running during static initialisation can already use it.
  static Store s;
  return s;
}

constexpr const char* kSoundEffects = "settings_sound_effects";
constexpr const char* kMusicVolume = "settings_music_volume";
constexpr const char* kMasterVolume = "settings_master_volume";
constexpr const char* kFightSpeed = "settings_fight_speed";
constexpr const char* kFloatingNumbers = "settings_floating_numbers";
constexpr const char* kLanguage = "settings_language";
constexpr const char* kBattleWay = "settings_battle_way";
constexpr const char* kAskBeforeYear = "settings_ask_before_year";
constexpr const char* kQuality = "settings_quality";

Settings clamped(Settings s) {
  s.musicVolume = std::clamp(s.musicVolume, 0, 100);
  s.masterVolume = std::clamp(s.masterVolume, 0, 100);
  // Falls back to 1, not to the nearest speed: a stored 3 becomes 1.
  if (s.fightSpeed != 1 && s.fightSpeed != 2 && s.fightSpeed != 4) s.fightSpeed = 1;
  // The enum may carry a number cast straight from the store, so the range is tested on the int: 7
  // becomes Default.
  int language = static_cast<int>(s.language);
  if (language < 0 || language > 2) s.language = Language::Default;
  if (s.battleWay != BattleWay::Ladder) s.battleWay = BattleWay::Endless;
  const int quality = static_cast<int>(s.quality);
  if (quality < 0 || quality > 2) s.quality = engine::QualityChoice::Auto;
  return s;
}
}  // namespace

void GameSettings::reload() {
  // An untouched Settings supplies the fallbacks, which leaves the header as the one place that
  // states them.
  Settings d;
  Settings s;
  s.soundEffects = engine::Prefs::getInt(kSoundEffects, d.soundEffects) != 0;
  s.musicVolume = engine::Prefs::getInt(kMusicVolume, d.musicVolume);
  s.masterVolume = engine::Prefs::getInt(kMasterVolume, d.masterVolume);
  s.fightSpeed = engine::Prefs::getInt(kFightSpeed, d.fightSpeed);
  s.floatingNumbers = engine::Prefs::getInt(kFloatingNumbers, d.floatingNumbers) != 0;
  s.language = static_cast<Language>(engine::Prefs::getInt(kLanguage, static_cast<int>(d.language)));
  s.battleWay = static_cast<BattleWay>(engine::Prefs::getInt(kBattleWay, static_cast<int>(d.battleWay)));
  s.askBeforeYear = engine::Prefs::getInt(kAskBeforeYear, d.askBeforeYear) != 0;
  s.quality = static_cast<engine::QualityChoice>(engine::Prefs::getInt(kQuality, static_cast<int>(d.quality)));
  store().settings = clamped(s);
  store().loaded = true;
}

const Settings& GameSettings::current() {
  if (!store().loaded) reload();
  return store().settings;
}

void GameSettings::apply(const Settings& settings) {
  Settings s = clamped(settings);
  // The copy is replaced before the listeners run, so one that calls current() sees the new
  // values.
  store().settings = s;
  store().loaded = true;
  using engine::PrefsMerge;
  engine::Prefs::change({{kSoundEffects, PrefsMerge::Replace, s.soundEffects},
                         {kMusicVolume, PrefsMerge::Replace, s.musicVolume},
                         {kMasterVolume, PrefsMerge::Replace, s.masterVolume},
                         {kFightSpeed, PrefsMerge::Replace, s.fightSpeed},
                         {kFloatingNumbers, PrefsMerge::Replace, s.floatingNumbers},
                         {kLanguage, PrefsMerge::Replace, static_cast<int>(s.language)},
                         {kAskBeforeYear, PrefsMerge::Replace, s.askBeforeYear},
                         {kQuality, PrefsMerge::Replace, static_cast<int>(s.quality)},
                         {kBattleWay, PrefsMerge::Replace, static_cast<int>(s.battleWay)}});
  auto listeners = store().listeners;  // a listener may remove itself
  for (auto& [id, listener] : listeners) listener(s);
}

int GameSettings::addListener(Listener listener) {
  // Ids only rise, so an id kept after its removal does not hit a later listener.
  int id = store().nextId++;
  store().listeners[id] = std::move(listener);
  return id;
}

void GameSettings::removeListener(int id) { store().listeners.erase(id); }

}  // namespace services

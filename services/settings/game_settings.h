#pragma once
// The player's settings, kept in the preference store beside the difficulty.
// Every game reads them here; a change is saved at once and announced to the
// listeners so that it applies without a restart.
#include <functional>

#include "engine/platform/quality.h"

namespace services {

enum class Language { Default = 0, Chinese = 1, English = 2 };
// How the auto-battler is played: round after round for ever, or a Ladder
// with health that ends won or lost.
enum class BattleWay { Endless = 0, Ladder = 1 };

struct Settings {
  bool soundEffects = true;
  int musicVolume = 100;   // percent
  int masterVolume = 100;  // percent
  int fightSpeed = 1;      // 1, 2 or 4
  bool floatingNumbers = true;
  Language language = Language::Default;  // Default: each game's own language
  BattleWay battleWay = BattleWay::Endless;  // the last one chosen
  // The board game asks before a year ends with pieces in the box or an offer untaken.
  bool askBeforeYear = true;
  engine::QualityChoice quality = engine::QualityChoice::Auto;  // the picture's level
};

class GameSettings {
 public:
  static const Settings& current();
  // Clamps out-of-range values, saves and tells every listener.
  static void apply(const Settings& settings);
  // Reads the store again (after the preference folder changed).
  static void reload();

  using Listener = std::function<void(const Settings&)>;
  static int addListener(Listener listener);
  static void removeListener(int id);
};

}  // namespace services

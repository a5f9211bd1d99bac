#pragma once
// The settings: each control changes one value, which is saved and applied at
// once. A scene shows the rows that concern it; the others are left unset.
#include "engine/core/component.h"
#include "engine/ui/graphic.h"
#include "services/settings/game_settings.h"

namespace Ormund {

class SettingsPanel : public engine::Component {
  ENGINE_COMPONENT(SettingsPanel)
 public:
  engine::Ref<engine::Text> soundEffects, musicVolume, masterVolume, fightSpeed, floatingNumbers, language, askBeforeYear,
      quality;

  static constexpr int kVolumeStep = 10;
  void toggleSoundEffects();
  void changeMusicVolume(int by);
  void changeMasterVolume(int by);
  void nextFightSpeed();
  void toggleFloatingNumbers();
  void nextLanguage();
  void toggleAskBeforeYear();
  // Auto, High, Low: in force at once, and kept.
  void nextQuality();

  void awake() override;
  void onDestroy() override;
  bool updatesWhilePaused() const override { return true; }
  void visitRefs(engine::RefVisitor& v) override {
    v(soundEffects)(musicVolume)(masterVolume)(fightSpeed)(floatingNumbers)(language)(askBeforeYear)(quality);
  }

 private:
  void show(const services::Settings& settings);
  // Handle from addListener, kept so that onDestroy can remove the same listener.
  int listener_ = 0;
};

}  // namespace Ormund

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "scenes/builders.h"
#include "scenes/overlay/game_overlay.h"
#include "scenes/overlay/overlay.h"
#include "scenes/shared_sounds.h"
#include "scenes/start/history_panel.h"
#include "scenes/start/start_parts.h"

namespace Ormund {

// The title screen: the monster on a candle-lit table, a way into each game.
void buildStartScene() {
  using namespace start_scene;
  engine::Camera& camera = BuildTable();
  BuildRoom();
  // It faces the player, across the table from the wall.
  BuildMonster({0.0f, 0.0f, 0.0f}).transform().setLocalEulerAngles({0.0f, 180.0f, 0.0f});
  BuildInterface(camera);
  OverlayPlan plan;
  plan.inGame = false;
  plan.ownLanguage = services::Language::Default;  // its texts mix both languages
  plan.wideAnchor = plan.tallAnchor = {1.0f, 1.0f};
  plan.wideOffset = {-120.0f, -60.0f};
  plan.tallOffset = {-110.0f, -270.0f};
  GameOverlay& overlay = BuildOverlay(plan);
  engine::Ref<engine::GameObject> chooser = BuildWayChooser(overlay);
  BuildHistory(overlay);
  engine::Ref<GameOverlay> asking = overlay;
  engine::World::current().findByPath("Canvas/AutoBattlerButton")->getComponent<engine::Button>()->onClick.addListener(
      [asking, chooser] {
        if (asking && chooser) asking->openPanel(*chooser);
      });
}

void prepareStartScene() { sharedSounds(); }

}  // namespace Ormund

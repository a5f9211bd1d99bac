/*
 * Lays the notice, the records and the pause and help overlay over a finished interface and ties
 * them to the running battle. Little state is copied: the help steps and the overlay get callbacks
 * that ask the managers when called, so they follow the game after the build. The interface, its
 * layout component and the winner panel must exist beforehand, as they are used without a check.
 * The presence of a Ladder decides the records' place and kind, and whether a run's end opens the
 * summary.
 */
#include "auto_battler/army_manager.h"
#include "auto_battler/game_manager.h"
#include "auto_battler/ladder.h"
#include "auto_battler/synergy/synergy_manager.h"
#include "auto_battler/user_interface_manager.h"
#include "engine/core/world.h"
#include "scenes/aspect_layout.h"
#include "scenes/auto_battler/affordability_look.h"
#include "scenes/auto_battler/battle_summary.h"
#include "scenes/auto_battler/combat_controls_look.h"
#include "scenes/auto_battler/fight_speed.h"
#include "scenes/auto_battler/notice_line.h"
#include "scenes/interface_kit.h"
#include "scenes/auto_battler/parts.h"
#include "scenes/overlay/game_overlay.h"
#include "scenes/overlay/overlay.h"
#include "scenes/overlay/records_label.h"

namespace Ormund::battle_scene {

namespace {

// Pairs each instruction with the objects it points at and a maker of its condition. Calling the
// maker gives the test itself, so a step can note a starting state at that moment.
std::vector<HelpSteps::Step> helpSteps() {
  auto bought = [] {
    // Counted when the maker is called and kept by the test: with 2 units owned then, the step
    // holds from the third, so units bought earlier do not count.
    const std::size_t owned = ArmyManager::Instance()->PlayerTotalRoster().size();
    return [owned] { return ArmyManager::Instance()->PlayerTotalRoster().size() > owned; };
  };
  // These two keep no starting count: a unit already on the board, or a fight already running,
  // satisfies them at once.
  auto fielded = [] { return [] { return !ArmyManager::Instance()->ActivePlayerPawns().empty(); }; };
  auto started = [] { return [] { return GameManager::Instance()->InCombat(); }; };
  // The tooltip open on a synergy, not on a shop card.
  auto read = [] {
    return [] {
      // Shop cards write to this same tooltip, so its being open proves nothing; the title must
      // also match a synergy's name.
      UserInterfaceManager& ui = *UserInterfaceManager::Instance();
      if (!ui.TooltipPanelDesktop().isActive || !ui.TooltipName()) return false;
      for (const auto& object : SynergyManager::Instance()->synergies)
        if (object.synergy && object.synergy->name == ui.TooltipName()->text) return true;
      return false;
    };
  };
  // The order here is the order of play: buy, place, fight. The step on combining has no
  // condition, hence its nullptr.
  return {
      {"Tap a unit in the shop to buy it onto your bench.",
       HelpSteps::childrenOf("Canvas/Shop Menu/Shop Slot Grid", "Shop Slot"), bought},
      {"Drag a unit from the bench onto your half of the board: the four rows nearest you.",
       HelpSteps::childrenOf("Chess Board", "Player Tile"), fielded},
      {"Press Start Round: your units and the enemy's fight on their own until one side is wiped out.",
       HelpSteps::at({"Canvas/Start Round Button"}), started},
      {"Three copies of a unit on the bench combine into one stronger unit.", HelpSteps::childrenOf("Bench", "Bench Tile"),
       nullptr},
      {"Units of the same origin or class unlock the bonuses shown on the left; point at one to read it.",
       HelpSteps::childrenOf("Canvas/Synergy Panel", ""), read},
  };
}

}  // namespace

void BuildOverlayAndRecords(const Interface& built, GameManager& game, UserInterfaceManager& ui) {
  game.gameObject().addComponent<FightSpeed>();
  auto& affordable = game.gameObject().addComponent<AffordabilityLook>();
  affordable.reroll = built.rerollButton->getComponent<engine::Button>();
  affordable.buyExperience = built.buyExperienceButton->getComponent<engine::Button>();
  auto& combat = game.gameObject().addComponent<CombatControlsLook>();
  combat.start = built.startButton->getComponent<engine::Button>();
  combat.startLabel = built.startButton->getComponentInChildren<engine::Text>();

  engine::Text& notice = UiText("Notice", built.root->transform(), {0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, -118.0f},
                                {760.0f, 44.0f}, "", TypeScale::kBody, Rgb(0xff8a70), engine::TextAlign::MiddleCenter);
  // The component sits on the very object whose text it is given, and the text starts empty.
  notice.gameObject().addComponent<NoticeLine>().text = notice;
  auto& layout = *built.root->getComponent<AspectLayout>();
  // Above the controls on a tall screen, where the pause control sits under the army count.
  layout.addTall(Rect(notice.gameObject()), {0.5f, 0.0f}, {0.0f, 410.0f}, {860.0f, 44.0f});
  // Under the Ladder's line, where there is one.
  // The scene wakes once built: the round manager has not taken the Ladder yet.
  const engine::Ref<Ladder> ladder = Ladder::Find();
  // The Ladder's line is centred at -22 and 34 tall, so it reaches down to -39; records left at
  // -42 would crowd it, and -62 leaves it room.
  const float recordsY = ladder ? -62.0f : -42.0f;
  RecordsLabel& records = AddRecordsLabel(*ui.WinnerMessagePanel().menuTransform,
                                         ladder ? RecordsLabel::Game::Ladder : RecordsLabel::Game::Battle,
                                         {0.0f, recordsY}, {430.0f, 30.0f}, TypeScale::kBody);
  // 24 px on a tall phone, across the panel widened for it.
  layout.addTall(Rect(records.gameObject()), {0.0f, recordsY}, {620.0f, 40.0f});
  layout.addTallFont(*records.getComponent<engine::Text>(), 30.0f);

  OverlayPlan plan;
  plan.ownLanguage = services::Language::English;
  engine::Ref<GameManager> manager = game;
  // A run counts as underway from the first unit owned, the first fight or any round past the
  // first. In round 1 with an empty roster there is nothing to lose, so the answer is false. A
  // Ladder climb that is over is ruled out first, because its round number and roster could still
  // say yes.
  plan.runUnderway = [manager] {
    if (manager && manager->LadderScript() && manager->LadderScript()->Over()) return false;
    return manager && (manager->CurrentRound() > 1 || manager->InCombat() ||
                       !manager->ArmyManagerScript()->PlayerTotalRoster().empty());
  };
  // Top right, clear of the synergies on the left.
  plan.wideAnchor = {1.0f, 1.0f};
  // Offsets from a top right anchor are negative to move inwards, to the left and down.
  plan.wideOffset = {-64.0f, -64.0f};
  // Right of the top bar and the army count on a tall screen, above the synergies.
  plan.tallAnchor = {1.0f, 1.0f};
  plan.tallOffset = {-64.0f, -64.0f};
  plan.helpWideAnchor = {1.0f, 1.0f};
  plan.helpWideOffset = {-196.0f, -280.0f};
  plan.helpTallAnchor = {0.5f, 1.0f};
  plan.helpTallOffset = {0.0f, -302.0f};
  plan.help = helpSteps();
  plan.helpSeenKey = "help_seen_auto_battler";
  plan.helpReady = [] { return true; };
  // The plan must be complete by here, and the summary needs the overlay this returns.
  GameOverlay& overlay = BuildOverlay(plan);
  BuildBattleSummary(overlay);
  if (ladder) {
    engine::Ref<GameOverlay> shown = overlay;
    // The listener keeps its own reference and tests it, since the event may fire long after this
    // function has returned.
    ladder->OnRunOver.addListener([shown] {
      if (shown) shown->showSummary();
    });
  }
}

}  // namespace Ormund::battle_scene

/*
 * Lays the help, the pause overlay and the end cards' foot lines over a board scene that already
 * stands. BuildOverlayAndRecords finds the display, the player and the settlement button by type
 * and uses them at once, so whatever creates them has to run first. It then fills an OverlayPlan,
 * builds the overlay from it, and links the overlay back to the cards' saved lines and to the
 * button's question. The help steps and the plan's tests are callables that read the game's state
 * when called, not when the scene is built.
 */
#include "board_game/chess.h"
#include "board_game/draw_machine.h"
#include "board_game/enemy.h"
#include "board_game/game_mgr.h"
#include "board_game/life_attributes.h"
#include "board_game/ui_show.h"
#include "engine/core/world.h"
#include "scenes/aspect_layout.h"
#include "scenes/main/end_card_foot.h"
#include "scenes/main/level_hint.h"
#include "scenes/main/main_parts.h"
#include "scenes/interface_kit.h"
#include "scenes/overlay/game_overlay.h"
#include "scenes/overlay/overlay.h"
#include "scenes/overlay/records_label.h"
#include "services/settings/records.h"

namespace Ormund::main_scene {

namespace {

// The pieces in the box, or the empty box.
std::vector<engine::GameObject*> boxPieces() {
  std::vector<engine::GameObject*> pieces;
  // Read at each call, so the list follows the box as pieces come and go; empty slots are skipped.
  for (const auto& piece : GameMgr::Instance()->AllPrepareChess)
    if (piece) pieces.push_back(&piece->gameObject());
  if (pieces.empty()) return HelpSteps::at({"WoodenBox"})();
  return pieces;
}

// Each step holds its text, a finder for what it points at, and a maker of its completion test, or
// nullptr for none. Calling the maker gives a new test with its own captured state.
std::vector<HelpSteps::Step> helpSteps() {
  auto chosen = [] {
    return [] {
      const GameMgr& game = *GameMgr::Instance();
      // A piece already on the board passes too, so the step doesn't depend on catching the
      // selected state.
      return game.state == GameState::SelectedChess || !game.AllOnTheChessboardChess.empty();
    };
  };
  auto placed = [] { return [] { return !GameMgr::Instance()->AllOnTheChessboardChess.empty(); }; };
  auto rung = [] {
    // Taken when the test is made: one made in year 3 passes once NumberrRound reaches 4.
    const int year = GameMgr::Instance()->NumberrRound;
    return [year] { return GameMgr::Instance()->NumberrRound > year; };
  };
  // Once an offer has been seen in the machine, taking it empties every slot.
  auto taken = [] {
    // The flag lives in the closure, hence mutable. Empty slots at first give false, a filled slot
    // sets seen but still gives false, and empty slots after that give true. Without it, a machine
    // that had offered nothing yet would pass.
    return [seen = false]() mutable {
      bool offered = false;
      for (const auto& slot : DrawCtr::Instance()->rewardCtrs) offered = offered || (slot && slot->Reward);
      seen = seen || offered;
      return seen && !offered;
    };
  };
  return {
      {"点选木盒里的一个法器。", boxPieces, chosen},
      {"再点一个空的阵眼，法器落在那里，技能随即生效，灵力归你。", HelpSteps::childrenOf("Board", "Cell "), placed},
      {"敲响破损仙铃，一年便过去：阵上的法器都回到神瓮。", HelpSteps::at({"Bell"}), rung},
      {"仙铃响后，抽取机送来三个法器，点选一个放入神瓮。", HelpSteps::childrenOf("DrawMachine/Body", "RewardSlot"), taken},
      {"每五年敌人来收取灵力，一次比一次多；左上角写着何时、多少。", HelpSteps::at({"Canvas/Info/Demand"}), nullptr},
      {"灵力超过3300（每级难度再加500）即功德圆满；灵力降到0或以下则失败。", HelpSteps::at({"PowerNumber"}), nullptr},
  };
}

}  // namespace

void BuildOverlayAndRecords() {
  UIShow& show = *engine::findObjectOfType<UIShow>();
  PlayerAttributes& player = *engine::findObjectOfType<PlayerAttributes>();
  player.ChangeBloodEvent.addListener([] { services::Records::boardPower(PlayerAttributes::PA->Hp); });
  // The end cards are direct children of the canvas that carries the AspectLayout; nesting them
  // deeper would break this lookup.
  AspectLayout& layout = *show.GameOverPanel->transform().parent()->gameObject().getComponent<AspectLayout>();
  // Collected here because the overlay that takes them is built only after the cards are done.
  std::vector<engine::Text*> savedLines;
  for (engine::GameObject* card : {show.GameOverPanel.get(), show.VectoryPanel.get()}) {
    // Offsets from the centre: 84 - 398 = -314 on a wide screen, 420 - 790 = -370 on a tall one.
    // The records and the saved line share this spot, and EndCardFoot is given both.
    const glm::vec2 foot{0.0f, Cards::kTop - Cards::kRecordsDown}, tallFoot{0.0f, Cards::kTallTop - Cards::kTallRecordsDown};
    RecordsLabel& records = AddRecordsLabel(card->transform(), RecordsLabel::Game::Board, foot, {900.0f, 64.0f}, TypeScale::kBody);
    layout.addTall(Rect(records.gameObject()), tallFoot, {660.0f, 64.0f});
    engine::Text& saved = UiText("Saved", card->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, foot, {900.0f, 64.0f}, "",
                                 TypeScale::kBody, Rgb(0xd8c8b0), engine::TextAlign::MiddleCenter);
    layout.addTall(Rect(saved.gameObject()), tallFoot, {660.0f, 64.0f});
    auto& endFoot = card->addComponent<EndCardFoot>();
    endFoot.records = records.gameObject();
    endFoot.saved = saved;
    savedLines.push_back(&saved);
  }

  // The level name takes the pointer, so that pointing at it explains the levels.
  engine::Text& level = *player.Level_Text;
  level.raycastTarget = true;
  level.gameObject().addComponent<LevelHint>();

  OverlayPlan plan;
  plan.ownLanguage = services::Language::Chinese;
  engine::Ref<UIShow> display = show;
  auto playing = [display] {
    // True while none of the three cards is up; the Ref is tested first, so a display that is gone
    // gives false.
    return display && !display->MainPanel->activeSelf() && !display->GameOverPanel->activeSelf() &&
           !display->VectoryPanel->activeSelf();
  };
  plan.runUnderway = playing;
  plan.wideAnchor = {1.0f, 0.0f};
  plan.wideOffset = {-64.0f, 64.0f};
  // On a phone the box spans the bottom edge: the control waits in the top right
  // corner, beside the info panel, high enough to stay clear of the description
  // under it on a squarer tablet, where this canvas is scaled larger.
  plan.tallAnchor = {1.0f, 1.0f};
  plan.tallOffset = {-64.0f, -64.0f};
  // The help stands just clear of the pause control under it.
  plan.helpWideAnchor = {1.0f, 0.0f};
  plan.helpWideOffset = {-196.0f, 266.0f};
  plan.helpTallAnchor = {0.5f, 1.0f};
  plan.helpTallOffset = {0.0f, -315.0f};
  plan.help = helpSteps();
  plan.helpSeenKey = "help_seen_board_game";
  plan.helpReady = playing;
  plan.fightSpeedRow = false;
  plan.askBeforeYearRow = true;
  GameOverlay& overlay = BuildOverlay(plan);
  for (engine::Text* saved : savedLines) overlay.exportMessages.emplace_back(*saved);

  engine::Ref<GameOverlay> asking = overlay;
  engine::findObjectOfType<SettlementButtonCtr>()->askFirst = [asking](const std::string& question,
                                                                       std::function<void()> ring) {
    // The setting is read at each ring, so a change counts from the next one. With no overlay to
    // ask through, the year goes ahead unasked.
    if (!asking || !services::GameSettings::current().askBeforeYear) {
      ring();
      return;
    }
    asking->ask(question, std::move(ring), [] {
      // Starts from a copy of the current settings so that applying it changes this one field and
      // keeps the rest.
      services::Settings s = services::GameSettings::current();
      s.askBeforeYear = false;
      services::GameSettings::apply(s);
    });
  };
}

}  // namespace Ormund::main_scene

/*
 * Moves a piece between draw pile, preparation box and board, and keeps its look and claims in
 * step with its state. Each transition takes the piece out of GameMgr's lists, puts it in the new
 * one, sets chessState and calls Refresh, which reads lookOf to switch parts and give up the cell
 * or slot. Flights are tweens that finish by calling a landing method. Placing a piece cuts any
 * flight short, runs its skills and then settles its power with the player.
 */
#include "board_game/chess.h"

#include <algorithm>

#include "board_game/board_moves.h"
#include "board_game/game_mgr.h"
#include "board_game/ui_show.h"
#include "engine/core/press_acts.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "services/audio_camera/camera_ctr.h"
#include "services/audio_camera/music_ctr.h"
#include "services/effects/effect_mgr.h"
#include "services/settings/game_settings.h"

namespace Ormund {

namespace {
// Raised before use, so the first piece after a restart is number 1.
int nextPieceNumber = 0;

struct Look {
  bool collider, selectMark, powerText, releaseCell, releaseSlot;
};

// The one table of what each state shows and gives up. A selected piece keeps its slot, and a
// piece on the board gives up the slot but keeps its cell.
Look lookOf(ChessState state) {
  switch (state) {
    case ChessState::DrawPile: return {false, false, false, true, true};
    case ChessState::Prepare: return {true, false, true, true, false};
    case ChessState::Select: return {true, true, true, true, false};
    case ChessState::OnTheChessboard: return {false, false, true, false, true};
    case ChessState::Died: return {false, false, false, true, true};
    case ChessState::None: break;
  }
  return {false, false, true, true, true};
}
}  // namespace

void ChessCtr::restartNumbering() { nextPieceNumber = 0; }

void ChessCtr::awake() {
  gameObject().setName("Piece " + std::to_string(++nextPieceNumber));
  if (engine::Transform* tail = transform().find("Tail")) Tail = tail->gameObject();
  SetVisible(Tail, false);
  if (SelectEffect) markScale_ = SelectEffect->transform().localScale();
  // Read before SetPowerText first shrinks the number, since this size is the upper limit for
  // every later text.
  if (TMP && powerSize_ == 0.0f) powerSize_ = TMP->characterSize;
  ChessName = "【法宝】";
}

void ChessCtr::start() {
  audioSource = getComponent<engine::AudioSource>();
  Refresh();
  UIshow();
}

void ChessCtr::SetVisible(const engine::Ref<engine::GameObject>& part, bool visible) {
  if (part) part->setActive(visible);
}

void ChessCtr::ChangeState(ChessState state) {
  chessState = state;
  Refresh();
}

// Frees both sides of the link. With no cell held it does nothing, so Refresh can run repeatedly.
void ChessCtr::ReleaseNode() {
  if (!Node) return;
  Node->State = NodeState::Empty;
  Node.reset();
}

void ChessCtr::ReleaseSlot() {
  // Also keeps -1 from being cast to an index.
  if (PG < 0) return;
  GameMgr::Instance()->AllPrepareGrid.at(static_cast<std::size_t>(PG)).state = PrepareGridState::Empty;
  PG = -1;
}

// Must follow every change of chessState. It also frees the cell or slot, so it is more than a
// redraw.
void ChessCtr::Refresh() {
  Look look = lookOf(chessState);
  // A flying piece would take presses meant for the cells it passes over.
  Box_Collider->setEnabled(look.collider && !flying_);
  Box_Collider->size = chessState == ChessState::OnTheChessboard ? boardTouchSize : boxTouchSize;
  ShowMark(look.selectMark);
  TMP->gameObject().setActive(look.powerText);
  if (look.releaseCell) ReleaseNode();
  if (look.releaseSlot) ReleaseSlot();
}

void ChessCtr::ShowMark(bool selected) {
  const bool hoveredInBox = hovered_ && chessState == ChessState::Prepare;
  SetVisible(SelectEffect, selected || hoveredInBox);
  if (!SelectEffect) return;
  SelectEffect->transform().setLocalScale(
      selected ? markScale_ * glm::vec3(selectMarkGrowth, 1.0f, selectMarkGrowth) : markScale_);
  if (auto* ring = SelectEffect->getComponent<engine::MeshRenderer>())
    ring->setColor(selected ? SelectMarkColor : HoverMarkColor);
}

// Shrinks the text to fit powerWidth but never grows it past the authored size. At a width of
// 0.56, "-12" has three characters and gets at most 0.56 / 1.65, about 0.34. Empty text counts as
// one character, which avoids dividing by zero.
void ChessCtr::SetPowerText(const std::string& text, glm::vec4 color) {
  TMP->text = text;
  TMP->color = color;
  // Digits are about 0.55 of the size across.
  TMP->characterSize = std::min(powerSize_, powerWidth / (0.55f * float(std::max<std::size_t>(text.size(), 1))));
}

void ChessCtr::UIshow() {
  if (changeShownFor_ > 0.0f) return;  // the new power shows once the change has been read
  SetPowerText(std::to_string(Hp), Hp < 0 ? glm::vec4(0.9f, 0.15f, 0.1f, 1.0f) : glm::vec4(0.2f, 0.9f, 0.3f, 1.0f));
}

void ChessCtr::ShowChange(int change) {
  if (change == 0 || !TMP || !services::GameSettings::current().floatingNumbers) return;
  // A second change during this time replaces the first and restarts the clock; the two are not
  // summed.
  changeShownFor_ = changeSeconds;
  SetPowerText((change > 0 ? "+" : "-") + std::to_string(std::abs(change)), change > 0 ? gainColor : lossColor);
}

void ChessCtr::update() {
  if (changeShownFor_ <= 0.0f) return;
  changeShownFor_ -= engine::Time::deltaTime();
  // UIshow refuses to draw while time is left, so it is called only once the clock has run out.
  if (changeShownFor_ <= 0.0f) UIshow();
}

void ChessCtr::LeaveAllLists() {
  GameMgr* game = GameMgr::Instance();
  engine::Ref<ChessCtr> self(this);
  std::erase(game->AllDrawChessPile, self);
  std::erase(game->AllPrepareChess, self);
  std::erase(game->AllOnTheChessboardChess, self);
}

// Sends the piece back to the draw pile. Refresh then frees whatever cell or slot it held.
void ChessCtr::settlement() {
  LeaveAllLists();
  GameMgr::Instance()->AllDrawChessPile.emplace_back(this);
  settlementMovaPath();
  chessState = ChessState::DrawPile;
  Refresh();
}

void ChessCtr::Fly(std::vector<glm::vec3> waypoints, void (ChessCtr::*landed)()) {
  EndFlight();
  flying_ = true;
  SetVisible(Tail, true);
  // The tween may outlive the piece, so the callback holds a Ref and tests it before use.
  engine::Ref<ChessCtr> self(this);
  engine::Tweens::current()
      .path(transform(), std::move(waypoints), 0.4f, 10)
      .setEase(engine::Ease::InSine)
      .onComplete([self, landed] {
        if (!self) return;
        // Cleared before Refresh, which would otherwise leave the collider off after landing.
        self->flying_ = false;
        self->Refresh();
        ((*self).*landed)();
      });
}

// Leaves the collider as it is; callers follow with Refresh.
void ChessCtr::EndFlight() {
  engine::Tweens::current().kill(transform());
  flying_ = false;
  SetVisible(Tail, false);
}

void ChessCtr::settlementMovaPath() {
  GameMgr* game = GameMgr::Instance();
  Fly({transform().position(), game->SecondPoint->position(), game->StartPoint->position()}, &ChessCtr::LandInUrn);
}

void ChessCtr::LandInUrn() {
  startRoutine("TailNone", TailNone(0.5f));
  PlayDrawSound();
}

void ChessCtr::LandInSlot() {
  PlayDrop();
  startRoutine("TailNone", TailNone(0.5f));
}

void ChessCtr::drawChess(int pg) {
  LeaveAllLists();
  GameMgr* game = GameMgr::Instance();
  game->AllPrepareChess.emplace_back(this);
  // Comes before PG is overwritten, or the old slot would stay marked as taken.
  ReleaseSlot();
  PG = pg;
  game->AllPrepareGrid.at(static_cast<std::size_t>(pg)).state = PrepareGridState::NotEmpty;
  // The flight needs the new PG for its target, and it must start before Refresh so that the
  // collider stays off until landing.
  DrawChessMovaPath();
  chessState = ChessState::Prepare;
  Refresh();
}

void ChessCtr::DrawChessMovaPath() {
  GameMgr* game = GameMgr::Instance();
  glm::vec3 from = transform().position();
  glm::vec3 to = game->AllPrepareGrid.at(static_cast<std::size_t>(PG)).position_Transform->position();
  // Halfway between the ends, but at the height of SecondPoint, which makes the path an arc.
  glm::vec3 middle = (from + to) * 0.5f;
  middle.y = game->SecondPoint->position().y;
  Fly({from, middle, to}, &ChessCtr::LandInSlot);
}

void ChessCtr::SetOnOnTheChessboard(NodeCtr& node) { Place(node, true); }

void ChessCtr::NoneSkillSetOnOnTheChessboard(NodeCtr& node) { Place(node, false); }

void ChessCtr::Place(NodeCtr& node, bool runSkills) {
  LeaveAllLists();
  GameMgr::Instance()->AllOnTheChessboardChess.emplace_back(this);
  // A path still running would pull the piece away from the position set next.
  EndFlight();
  transform().setPosition(node.transform().position() + CheckerboardCTR::Instance()->Offect);
  // The old cell is freed before SetChess marks the new one, so placing on the same cell still
  // leaves it occupied.
  if (Node) Node->State = NodeState::Empty;
  Node = node;
  node.SetChess(*this);
  chessState = ChessState::OnTheChessboard;
  Refresh();
  if (runSkills) Skill(node);
  // The sign is turned: a piece with power 3 passes -3 to the player, one with -2 passes 2. A
  // piece that died in its own skill passes nothing.
  if (chessState != ChessState::Died) PlayerAttributes::PA->SetHp(-Hp);
  UIShow::Instance()->SetUIShow_Text();
  MusicCtr::Instance()->PlayDrop();
}

void ChessCtr::ChessDied() {
  engine::Ref<engine::GameObject> burst = EffectMgr::Instance()->getDiedEffect();
  // Placed before the piece is moved away, so the burst shows where it stood.
  if (burst) burst->transform().setPosition(transform().position());
  transform().setPosition(kShatteredPosition);
  engine::Tweens::current().shakePosition(CameraCtr::Instance()->transform(), {0.1f, glm::vec3(0.1f), 10, 90.0f, false, true});
  chessState = ChessState::Died;
  Refresh();
  LeaveAllLists();
}

engine::Routine ChessCtr::TailNone(float time) {
  co_await engine::wait(time);
  SetVisible(Tail, false);
}

void ChessCtr::PlayDrop() { audioSource->playOneShot(MusicCtr::Instance()->myAudioClip); }

void ChessCtr::PlayDrawSound() { audioSource->playOneShot(MusicCtr::Instance()->DrawSound); }

void ChessCtr::PlayEffevt() {
  engine::Ref<engine::GameObject> sparkle = EffectMgr::Instance()->getHpADDEffect();
  if (sparkle) sparkle->transform().setPosition(transform().position());
}

namespace {
void pressChess(ChessCtr& chess) {
  // PG names the piece in the move, and select() finds it again by that slot.
  if (chess.chessState == ChessState::Prepare) makeBoardMove(BoardMove::Select, chess.PG);
  if (chess.chessState == ChessState::None) chess.settlement();
}
}  // namespace

void ChessCtr::onPointerDown(const engine::PointerEvent& e) {
  if (engine::pressActs(e, engine::PressPhase::Down)) pressChess(*this);
}

void ChessCtr::onPointerUp(const engine::PointerEvent& e) {
  if (engine::pressActs(e, engine::PressPhase::Up)) pressChess(*this);
}

void ChessCtr::onPointerEnter(const engine::PointerEvent&) {
  UIShow::Instance()->SetDesc(SkillDesc());
  hovered_ = true;
  // Asks the table for the mark alone, because a full Refresh on hover could also free cells and
  // slots.
  ShowMark(lookOf(chessState).selectMark);
}

void ChessCtr::onPointerExit(const engine::PointerEvent&) {
  UIShow::Instance()->SetDesc("");
  hovered_ = false;
  ShowMark(lookOf(chessState).selectMark);
}

}  // namespace Ormund

/*
 * Carries an offer of pieces from its arrival to the player's choice. DrawCtr slides the machine
 * in and fills the slots with random pieces; a press on a slot turns into a board move that
 * carries the slot's index, while take() starts the routine that settles the chosen piece, sends
 * the machine back and then asks GameMgr for a draw. The slot list in DrawCtr is the shared state:
 * a slot finds its own index in it, and filling and clearing both walk it. The urn component
 * shakes on request and shows the size of the draw pile.
 */
#include "board_game/draw_machine.h"

#include <algorithm>

#include "board_game/board_moves.h"
#include "board_game/chess.h"
#include "board_game/game_mgr.h"
#include "board_game/ui_show.h"
#include "engine/core/press_acts.h"
#include "engine/core/world.h"
#include "engine/platform/random.h"
#include "engine/tween/tweens.h"

namespace Ormund {

// --- RewardCtr ---

void RewardCtr::onPointerDown(const engine::PointerEvent& e) {
  if (engine::pressActs(e, engine::PressPhase::Down)) press();
}

void RewardCtr::onPointerUp(const engine::PointerEvent& e) {
  if (engine::pressActs(e, engine::PressPhase::Up)) press();
}

void RewardCtr::press() {
  if (IsEmpty || !Reward) return;
  const auto& slots = DrawCtr::Instance()->rewardCtrs;
  const auto slot = std::find(slots.begin(), slots.end(), engine::Ref<RewardCtr>(this));
  if (slot != slots.end()) makeBoardMove(BoardMove::Take, static_cast<int>(slot - slots.begin()));
}

void RewardCtr::take() {
  // Tested again here because GetReware() dereferences Reward without a check of its own.
  if (IsEmpty || !Reward) return;
  startRoutine("GetReware", GetReware());
}

engine::Routine RewardCtr::GetReware() {
  ChessCtr* chess = Reward->getComponent<ChessCtr>();
  chess->transform().setParent(nullptr, true);
  chess->settlement();
  // Has to come before To(), which destroys whatever the slots still hold; otherwise the chosen
  // piece would go with the rejected ones.
  Reward.reset();
  IsEmpty = true;
  DrawCtr::Instance()->To();
  // As long as the 0.5 s slide that To() starts, so the draw is asked for once the machine is
  // back.
  co_await engine::wait(0.5);
  GameMgr::Instance()->DrawChess(5);
}

void RewardCtr::onPointerEnter(const engine::PointerEvent&) {
  if (IsEmpty)
    UIShow::Instance()->SetDesc("空");
  else if (Reward)
    UIShow::Instance()->SetDesc(Reward->getComponent<ChessCtr>()->SkillDesc());
}

void RewardCtr::onPointerExit(const engine::PointerEvent&) {
  if (IsEmpty || Reward) UIShow::Instance()->SetDesc("");
}

// --- DrawCtr ---

void DrawCtr::init() {
  Canvariation = true;
  Go();
}

void DrawCtr::Slide(engine::Transform& from, engine::Transform& to) {
  // A slide still running would drag the machine back the other way.
  engine::Tweens::current().kill(Draw->transform());
  engine::Tweens::current().path(Draw->transform(), {from.position(), to.position()}, 0.5f, 10);
}

void DrawCtr::Go() {
  Slide(*StartPoint, *EndPoint);
  GenerateReward();
  audioSource->playOneShot(GoClip);
}

void DrawCtr::GenerateReward() {
  auto& kinds = GameMgr::Instance()->AllChessPrefab;
  for (auto& slot : rewardCtrs) {
    if (slot->Reward) engine::World::current().destroyImmediate(*slot->Reward);
    // The upper bound is excluded: with 10 kinds the index runs from 0 to 9. Slots draw
    // independently, so one kind can fill several of them.
    int index = engine::Random::range(0, static_cast<int>(kinds.size()));
    engine::GameObject& piece = engine::instantiate(*kinds.at(static_cast<std::size_t>(index)));
    piece.transform().setPosition(slot->Girdposition->position());
    piece.transform().setParent(slot->Girdposition.get(), true);
    slot->Reward = piece;
    slot->IsEmpty = false;
  }
  // One roll decides for the whole offer: 0 to 24, which is 25 chances in 100, varies the piece in
  // every slot, and 25 to 99 leaves them all as made.
  if (engine::Random::range(0, 100) > 24) return;
  for (auto& slot : rewardCtrs) slot->Reward->getComponent<ChessCtr>()->variation();
}

void DrawCtr::To() {
  Slide(*EndPoint, *StartPoint);
  audioSource->playOneShot(ToClip);
  DelectReward();
}

void DrawCtr::DelectReward() {
  for (auto& slot : rewardCtrs)
    if (slot->Reward) engine::World::current().destroyImmediate(*slot->Reward);
}

// --- GumballCtr ---

void GumballCtr::Shark(float time) {
  // The callback holds this reference instead of `this`, and tests it before use, because the
  // shake may finish after the urn is gone.
  engine::Ref<engine::Transform> urn(transform());
  engine::Tweens::current()
      .shakeRotation(transform(), {time, glm::vec3(10.0f), 10, 90.0f, false, true})
      .onComplete([urn] {
        if (urn) engine::Tweens::current().kill(*urn, false);
      });
  audioSource->play();
}

void GumballCtr::onPointerEnter(const engine::PointerEvent&) {
  UIShow::Instance()->SetDesc("【神瓮】\n法器数量:" + std::to_string(GameMgr::Instance()->AllDrawChessPile.size()));
}

void GumballCtr::onPointerExit(const engine::PointerEvent&) { UIShow::Instance()->SetDesc(""); }

}  // namespace Ormund

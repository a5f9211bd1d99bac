// The Ladder on screen: the health in a framed panel at the top left, a bar
// under its figure, and what each round did to the climb under the round's
// result.
#include "auto_battler/ladder.h"
#include "auto_battler/user_interface_manager.h"
#include "engine/core/world.h"
#include "scenes/aspect_layout.h"
#include "scenes/auto_battler/parts.h"
#include "scenes/interface_kit.h"

namespace Ormund::battle_scene {

namespace {
constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kPanel{240.0f, 44.0f};
constexpr glm::vec2 kTallPanel{300.0f, 50.0f};

// Changes a rectangle the layout already places, on both shapes of screen.
void replace(AspectLayout& layout, engine::RectTransform& rect, float height, float y) {
  auto apply = [&](glm::vec2& position, glm::vec2& size) {
    if (height > 0.0f) size.y = height;
    if (y != 0.0f) position.y = y;
  };
  glm::vec2 position = rect.anchoredPosition();
  apply(position, rect.sizeDelta);
  rect.setAnchoredPosition(position);
  for (AspectLayout::Placement& placed : layout.placements)
    if (placed.rect.get() == &rect) {
      apply(placed.wide.position, placed.wide.size);
      apply(placed.tall.position, placed.tall.size);
    }
}

}  // namespace

void BuildLadderLook(const Interface& built, Ladder& ladder, UserInterfaceManager& ui) {
  engine::Transform& root = built.root->transform();
  engine::Image& panel =
      UiFramedPanel("Ladder Panel", root, kTopLeft, kTopLeft, {8.0f, -6.0f}, kPanel, Pointer::Blocks);
  const float inset = PanelLook::kFrame + 2.0f;
  engine::GameObject& track = UiSpan("Health Track", panel.transform(), {0.0f, 0.0f}, {1.0f, 1.0f},
                                     glm::vec2(inset), glm::vec2(-inset));
  AddImage(track, Rgb(0x2a1410), Pointer::PassesThrough);
  engine::Image& bar = AddImage(UiFill("Health Bar", track.transform()), Rgb(0x8a2a20), Pointer::PassesThrough);
  bar.filled = true;
  engine::Text& health = UiText("Health Text", panel.transform(), kCentre, kCentre, {0.0f, 0.0f}, kPanel, "", 22.0f,
                                Rgb(0xfff0d0), engine::TextAlign::MiddleCenter);
  ladder.SetHealthText(&health);
  ladder.SetHealthBar(&bar);

  // The winner panel grows to hold the climb's line between the result and the records.
  auto& layout = *built.root->getComponent<AspectLayout>();
  engine::Transform& winner = *ui.WinnerMessagePanel().menuTransform;
  for (engine::Transform* marker : {&winner, ui.WinnerMessagePanel().activePosition.get(),
                                    ui.WinnerMessagePanel().hiddenPosition.get()})
    replace(layout, Rect(marker->gameObject()), 176.0f, 0.0f);
  replace(layout, Rect(ui.WinnerMessageText()->gameObject()), 0.0f, 36.0f);
  engine::Text& told = UiText("Ladder Text", winner, kCentre, kCentre, {0.0f, -22.0f}, {430.0f, 34.0f}, "", 22.0f,
                              Rgb(0xffb49a), engine::TextAlign::MiddleCenter);
  ladder.SetRoundText(&told);
  ladder.ShowHealth();

  // On a tall phone, left of the army count under the top bar; the count,
  // centred there in the endless game, moves over to stay whole.
  layout.addTall(Rect(panel.gameObject()), {8.0f, -52.0f}, kTallPanel);
  const float armyX = 16.0f + kTallPanel.x + 0.5f * (kTallArmyCount.x - layout.tallReference.x);
  layout.addTall(Rect(ui.ArmyCountDisplay().activePosition->gameObject()), {armyX, -56.0f}, kTallArmyCount);
  layout.addTall(Rect(ui.ArmyCountDisplay().hiddenPosition->gameObject()), {armyX, 200.0f}, kTallArmyCount);
  layout.addTall(Rect(health.gameObject()), {0.0f, 0.0f}, kTallPanel);
  layout.addTallFont(health, kReadableOnTall);
  layout.addTall(Rect(told.gameObject()), {0.0f, -22.0f}, {620.0f, 40.0f});
  layout.addTallFont(told, kReadableOnTall);
}

}  // namespace Ormund::battle_scene

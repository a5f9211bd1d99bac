// Entering the auto-battler asks how to play it: Endless or the Ladder, each
// with its records. The last choice is marked and kept with the settings.
#include "auto_battler/ladder.h"
#include "engine/core/scenes.h"
#include "scenes/aspect_layout.h"
#include "scenes/overlay/game_overlay.h"
#include "scenes/overlay/overlay_kit.h"
#include "scenes/overlay/records_label.h"
#include "scenes/start/start_parts.h"

namespace Ormund::start_scene {

namespace {

using namespace overlay;
using services::BattleWay;

// Each pair is the size in the wide and in the tall layout. Two cards fit side by side in the wide
// panel, reaching 245 + 235 = 480 of its half width of 500, and one above the other in the tall
// one.
constexpr glm::vec2 kWidePanel{1000.0f, 480.0f}, kTallPanel{700.0f, 1160.0f};
constexpr glm::vec2 kWideCard{470.0f, 330.0f}, kTallCard{640.0f, 440.0f};

// `name` becomes the name of the card's object and `title` is what the player reads. `body` owns
// its string because the ladder's text is put together at run time.
struct Way {
  BattleWay way;
  const char* name;
  const char* title;
  std::string body;
  RecordsLabel::Game records;
};

// Starts from a copy of the current settings so that the others keep their values. The choice is
// applied before the load, so it is in place whenever the next scene reads it.
void enter(BattleWay way) {
  services::Settings settings = services::GameSettings::current();
  settings.battleWay = way;
  services::GameSettings::apply(settings);
  engine::Scenes::current().load("AutoBattler");
}

// A framed control holding a way's name, what it is and its records; the
// last one chosen has the bright frame and says so.
engine::Button& Card(const Way& way, engine::Transform& parent, AspectLayout& places, float x, float tallY) {
  // Decided once, as the card is built; nothing here moves the mark later.
  const bool last = services::GameSettings::current().battleWay == way.way;
  // The frame takes the pointer and the face lets it through, so a press anywhere on the card
  // reaches the object that holds the button. The face is 10 smaller each way, which leaves a
  // border of 5.
  engine::Image& frame = UiImage(way.name, parent, kCentre, kCentre, {x, -45.0f}, kWideCard,
                                 last ? kTitleGold : Rgb(0x8a6a3a), Pointer::Blocks);
  Place(places, frame, {x, -45.0f}, kWideCard, {0.0f, tallY}, kTallCard);
  engine::Image& face = UiImage("Face", frame.transform(), kCentre, kCentre, {0.0f, 0.0f}, kWideCard - glm::vec2(10.0f),
                                Rgb(0x3a2016), Pointer::PassesThrough);
  Place(places, face, {0.0f, 0.0f}, kWideCard - glm::vec2(10.0f), {0.0f, 0.0f}, kTallCard - glm::vec2(10.0f));
  engine::Transform& t = frame.transform();
  engine::Text& title = Caption("Title", t, {0.0f, 120.0f}, {440.0f, 56.0f}, way.title, 42.0f, kTitleGold);
  Place(places, title, {0.0f, 120.0f}, {440.0f, 60.0f}, {0.0f, 180.0f}, {600.0f, 60.0f});
  if (last) {
    engine::Text& tag = Caption("Last", t, {0.0f, 82.0f}, {440.0f, 30.0f}, "Last played", 22.0f, Rgb(0xc9a27a));
    Place(places, tag, {0.0f, 82.0f}, {440.0f, 30.0f}, {0.0f, 136.0f}, {600.0f, 34.0f});
  }
  engine::Text& body = Caption("Body", t, {0.0f, -8.0f}, {440.0f, 130.0f}, way.body, 24.0f);
  Place(places, body, {0.0f, -8.0f}, {440.0f, 130.0f}, {0.0f, 30.0f}, {600.0f, 170.0f});
  RecordsLabel& records = AddRecordsLabel(t, way.records, {0.0f, -128.0f}, {440.0f, 50.0f}, 20.0f);
  Place(places, records, {0.0f, -128.0f}, {440.0f, 50.0f}, {0.0f, -170.0f}, {600.0f, 70.0f});
  auto& button = frame.gameObject().addComponent<engine::Button>();
  button.targetGraphic = &face;
  // The listener outlives `way`, which refers to a local of BuildWayChooser, so it keeps its own
  // copy of the value.
  const BattleWay chosen = way.way;
  button.onClick.addListener([chosen] { enter(chosen); });
  return button;
}

}  // namespace

// Needs the overlay's AspectLayout to exist already, since every piece is registered with it. The
// dialog is returned hidden, for openPanel to show.
engine::GameObject& BuildWayChooser(GameOverlay& overlay) {
  engine::Transform& canvas = overlay.transform();
  AspectLayout& places = *overlay.getComponent<AspectLayout>();
  engine::GameObject& dialog = Dialog("WayChooser", canvas, kWidePanel, "Auto-Battler", 190.0f);
  engine::Transform& t = dialog.transform();
  Place(places, *t.find("Panel")->gameObject().getComponent<engine::Image>(), {0.0f, 0.0f}, kWidePanel, {0.0f, 0.0f},
        kTallPanel);
  Place(places, *t.find("Title")->gameObject().getComponent<engine::Text>(), {0.0f, 190.0f}, {780.0f, 70.0f},
        {0.0f, 520.0f}, {480.0f, 70.0f});
  // The overlay is looked up at the time of the press, so the listener holds no reference to it.
  engine::Button& close = Control("Close", t, {440.0f, 190.0f}, {kTouchSize, kTouchSize}, "×", [] {
    if (GameOverlay* shown = GameOverlay::find()) shown->closePanel();
  });
  Place(places, close, {440.0f, 190.0f}, {kTouchSize, kTouchSize}, {290.0f, 520.0f}, {kTouchSize, kTouchSize});

  // Taken from the ladder's own constants, so the text follows when the rules are tuned.
  const std::string health = std::to_string(Ladder::kDefaultStartingHealth);
  const std::string base = std::to_string(Ladder::kDefaultLossBase);
  const std::string wins = std::to_string(Ladder::kDefaultWinsAtTop);
  const Way endless{BattleWay::Endless, "Endless", "Endless",
                    "Round after round, as long as you like.\nA lost round costs nothing.", RecordsLabel::Game::Battle};
  const Way ladder{BattleWay::Ladder, "Ladder", "Ladder",
                   "Start with " + health + " health.\nA lost round costs " + base +
                       ", and 1 more\nfor each enemy star left standing.\nBeat the last army " + wins +
                       " times in a row.",
                   RecordsLabel::Game::Ladder};
  // The first number is x in the wide layout, where both cards share one y; the second is y in the
  // tall layout, where both are centred. Tall cards are 440 high, so 230 and -250 leave 40 between
  // them.
  Card(endless, t, places, -245.0f, 230.0f);
  Card(ladder, t, places, 245.0f, -250.0f);
  dialog.setActive(false);
  return dialog;
}

}  // namespace Ormund::start_scene

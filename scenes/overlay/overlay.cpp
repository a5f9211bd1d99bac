/*
 * Builds the overlay's objects from an `OverlayPlan`: a canvas carrying the `GameOverlay`, and
 * under it the corner button, help, pause menu, settings, questions and notices. The builders
 * create controls, bind their presses to the overlay or to a component beside it, and store
 * references to what those later show, hide or rewrite. Parts that differ between wide and tall
 * screens get both placements through one shared `AspectLayout`. The callbacks hold plain
 * references, so the components have to live as long as the buttons can be pressed.
 */
#include "scenes/overlay/overlay.h"

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "scenes/aspect_layout.h"
#include "scenes/overlay/game_overlay.h"
#include "scenes/overlay/overlay_kit.h"
#include "scenes/overlay/save_notice.h"
#include "scenes/overlay/watch_notice.h"
#include "scenes/overlay/settings_panel.h"

namespace Ormund {

namespace {

using namespace overlay;

const glm::vec2 kWide{400.0f, kTouchSize};

// `row` uses the current `y` and then steps it down, so the order of calls is the order on screen:
// 140, 28, -84, -196. Without help the menu still has four rows, since saving then takes a whole
// one.
void BuildPauseMenu(GameOverlay& o, engine::Transform& canvas, bool withHelp) {
  // Four rows of 112 under the title, the help and saving the run sharing
  // one, and a line under them for what saving did.
  engine::GameObject& menu = Dialog("PauseMenu", canvas, {520.0f, 660.0f}, "Paused", 260.0f);
  engine::Transform& t = menu.transform();
  float y = 140.0f;
  auto row = [&](const char* name, const char* text, std::function<void()> click) {
    Control(name, t, {0.0f, y}, kWide, text, std::move(click));
    y -= 112.0f;
  };
  row("Resume", "Resume", [&o] { o.resume(); });
  row("Settings", "Settings", [&o] { o.openSettings(); });
  if (withHelp) {
    // Two halves and a gap of 12 fill one row: (400 - 12) / 2 = 194 each, centred 103 to the left
    // and right, so the pair ends flush with the 400 wide buttons. `y` is stepped by hand because
    // `row` places a single control.
    const glm::vec2 half{(kWide.x - 12.0f) / 2.0f, kWide.y};
    Control("Help", t, {-(half.x + 12.0f) / 2.0f, y}, half, "How to play", [&o] { o.openHelp(); });
    Control("SaveRun", t, {(half.x + 12.0f) / 2.0f, y}, half, "Save this run", [&o] { o.exportRun(); });
    y -= 112.0f;
  } else {
    row("SaveRun", "Save this run", [&o] { o.exportRun(); });
  }
  row("Leave", "Leave to the start screen", [&o] { o.askLeave(); });
  // After four rows `y` is -308, so this line is centred on -284 and ends at -314, inside the
  // panel's lower edge at -330. It starts empty and `exportRun` fills it.
  o.exportMessages.emplace_back(Caption("Saved", t, {0.0f, y + 24.0f}, {500.0f, 60.0f}, "", TypeScale::kBody, Rgb(0xc9a27a)));
  o.pauseMenu = menu;
}

// The rows stand in one column on a tall screen; a wide one is not tall enough
// for them, so there they stand in two.
void BuildSettings(GameOverlay& o, engine::Transform& canvas, const OverlayPlan& plan, AspectLayout& places) {
  constexpr float kPitch = 100.0f;
  constexpr float kWidth = 700.0f, kWideWidth = 1200.0f;
  // The wide panel holds two columns of four, which is just enough for the eight rows there are
  // when the plan asks for both optional ones. A ninth would be centred on -300, below the panel's
  // edge at -258.
  constexpr int kWideColumn = 4;  // rows in the first of the two columns
  // A panel of `rows` rows: its height, and where its title and first row go.
  const auto height = [](int rows) { return kPitch * float(rows) + 116.0f; };
  // Four rows give a height of 516, the title at 200 and rows from 100 down to -200; eight give
  // 916, 400, and 300 down to -400. Both leave 58 between the last row's centre and the lower
  // edge.
  const auto titleY = [&](int rows) { return height(rows) * 0.5f - 58.0f; };
  const auto firstY = [&](int rows) { return height(rows) * 0.5f - 158.0f; };

  engine::GameObject& panel = Dialog("Settings", canvas, {kWideWidth, height(kWideColumn)}, "Settings", titleY(kWideColumn));
  engine::Transform& t = panel.transform();
  // Made at the centre for now; its two corners are set below, once the number of rows is known.
  engine::Button& close = Control("Close", t, {0.0f, 0.0f}, {kTouchSize, kTouchSize}, "×", [&o] { o.closeSettings(); });
  auto& settings = panel.addComponent<SettingsPanel>();
  // Gathered as the rows are made, because the tall panel's height depends on how many the plan
  // lets in.
  std::vector<engine::RectTransform*> rows;
  // The name takes the left half of the 580 wide row, from -275 to -5, and leaves the right half
  // to the control the caller adds.
  auto rowFor = [&](const char* name, const char* title) -> engine::Transform& {
    engine::Transform& row = UiBox(name, t, kCentre, kCentre, {0.0f, 0.0f}, {580.0f, kTouchSize}).transform();
    engine::Text& label = Caption("Name", row, {-140.0f, 0.0f}, {270.0f, 60.0f}, title, TypeScale::kBody);
    label.alignment = engine::TextAlign::MiddleLeft;
    rows.push_back(&Rect(row.gameObject()));
    return row;
  };
  // Returns the button's own label, made empty, for `SettingsPanel` to hold. `settings` is a
  // reference to the component, so capturing it stays valid after this function returns; `change`
  // is copied.
  auto toggle = [&](const char* name, const char* title, void (SettingsPanel::*change)()) -> engine::Text& {
    engine::Transform& row = rowFor(name, title);
    engine::Button& b = Control("Toggle", row, {155.0f, 0.0f}, {260.0f, kTouchSize}, "", [&settings, change] {
      (settings.*change)();
    });
    return *b.gameObject().transform().find("Label")->gameObject().getComponent<engine::Text>();
  };
  // The buttons stand 85 either side of the value at 155, whose 74 units run from 118 to 192. One
  // method serves both, told the direction by the sign of the step.
  auto volume = [&](const char* name, const char* title, void (SettingsPanel::*change)(int)) -> engine::Text& {
    engine::Transform& row = rowFor(name, title);
    Control("Down", row, {70.0f, 0.0f}, {kTouchSize, kTouchSize}, "−",
            [&settings, change] { (settings.*change)(-SettingsPanel::kVolumeStep); });
    Control("Up", row, {240.0f, 0.0f}, {kTouchSize, kTouchSize}, "+",
            [&settings, change] { (settings.*change)(SettingsPanel::kVolumeStep); });
    return Caption("Value", row, {155.0f, 0.0f}, {74.0f, 60.0f}, "", TypeScale::kHeading);
  };
  settings.soundEffects = toggle("SoundEffects", "Sound effects", &SettingsPanel::toggleSoundEffects);
  settings.musicVolume = volume("MusicVolume", "Music volume", &SettingsPanel::changeMusicVolume);
  settings.masterVolume = volume("MasterVolume", "Master volume", &SettingsPanel::changeMasterVolume);
  // Rows are placed by their index in `rows`, so one left out leaves no gap. Without this row,
  // floating numbers takes index 3 and closes the first column; with it, that row opens the
  // second.
  if (plan.fightSpeedRow) settings.fightSpeed = toggle("FightSpeed", "Fight speed", &SettingsPanel::nextFightSpeed);
  settings.floatingNumbers = toggle("FloatingNumbers", "Floating numbers", &SettingsPanel::toggleFloatingNumbers);
  settings.language = toggle("Language", "Language", &SettingsPanel::nextLanguage);
  if (plan.askBeforeYearRow)
    settings.askBeforeYear = toggle("AskBeforeYear", "Ask at the bell", &SettingsPanel::toggleAskBeforeYear);
  settings.quality = toggle("Quality", "Quality", &SettingsPanel::nextQuality);

  const int count = int(rows.size());
  const glm::vec2 wideSize{kWideWidth, height(kWideColumn)}, tallSize{kWidth, height(count)};
  // The panel, title and close button are placed from the same `height` and `titleY`, so they keep
  // together on both shapes. The wide size is fixed at four rows, while the tall one follows
  // `count`.
  Place(places, Rect(t.find("Panel")->gameObject()), kCentre, {0.0f, 0.0f}, wideSize, kCentre, {0.0f, 0.0f}, tallSize);
  engine::RectTransform& title = Rect(t.find("Title")->gameObject());
  Place(places, title, kCentre, {0.0f, titleY(kWideColumn)}, title.sizeDelta, kCentre, {0.0f, titleY(count)},
        title.sizeDelta);
  engine::RectTransform& closeRect = Rect(close.gameObject());
  Place(places, closeRect, kCentre, {wideSize.x * 0.5f - 60.0f, titleY(kWideColumn)}, closeRect.sizeDelta, kCentre,
        {tallSize.x * 0.5f - 60.0f, titleY(count)}, closeRect.sizeDelta);
  // With eight rows, index 5 is the second row of the right column on a wide screen, at (295, 0),
  // and the sixth of the single column on a tall one, at (0, -200). The columns' centres at -295
  // and 295 leave 10 between rows 580 wide.
  for (int i = 0; i < count; ++i) {
    const bool second = i >= kWideColumn;
    const glm::vec2 wide{second ? 295.0f : -295.0f, firstY(kWideColumn) - kPitch * float(second ? i - kWideColumn : i)};
    const glm::vec2 tall{0.0f, firstY(count) - kPitch * float(i)};
    Place(places, *rows[std::size_t(i)], kCentre, wide, rows[std::size_t(i)]->sizeDelta, kCentre, tall,
          rows[std::size_t(i)]->sizeDelta);
  }
  o.settingsPanel = panel;
}

// A question with Yes and No under it; `room` more units of height above them.
engine::GameObject& Question(const std::string& name, GameOverlay& o, engine::Transform& canvas, float room,
                             engine::Ref<engine::Text>& message) {
  // Half of `room` lifts the message and half lowers the buttons, so all of it opens between them.
  // With 0 they stand at 60 and -80 in a panel 320 high; with 110, at 115 and -135 in one 430
  // high.
  engine::GameObject& ask = Dialog(name, canvas, {620.0f, 320.0f + room}, "", 0.0f);
  engine::Transform& t = ask.transform();
  message = Caption("Message", t, {0.0f, 60.0f + room * 0.5f}, {580.0f, 120.0f}, "", TypeScale::kHeading);
  Control("Yes", t, {-140.0f, -80.0f - room * 0.5f}, {240.0f, kTouchSize}, "Yes", [&o] { o.confirmYes(); });
  Control("No", t, {140.0f, -80.0f - room * 0.5f}, {240.0f, kTouchSize}, "No", [&o] { o.confirmNo(); });
  return ask;
}

void BuildConfirm(GameOverlay& o, engine::Transform& canvas) {
  o.confirm = Question("Confirm", o, canvas, 0.0f, o.confirmMessage);
  // A game's own question, which may be told not to come again.
  engine::GameObject& question = Question("Question", o, canvas, 110.0f, o.questionMessage);
  // Stands in the extra 110, between the message's lower edge at 55 and the answers centred on
  // -135. It has no words yet because `ask` writes them afresh for each question.
  engine::Button& stop =
      Control("DontAsk", question.transform(), {0.0f, -25.0f}, {480.0f, kTouchSize}, "", [&o] { o.toggleDontAsk(); });
  o.dontAskLabel = stop.gameObject().transform().find("Label")->gameObject().getComponent<engine::Text>();
  o.question = question;
}

// The help leaves the game in view and playable: only its two controls take presses.
void BuildHelp(GameOverlay& o, engine::Transform& canvas, const OverlayPlan& plan, AspectLayout& places) {
  // Presses on the box itself go through to the game beneath, so a step can ask for an action
  // there while its text is showing.
  engine::Image& box =
      UiFramedPanel("Help", canvas, kCentre, kCentre, {0.0f, 0.0f}, {660.0f, 250.0f}, Pointer::PassesThrough);
  engine::Transform& t = box.transform();
  auto& rect = Rect(box.gameObject());
  // On the overlay itself, which stays active, so that it can open the help.
  auto& help = canvas.gameObject().addComponent<HelpSteps>();
  help.steps = plan.help;
  // Finishing or skipping the help is remembered under this key. Scenes given the same key share
  // that memory: done in one, the help no longer opens by itself in the other.
  help.seenKey = plan.helpSeenKey;
  help.ready = plan.helpReady;
  help.overlay = o;
  help.panel = box.gameObject();
  help.canvas = canvas.gameObject().getComponent<engine::Canvas>();
  engine::Text& text = Caption("Text", t, {0.0f, 40.0f}, {340.0f, 200.0f}, "", 24.0f);
  text.alignment = engine::TextAlign::UpperLeft;
  help.text = text;
  help.counter = Caption("Counter", t, {0.0f, 0.0f}, {120.0f, 40.0f}, "", 24.0f, Rgb(0xc9a27a));
  engine::Button& next = Control("Next", t, {0.0f, 0.0f}, {150.0f, kTouchSize}, "Next", [&help] { help.next(); });
  engine::Button& skip = Control("Skip", t, {0.0f, 0.0f}, {150.0f, kTouchSize}, "Skip", [&help] { help.skip(); });
  // Kept because `showStep` rewrites it, from Next to Done on the last step.
  help.nextLabel = next.gameObject().transform().find("Label")->gameObject().getComponent<engine::Text>();
  // An open gilt frame around what the step names: a filled square would hide it.
  engine::Image& marker = UiImage("Marker", canvas, kCentre, kCentre, {0.0f, 0.0f}, {130.0f, 130.0f}, glm::vec4(0.0f),
                                  Pointer::PassesThrough);
  // The second outline is laid on the result of the first. The image's own fill is fully
  // transparent, so what it surrounds stays visible.
  Outline(Outline(marker, 0.0f, 2.0f, PanelLook::kRimColour), 2.0f, 4.0f, Rgb(0xf0c66b));
  // Off until `pointAtTarget` finds something on screen to frame; it then also replaces the size
  // given above.
  marker.gameObject().setActive(false);
  help.marker = Rect(marker.gameObject());
  // `HelpSteps::update` takes an inactive panel to mean that the help is closed, so starting it
  // off is what lets the first run open it once the game is ready.
  box.gameObject().setActive(false);
  o.help = help;

  // Wide: a column with the controls under the text; tall: a band with the
  // controls beside it.
  Place(places, rect, plan.helpWideAnchor, plan.helpWideOffset, {360.0f, 300.0f}, plan.helpTallAnchor,
        plan.helpTallOffset, {700.0f, 204.0f});
  // Gives one part its wide and its tall place inside the box. These replace the positions and
  // sizes the parts were made with.
  auto at = [&](engine::Transform& part, glm::vec2 wide, glm::vec2 wideSize, glm::vec2 tall, glm::vec2 tallSize) {
    Place(places, Rect(part.gameObject()), kCentre, wide, wideSize, kCentre, tall, tallSize);
  };
  // On a tall screen the text runs from -340 to 160 and the buttons from 185 to 335, inside the
  // box's edge at 350. On a wide one the text ends at -55, above the buttons centred on -98. A
  // change to one part's size has to respect the others on both shapes.
  at(text.transform(), {0.0f, 30.0f}, {336.0f, 170.0f}, {-90.0f, -20.0f}, {500.0f, 150.0f});
  at(help.counter->transform(), {0.0f, 128.0f}, {160.0f, 30.0f}, {-90.0f, 80.0f}, {160.0f, 30.0f});
  // One size serves both buttons, since they were made alike.
  const glm::vec2 control = Rect(next.gameObject()).sizeDelta;
  at(next.transform(), {85.0f, -98.0f}, control, {260.0f, 50.0f}, control);
  at(skip.transform(), {-85.0f, -98.0f}, control, {260.0f, -50.0f}, control);
}

// A notice across the top or the foot (`edge` 1 or 0), over everything else, taking no presses.
template <class Notice>
void BuildNotice(const std::string& name, engine::Transform& canvas, float edge) {
  // The offset's sign follows the edge, so the panel moves 24 inwards: down from the top, up from
  // the foot.
  engine::Image& panel = UiFramedPanel(name, canvas, {0.5f, edge}, {0.5f, edge}, {0.0f, edge > 0.5f ? -24.0f : 24.0f},
                                       {660.0f, 84.0f}, Pointer::PassesThrough);
  // Works for a component type that has `panel` and `text` members. It sits on the canvas rather
  // than on its panel, so the panel can be inactive without taking the component with it.
  auto& notice = canvas.gameObject().addComponent<Notice>();
  notice.panel = panel.gameObject();
  notice.text = Caption("Text", panel.transform(), {0.0f, 0.0f}, {620.0f, 70.0f}, "", 24.0f, Rgb(0xffd27a));
}

}  // namespace

// No summary is built here. Unless `summary` is set on the returned overlay, agreeing to leave
// goes straight to the start screen.
GameOverlay& BuildOverlay(const OverlayPlan& plan) {
  engine::World& world = engine::World::current();
  engine::GameObject& root = world.createUIObject("Overlay");
  auto& canvas = root.addComponent<engine::Canvas>();
  canvas.referenceResolution = {720.0f, 720.0f};
  canvas.sortOrder = 100;
  auto& o = root.addComponent<GameOverlay>();
  o.inGame = plan.inGame;
  o.ownLanguage = plan.ownLanguage;
  o.runUnderway = plan.runUnderway;
  // Places only: the overlay's canvas keeps one reference on both shapes.
  auto& places = root.addComponent<AspectLayout>();
  engine::Transform& t = root.transform();

  engine::Button& corner =
      plan.inGame ? Control("PauseButton", t, {0.0f, 0.0f}, {kTouchSize, kTouchSize}, "II", [&o] { o.openPause(); })
                  : Control("SettingsButton", t, {0.0f, 0.0f}, {200.0f, kTouchSize}, "Settings", [&o] { o.openSettings(); });
  engine::RectTransform& cornerRect = Rect(corner.gameObject());
  Place(places, cornerRect, plan.wideAnchor, plan.wideOffset, cornerRect.sizeDelta, plan.tallAnchor, plan.tallOffset,
        cornerRect.sizeDelta);
  // `show` treats both holders alike, putting the button away under every dialog but the help.
  if (plan.inGame)
    o.pauseButton = corner.gameObject();
  else
    o.corners.emplace_back(corner.gameObject());
  // `help` is set only in this call. A plan without steps leaves it null, which the overlay's
  // methods test for, and the pause menu below then gets no Help button.
  if (!plan.help.empty()) BuildHelp(o, t, plan, places);
  if (plan.inGame) BuildPauseMenu(o, t, !plan.help.empty());
  BuildSettings(o, t, plan, places);
  BuildConfirm(o, t);
  // Over the controls a watched run leaves to the record, clear of the pause control.
  if (plan.inGame) BuildNotice<WatchNotice>("WatchNotice", t, 0.0f);
  // At the opposite edge from the watch notice, so in a game the two can show together without
  // covering each other.
  BuildNotice<SaveNotice>("SaveNotice", t, 1.0f);
  return o;
}

}  // namespace Ormund

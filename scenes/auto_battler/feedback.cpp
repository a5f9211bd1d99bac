// The auto-battler's sounds and music, synthesised like the board game's, and
// the hub that plays them and shows the effects when the game reports a moment.
#include <memory>

#include "auto_battler/battle_feedback.h"
#include "engine/audio/synth_recipes.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/render/visuals.h"
#include "services/effects/floating_numbers.h"
#include "services/pools/object_pool.h"
#include "scenes/auto_battler/bubble_pulse.h"
#include "scenes/auto_battler/fallen_figure.h"
#include "scenes/auto_battler/parts.h"
#include "scenes/auto_battler/run_tally.h"
#include "scenes/shared_sounds.h"
#include "scenes/auto_battler/unit_figure.h"

namespace Ormund::battle_scene {

namespace {

// Synthesised once per process: music takes a while to make.
struct Clips {
  engine::AudioClipPtr spend = engine::sounds::spend();
  engine::AudioClipPtr coin = engine::sounds::coin();
  engine::AudioClipPtr place = engine::sounds::place();
  engine::AudioClipPtr shoot = engine::sounds::shoot();
  engine::AudioClipPtr hit = engine::sounds::hit();
  engine::AudioClipPtr fall = engine::sounds::fall();
  engine::AudioClipPtr horn = engine::sounds::horn();
  engine::AudioClipPtr fanfare = engine::sounds::fanfare();
  engine::AudioClipPtr lament = engine::sounds::lament();
  engine::AudioClipPtr upgrade = engine::sounds::upgrade();
  engine::AudioClipPtr chime = sharedSounds().chime;
  engine::AudioClipPtr bell = sharedBell();
  engine::AudioClipPtr music = engine::sounds::music(engine::sounds::MusicStyle::Battle, 31.0f);
};

// The first call makes every clip and later calls return the same set, so the cost falls on
// whoever calls first.
const Clips& clips() {
  static const Clips made;
  return made;
}

// Gives null both for no unit and for a unit without a figure, so callers need a single test.
UnitFigure* figureOf(engine::GameObject* unit) { return unit ? unit->getComponent<UnitFigure>() : nullptr; }

// One pool of copies per burst, so bursts close together do not cut each
// other short; a copy goes back once its particles are gone.
struct Burst {
  // Shared, because copies of a Burst are held by callbacks and must all draw on the same pool.
  std::shared_ptr<ObjectPool> pool;
  float seconds = 0.0f;

  // Takes a copy from the pool, plays it and books its return on the owner's timer. When the pool
  // gives nothing, the burst is simply left out.
  void at(BattleFeedback& owner, glm::vec3 where) const {
    engine::Ref<engine::GameObject> copy = pool->Spawn(where);
    if (!copy) return;
    copy->getComponent<engine::ParticleSystem>()->play();
    // The timer needs its own hold on the pool: the Burst may itself be a callback's copy that is
    // gone before the time is up.
    std::shared_ptr<ObjectPool> from = pool;
    owner.invoke("Return Burst", seconds, [from, copy] { from->Despawn(copy); });
  }
};

Burst makeBurst(engine::Transform& parent, const char* name, glm::vec4 from, glm::vec4 to, int count, float speed,
                float size) {
  engine::GameObject& burst = engine::World::current().createTemplate(name);
  auto& particles = burst.addComponent<engine::ParticleSystem>();
  // Copies wait for the play() in at(), so taking one from the pool does not set it off by itself.
  particles.playOnAwake = false;
  particles.loop = false;
  particles.duration = 0.5f;
  particles.burst = count;
  particles.rateOverTime = 0.0f;
  particles.startSpeed = speed;
  particles.startLifetime = 0.8f;
  particles.startSize = size;
  particles.coneAngle = 75.0f;
  // Tied to the speed so that faster bursts are also pulled down harder: a speed of 9 gives 13.5.
  particles.gravity = speed * 1.5f;
  particles.startColor = from;
  particles.endColor = to;
  // A particle born at the very end of the burst still lives its full time, so a copy stays out
  // for 0.5 + 0.8 = 1.3 s. Returning it sooner would cut particles off.
  return {std::make_shared<ObjectPool>(burst, &parent, 1), particles.duration + particles.startLifetime};
}

// BuildFeedback fills these by position, so the order here must match the order of its makeBurst
// calls.
struct Effects {
  Burst fall, combine, won, lost, synergy;
};

// Shows the visible side of a cue. Unit may be null and may lack a figure, so each case tests what
// it uses; cues not listed have no effect here.
void show(BattleFeedback& owner, const Effects& effects, BattleCue cue, engine::GameObject* unit, int amount) {
  UnitFigure* figure = figureOf(unit);
  // Lies 3.5 tiles along x and z from the board's origin and half a tile up.
  const glm::vec3 boardCentre = Layout::kBoardOrigin + glm::vec3(3.5f, 0.5f, 3.5f) * Layout::kTileSize;
  switch (cue) {
    case BattleCue::Death:
      // The burst comes as the falling figure strikes the board.
      if (unit) {
        // The landing comes some time after this call, so the callback holds a tested reference to
        // the hub and a copy of the burst, not the references passed in here.
        engine::Ref<BattleFeedback> hub(&owner);
        FallenFigure::Leave(*unit, [hub, burst = effects.fall](glm::vec3 at) {
          if (hub) burst.at(*hub, at);
        });
      }
      break;
    case BattleCue::Combine:
      // The burst needs only a unit, while the flourish needs a figure too.
      if (unit) effects.combine.at(owner, unit->transform().position() + glm::vec3(0.0f, 1.0f, 0.0f));
      if (figure) figure->flourish();
      break;
    case BattleCue::Placement:
      if (figure) figure->drop();
      break;
    case BattleCue::WindUp:
      if (figure) figure->windUp();
      break;
    case BattleCue::RoundWon:
      effects.won.at(owner, boardCentre);
      break;
    case BattleCue::RoundLost:
      effects.lost.at(owner, boardCentre);
      break;
    case BattleCue::SynergyLit:
      if (unit) {
        // Here the unit is the object to pulse. It gets its BubblePulse the first time and uses
        // the same one afterwards; a second one would fight the first over the object's size.
        auto* pulse = unit->getComponent<BubblePulse>();
        (pulse ? *pulse : unit->addComponent<BubblePulse>()).pulse();
      }
      effects.synergy.at(owner, boardCentre);
      break;
    case BattleCue::Hit:
      if (figure) figure->hit();
      // Hits without damage still shake the figure but show no number.
      if (FloatingNumbers* numbers = FloatingNumbers::Find(kDamageNumbers); numbers && unit && amount > 0)
        numbers->ShowTotal(*unit, unit->transform().position() + glm::vec3(0.0f, 7.5f, 0.0f), amount, numbers->lossColor);
      break;
    case BattleCue::Gold:
      // BuildFeedback makes only the damage channel, so the change is shown only if a gold channel
      // exists.
      if (FloatingNumbers* numbers = FloatingNumbers::Find(kGoldNumbers)) numbers->ShowChange(glm::vec3(0.0f), amount);
      break;
    default: break;
  }
}

}  // namespace

// Called ahead of time, this does the slow making of the clips, so that BuildFeedback finds them
// ready.
void PrepareSounds() { clips(); }

// Puts the hub, its audio sources, the run tally and the damage numbers on one object, so they
// live and go together.
BattleFeedback& BuildFeedback() {
  engine::GameObject& holder = engine::World::current().createObject("Feedback");
  auto& feedback = holder.addComponent<BattleFeedback>();
  auto& effects = holder.addComponent<engine::AudioSource>();
  feedback.source = effects;
  Effects bursts{
      makeBurst(holder.transform(), "Fall Burst", {0.85f, 0.8f, 0.75f, 1.0f}, {0.3f, 0.1f, 0.1f, 0.0f}, 30, 9.0f, 0.5f),
      makeBurst(holder.transform(), "Combine Burst", {1.0f, 0.9f, 0.4f, 1.0f}, {1.0f, 0.6f, 0.2f, 0.0f}, 60, 14.0f, 0.6f),
      makeBurst(holder.transform(), "Won Burst", {1.0f, 0.85f, 0.3f, 1.0f}, {0.3f, 0.9f, 1.0f, 0.0f}, 120, 22.0f, 0.7f),
      makeBurst(holder.transform(), "Lost Burst", {0.5f, 0.1f, 0.12f, 1.0f}, {0.1f, 0.05f, 0.05f, 0.0f}, 80, 10.0f, 0.8f),
      makeBurst(holder.transform(), "Synergy Burst", {0.75f, 0.95f, 1.0f, 1.0f}, {0.6f, 0.4f, 1.0f, 0.0f}, 40, 12.0f, 0.45f)};
  engine::Ref<BattleFeedback> owner = feedback;
  engine::Ref<RunTally> tally = holder.addComponent<RunTally>();
  // The bursts are captured by value, which shares their pools. The hub is captured as a reference
  // because this callback is stored in the hub itself. Counting comes first and does not depend on
  // the hub.
  feedback.show = [owner, bursts, tally](BattleCue cue, engine::GameObject* unit, int amount) {
    if (tally) tally->count(cue);
    if (owner) show(*owner, bursts, cue, unit, amount);
  };
  auto set = [&](BattleCue cue, const engine::AudioClipPtr& clip, float volume) {
    // The cue's value is the index. WindUp and Gold are given no clip here.
    feedback.sounds[std::size_t(cue)] = {clip, volume};
  };
  const Clips& c = clips();
  // Fight sounds come many a second, so they sit under the shop's and the round's.
  set(BattleCue::Purchase, c.spend, 0.7f);
  set(BattleCue::Sale, c.coin, 0.6f);
  set(BattleCue::Placement, c.place, 0.7f);
  set(BattleCue::Shot, c.shoot, 0.22f);
  set(BattleCue::Hit, c.hit, 0.3f);
  set(BattleCue::Death, c.fall, 0.5f);
  set(BattleCue::RoundStart, c.horn, 0.6f);
  set(BattleCue::RoundWon, c.fanfare, 0.6f);
  set(BattleCue::RoundLost, c.lament, 0.6f);
  set(BattleCue::Combine, c.upgrade, 0.7f);
  set(BattleCue::SynergyLit, c.chime, 0.5f);
  // The run's end tolls over the paused table.
  set(BattleCue::RunOver, c.bell, 0.6f);

  // Music has a source of its own, so its loop and volume stay apart from the one that plays the
  // cues.
  auto& music = holder.addComponent<engine::AudioSource>();
  music.clip = c.music;
  music.loop = true;
  music.music = true;
  music.volume = 0.4f;
  music.playOnAwake = true;

  // Damage floats up from the unit that took it, turned to the camera.
  engine::GameObject& number = engine::World::current().createTemplate("Damage Number");
  number.transform().setRotation(glm::angleAxis(glm::radians(Layout::kPitch), glm::vec3(1.0f, 0.0f, 0.0f)));
  auto& text = number.addComponent<engine::TextMesh>();
  text.characterSize = 3.6f;
  auto& damage = holder.addComponent<FloatingNumbers>();
  damage.channel = kDamageNumbers;
  damage.prefab = number;
  damage.capacity = 24;
  damage.rise = 4.0f;
  damage.seconds = 0.8f;
  // The line spacing follows the text size, 1.3 * 3.6 = 4.68, so a changed characterSize keeps the
  // rows apart.
  damage.spacing = {5.5f, 1.3f * text.characterSize};
  damage.lossColor = {1.0f, 0.92f, 0.55f, 1.0f};
  return feedback;
}

}  // namespace Ormund::battle_scene

#include "services/audio_camera/music_ctr.h"
#include "services/audio_camera/scream_ctr.h"
#include "services/effects/bullet_mgr.h"
#include "services/effects/effect_mgr.h"
#include "services/effects/floating_numbers.h"
#include "board_game/life_attributes.h"
#include "engine/audio/synth_recipes.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "scenes/main/main_parts.h"
#include "scenes/main/replay_on_enable.h"
#include "scenes/shared_sounds.h"

namespace Ormund::main_scene {

namespace {

// Synthesised once per process: the bell and the music take a while to make.
struct Clips {
  engine::AudioClipPtr bell = sharedBell();
  engine::AudioClipPtr rattle = engine::sounds::rattle();
  engine::AudioClipPtr drop = engine::sounds::thud();
  engine::AudioClipPtr draw = engine::sounds::whoosh();
  engine::AudioClipPtr boom = engine::sounds::boom();
  engine::AudioClipPtr scream = engine::sounds::scream();
  engine::AudioClipPtr bgm = sharedSounds().tableMusic;
  engine::AudioClipPtr deadBgm = engine::sounds::music(engine::sounds::MusicStyle::Defeat, 24.0f);
};

// The local static is built on the first call, and later calls return the same object. Whoever
// asks first, be it BuildSounds or one of the two getters below, waits for all six clips.
const Clips& clips() {
  static const Clips made;
  return made;
}

// Makes a one-shot effect: with a rate of 0, all particles come from the single burst of count,
// then fade from one colour to the other over 0.7 seconds.
engine::GameObject& burstTemplate(const std::string& name, glm::vec4 from, glm::vec4 to, int count, float speed) {
  engine::GameObject& effect = engine::World::current().createTemplate(name);
  auto& particles = effect.addComponent<engine::ParticleSystem>();
  particles.loop = false;
  particles.duration = 0.6f;
  particles.burst = count;
  particles.rateOverTime = 0.0f;
  particles.startSpeed = speed;
  particles.startLifetime = 0.7f;
  particles.startSize = 0.09f;
  particles.coneAngle = 70.0f;
  particles.gravity = 3.0f;
  particles.startColor = from;
  particles.endColor = to;
  // Looping is off, so a reactivated burst would have nothing left to show without this restart.
  effect.addComponent<ReplayOnEnable>();
  return effect;
}

}  // namespace

void PrepareSounds() { clips(); }
engine::AudioClipPtr BellRing() { return clips().bell; }
engine::AudioClipPtr UrnRattle() { return clips().rattle; }
engine::AudioClipPtr DrawWhoosh() { return clips().draw; }
engine::AudioClipPtr EnemyScream() { return clips().scream; }

void BuildSounds() {
  engine::World& world = engine::World::current();
  engine::GameObject& music = world.createObject("Music");
  auto& musicCtr = music.addComponent<MusicCtr>();
  // Two AudioSources share the object, so looking one up by type would be ambiguous; the
  // controller is told below which is which. Only the second loops and is marked as music.
  auto& effects = music.addComponent<engine::AudioSource>();
  auto& bgm = music.addComponent<engine::AudioSource>();
  bgm.loop = true;
  bgm.music = true;
  // Music under the effects, and effects low enough that a draw, a rattle and
  // the landings of one turn sum below full scale.
  bgm.volume = 0.26f;
  effects.volume = 0.5f;
  musicCtr.audioSource = effects;
  musicCtr.BgmSource = bgm;
  musicCtr.myAudioClip = clips().drop;
  musicCtr.DrawSound = clips().draw;
  musicCtr.Boom = clips().boom;
  musicCtr.ScreamSound = clips().scream;
  musicCtr.Bgm = clips().bgm;
  musicCtr.DeadBgm = clips().deadBgm;

  engine::GameObject& scream = world.createObject("Scream");
  auto& screamCtr = scream.addComponent<ScreamCtr>();
  auto& voice = scream.addComponent<engine::AudioSource>();
  // The same clip is also given to MusicCtr as ScreamSound; this object has a source of its own,
  // which keeps its volume and playback apart from the effects source.
  voice.clip = clips().scream;
  screamCtr.audioSource = voice;
}

void BuildEffects(engine::Transform& powerNumber) {
  engine::World& world = engine::World::current();
  engine::GameObject& effects = world.createObject("Effects");
  auto& effectMgr = effects.addComponent<EffectMgr>();
  effectMgr.DiedEffect = burstTemplate("ShatterBurst", {1.0f, 0.45f, 0.2f, 1.0f}, {0.4f, 0.1f, 0.1f, 0.0f}, 40, 3.0f);
  effectMgr.HpAddEffect = burstTemplate("PowerSparkle", {0.5f, 1.0f, 0.6f, 1.0f}, {1.0f, 1.0f, 0.6f, 0.0f}, 14, 1.4f);

  // Spirit tokens that fly from a placed piece to the power number.
  // The pool sets a token's own scale to 1, so its look is a child.
  engine::GameObject& token = world.createTemplate("SpiritToken");
  Shape("Glow", engine::MeshKind::Sphere, glm::vec3(0.0f), glm::vec3(0.12f), {0.55f, 0.95f, 1.0f, 1.0f}, &token.transform())
      .getComponent<engine::MeshRenderer>()
      ->material()
      .unlit = true;
  // A streak behind each token, so the flight reads as one from the piece to the total.
  auto& streak = token.addComponent<engine::TrailRenderer>();
  streak.time = 0.25f;
  streak.width = 0.07f;
  streak.color = {0.55f, 0.95f, 1.0f, 0.6f};

  engine::GameObject& tokens = world.createObject("SpiritTokens");
  auto& bullets = tokens.addComponent<BulletMgr>();
  engine::GameObject& from = world.createObject("TokenStart", &tokens.transform());
  bullets.StartPositon = from.transform();
  bullets.IntegralEffectEndPositon = powerNumber;
  bullets.IntegralEffectPrefab = token;

  // Every change of power floats up where it happened: beside the total, or above a piece.
  // The total's changes rise under it, clear of the enemy's lunge on its left.
  engine::GameObject& number = world.createTemplate("PowerChange");
  number.transform().setRotation(FacingCamera());
  auto& text = number.addComponent<engine::TextMesh>();
  text.characterSize = 0.34f;
  engine::GameObject& changes = world.createObject("PowerChanges");
  auto& floating = changes.addComponent<FloatingNumbers>();
  floating.channel = LifeAttributes::kNumbersChannel;
  floating.prefab = number;
  floating.rise = 0.6f;
  floating.seconds = 1.1f;
  floating.spacing = {0.6f, 1.3f * text.characterSize};
  engine::GameObject& home = world.createObject("PowerChangeHome", &changes.transform());
  home.transform().setPosition(Layout::kPowerChangeHome);
  floating.home = home.transform();
}

}  // namespace Ormund::main_scene

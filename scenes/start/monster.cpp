/*
 * Assembles the start screen's monster from primitive shapes and wires up its behaviour. The
 * shapes hang from a Body object, with pivots for head and limbs, while the components sit on the
 * root, its parent. A press goes to MonsterPoke, which asks MonsterAnimation for an action; when a
 * clip ends, the animator calls back into that same MonsterAnimation.
 */
#include "services/monster_animation/monster_animation.h"
#include "scenes/shared_sounds.h"
#include "engine/core/world.h"
#include "engine/render/collider.h"
#include "scenes/start/idle_at_high.h"
#include "scenes/start/monster_poke.h"
#include "scenes/start/start_parts.h"

namespace Ormund::start_scene {

namespace {

using engine::MeshKind;
using engine::Surface;

void BuildHead(engine::Transform& body) {
  engine::Transform& head = engine::World::current().createObject("Head", &body).transform();
  head.setLocalPosition({0.0f, 0.95f, 0.0f});
  const Finish skin{Rgb(0x6f8f3c), Surface::Paint}, horn{Rgb(0xe8dcc0), Surface::Paint};
  const glm::vec4 glow = Rgb(0xffc94a);
  Shape("Skull", &head, MeshKind::Sphere, {0.0f, 0.25f, 0.0f}, {0.8f, 0.72f, 0.75f}, skin);
  // Multiplying the x offsets and the tilt by the side mirrors the pair. The left horn sits at x
  // -0.26 and turns +24 degrees, which leans its tip outward.
  for (float side : {-1.0f, 1.0f}) {
    const char* suffix = side < 0.0f ? "L" : "R";
    auto& eye = Shape(std::string("Eye") + suffix, &head, MeshKind::Sphere, {0.16f * side, 0.33f, 0.3f},
                      glm::vec3(0.2f), glow);
    // Unlit, so the eyes keep their colour whatever the room's lighting does.
    eye.getComponent<engine::MeshRenderer>()->material().unlit = true;
    Shape(std::string("Pupil") + suffix, &eye.transform(), MeshKind::Sphere, {0.0f, 0.0f, 0.38f}, glm::vec3(0.45f),
          {Rgb(0x1a0f08), Surface::Lacquer});
    auto& hornObject = Shape(std::string("Horn") + suffix, &head, MeshKind::Cone, {0.26f * side, 0.58f, 0.02f},
                             {0.14f, 0.32f, 0.14f}, horn);
    hornObject.transform().setLocalEulerAngles({0.0f, 0.0f, -24.0f * side});
  }
  Shape("Mouth", &head, MeshKind::Box, {0.0f, 0.1f, 0.33f}, {0.3f, 0.06f, 0.06f}, {Rgb(0x4a1010), Surface::Paint});
}

// A limb swings from its pivot; the mesh hangs below it.
void BuildLimb(const std::string& name, engine::Transform& body, glm::vec3 pivot, glm::vec3 size, const Finish& color) {
  engine::Transform& limb = engine::World::current().createObject(name, &body).transform();
  limb.setLocalPosition(pivot);
  // Lowering the mesh by size.y puts the pivot above its centre, so turning the limb swings it. A
  // leg's pivot at 0.08 and height 0.32 put the mesh centre at -0.24 in Body, 0.36 above the
  // monster's origin.
  Shape(name + "Mesh", &limb, MeshKind::Capsule, {0.0f, -size.y, 0.0f}, size, color);
}

}  // namespace

engine::GameObject& BuildMonster(glm::vec3 position) {
  engine::World& world = engine::World::current();
  engine::GameObject& monster = world.createObject("Monster");
  monster.transform().setLocalPosition(position);
  engine::Transform& body = world.createObject("Body", &monster.transform()).transform();
  body.setLocalPosition({0.0f, 0.6f, 0.0f});
  const Finish skin{Rgb(0x6f8f3c), Surface::Paint}, dark{Rgb(0x4b6428), Surface::Paint};
  Shape("Torso", &body, MeshKind::Sphere, {0.0f, 0.45f, 0.0f}, {0.9f, 0.95f, 0.78f}, skin);
  Shape("Belly", &body, MeshKind::Sphere, {0.0f, 0.38f, 0.22f}, {0.58f, 0.62f, 0.4f}, {Rgb(0xcdb77c), Surface::Paint});
  BuildHead(body);
  for (float side : {-1.0f, 1.0f}) {
    const char* suffix = side < 0.0f ? "L" : "R";
    BuildLimb(std::string("Arm") + suffix, body, {0.46f * side, 0.72f, 0.0f}, {0.17f, 0.3f, 0.17f}, skin);
    BuildLimb(std::string("Leg") + suffix, body, {0.22f * side, 0.08f, 0.0f}, {0.22f, 0.32f, 0.22f}, dark);
  }

  auto& animator = monster.addComponent<engine::Animator>();
  AddMonsterStates(animator);
  // IdleAtHigh compares the current state with this one, so it must name the resting state.
  animator.defaultState = "idle";
  monster.addComponent<IdleAtHigh>().animator = animator;
  auto& animation = monster.addComponent<MonsterAnimation>();
  // The cast makes the target's type agree with the class the member pointer names.
  animator.clipEnded.addPersistentListener(static_cast<MonsterCharacterAnimation&>(animation),
                                           &MonsterCharacterAnimation::PlayAnimationComplete);

  // The box is on the root, spans y -0.05 to 2.05 and does not follow the limbs as they swing.
  auto& collider = monster.addComponent<engine::BoxCollider>();
  collider.center = {0.0f, 1.0f, 0.0f};
  collider.size = {1.3f, 2.1f, 1.0f};
  auto& voice = monster.addComponent<engine::AudioSource>();
  auto& poke = monster.addComponent<MonsterPoke>();
  poke.monster = &animation;
  poke.voice = &voice;
  poke.sound = sharedSounds().chime;
  return monster;
}

}  // namespace Ormund::start_scene

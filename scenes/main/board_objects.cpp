/*
 * Sets up the fixed things on the table: the power number, the board, the urn, the draw machine,
 * the enemy and the bell. Each function creates its objects at places from Layout, adds the game's
 * own component and hands it the sounds, points and animators it works with. Colliders and
 * controllers sit on an object's root, while what has to move hangs under a child named Body, so
 * motion leaves the root in place. BuildUrn has to run before BuildGame, which finds the urn by
 * the name "Urn" and uses it without a check.
 */
#include "board_game/checkerboard.h"
#include "board_game/draw_machine.h"
#include "board_game/enemy.h"
#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/render/collider.h"
#include "engine/render/particle_system.h"
#include "scenes/main/hidden_near.h"
#include "scenes/main/main_parts.h"

namespace Ormund::main_scene {

namespace {

engine::AnimationClipPtr moveClip(const std::string& name, std::vector<engine::AnimationKey> positions,
                                  std::vector<engine::AnimationKey> euler = {}) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = name;
  // The last position key sets the length, so the keys must be in time order and there must be at
  // least one, as back() on an empty vector is undefined. It is read here because the vector is
  // moved from on the next line; rotation keys do not count towards it.
  clip->length = positions.back().time;
  clip->channels.push_back({"", engine::AnimationChannel::Property::Position, std::move(positions)});
  if (!euler.empty()) clip->channels.push_back({"", engine::AnimationChannel::Property::Euler, std::move(euler)});
  return clip;
}

// Size and centre are in the object's own units, so the scale of the object stretches them.
engine::BoxCollider& boxCollider(engine::GameObject& object, glm::vec3 size, glm::vec3 center = glm::vec3(0.0f)) {
  auto& collider = object.addComponent<engine::BoxCollider>();
  collider.size = size;
  collider.center = center;
  return collider;
}

}  // namespace

// Sets size, colour and place but no text; the object is returned so that the caller can hand it
// on.
engine::GameObject& BuildPowerNumber() {
  engine::GameObject& power = engine::World::current().createObject("PowerNumber");
  power.transform().setPosition(Layout::kPowerNumber);
  power.transform().setRotation(FacingCamera());
  auto& text = power.addComponent<engine::TextMesh>();
  text.characterSize = Layout::kPowerSize;
  text.color = Rgb(0x9ff0ff);
  return power;
}

// The cell is a template for the checkerboard to copy, so a change to its look, collider or
// NodeCtr here reaches each cell made from it.
void BuildBoard() {
  engine::World& world = engine::World::current();
  engine::GameObject& cell = world.createTemplate("Cell");
  const float side = 0.56f;
  cell.transform().setLocalScale({side, 0.06f, side});
  auto& look = cell.addComponent<engine::MeshRenderer>();
  look.mesh = engine::MeshKind::Box;
  look.setColor(Rgb(0x9a94c0));
  look.material().surface = engine::Surface::Stone;
  // The whole pitch, gaps included, so a finger between two cells still lands on one.
  const float pitch = (Layout::kCellInterval - 0.01f) / side;
  // The collider is stretched by the cell's scale of 0.56, so the pitch was divided by it. With an
  // interval of 0.7, 0.69 / 0.56 = 1.23 local units come out as 0.69 in the world, and
  // neighbouring colliders stay 0.01 apart instead of overlapping.
  boxCollider(cell, {pitch, 1.0f, pitch});
  auto& node = cell.addComponent<NodeCtr>();
  node.rend = look;
  node.ChangeColor = Rgb(0xd4ffb8);
  node.CanTakeColor = Rgb(0x9cc4a8);

  engine::GameObject& board = world.createObject("Board");
  auto& boardCtr = board.addComponent<CheckerboardCTR>();
  engine::GameObject& origin = world.createObject("GridOrigin", &board.transform());
  origin.transform().setPosition(Layout::kBoardOrigin);
  boardCtr.SingNodePrefab = cell;
  boardCtr.StartPoint = origin.transform();
  boardCtr.interval = Layout::kCellInterval;
  boardCtr.Offect = Layout::kPieceOffset;
}

void BuildUrn() {
  engine::World& world = engine::World::current();
  engine::GameObject& urn = world.createObject("Urn");
  urn.transform().setPosition(Layout::kUrn);
  auto& urnCtr = urn.addComponent<GumballCtr>();
  auto& rattle = urn.addComponent<engine::AudioSource>();
  rattle.clip = UrnRattle();
  rattle.volume = 0.4f;
  urnCtr.audioSource = rattle;
  boxCollider(urn, {1.3f, 1.6f, 1.3f}, {0.0f, 0.8f, 0.0f});
  // Celadon glaze over a bronze foot, gilt bands and handles, a dark mouth.
  engine::Transform* u = &urn.transform();
  const Finish gilt{Rgb(0xc8a040), engine::Surface::Brass};
  Shape("Shadow", engine::MeshKind::Cylinder, {0.0f, 0.005f, 0.0f}, {1.5f, 0.004f, 1.5f}, kShadow, u);
  Shape("Foot", engine::MeshKind::Cylinder, {0.0f, 0.08f, 0.0f}, {0.8f, 0.08f, 0.8f}, {Rgb(0x8a6230), engine::Surface::Brass}, u);
  Shape("Belly", engine::MeshKind::Sphere, {0.0f, 0.6f, 0.0f}, {1.2f, 1.1f, 1.2f}, {Rgb(0x3a6b5a), engine::Surface::Lacquer}, u);
  Shape("Band", engine::MeshKind::Cylinder, {0.0f, 0.62f, 0.0f}, {1.22f, 0.05f, 1.22f}, gilt, u);
  Shape("Shoulder", engine::MeshKind::Sphere, {0.0f, 0.98f, 0.0f}, {0.85f, 0.35f, 0.85f}, {Rgb(0x4a7d6a), engine::Surface::Lacquer}, u);
  Shape("Neck", engine::MeshKind::Cylinder, {0.0f, 1.2f, 0.0f}, {0.55f, 0.22f, 0.55f}, {Rgb(0x2f5a4a), engine::Surface::Lacquer}, u);
  Shape("Rim", engine::MeshKind::Cylinder, {0.0f, 1.42f, 0.0f}, {0.75f, 0.08f, 0.75f}, gilt, u);
  // Narrower than the rim and set a little higher, so the dark disc lies over the rim's middle and
  // leaves a gilt ring.
  Shape("Mouth", engine::MeshKind::Cylinder, {0.0f, 1.46f, 0.0f}, {0.55f, 0.05f, 0.55f}, Rgb(0x0c0a08), u);
  for (float side : {-1.0f, 1.0f})
    Shape("Handle", engine::MeshKind::Box, {0.62f * side, 1.1f, 0.0f}, {0.1f, 0.35f, 0.25f}, gilt, u)
        .transform()
        .setLocalEulerAngles({0.0f, 0.0f, -20.0f * side});
}

// The machine object stays where it is. DrawCtr gets the body as Draw, the rest point as its start
// and the present point as its end. Tray, shrine and slots hang under the body, so moving it
// carries them along.
void BuildDrawMachine() {
  engine::World& world = engine::World::current();
  engine::GameObject& machine = world.createObject("DrawMachine");
  auto& drawCtr = machine.addComponent<DrawCtr>();
  auto& voice = machine.addComponent<engine::AudioSource>();
  drawCtr.audioSource = voice;
  voice.volume = 0.45f;
  drawCtr.GoClip = DrawWhoosh();
  // The same clip serves both fields, so DrawWhoosh is called just once.
  drawCtr.ToClip = drawCtr.GoClip;
  engine::GameObject& out = world.createObject("RestPoint", &machine.transform());
  out.transform().setPosition(Layout::kMachineOut);
  engine::GameObject& in = world.createObject("PresentPoint", &machine.transform());
  in.transform().setPosition(Layout::kMachineIn);
  drawCtr.StartPoint = out.transform();
  drawCtr.EndPoint = in.transform();

  engine::GameObject& body = world.createObject("Body", &machine.transform());
  body.transform().setPosition(Layout::kMachineOut);
  drawCtr.Draw = body;
  // A lacquered shrine on a tray: two pillars, a back panel, a roof with upturned eaves and two lanterns.
  engine::Transform* b = &body.transform();
  const Finish gilt{Rgb(0xc8a040), engine::Surface::Brass};
  const Finish roofLacquer{Rgb(0x2a1a14), engine::Surface::Lacquer};
  Shape("Tray", engine::MeshKind::Box, {0.0f, -0.2f, 0.0f}, {2.9f, 0.16f, 1.0f}, {Rgb(0x7a4a2a), engine::Surface::Wood}, b);
  // The shrine has an object of its own because HiddenNear is given it as the model. The tray and
  // the slots stay directly under the body, outside that model. From the point where b is
  // redirected, shapes are parented to the shrine.
  engine::GameObject& shrine = world.createObject("Shrine", b);
  auto& parked = body.addComponent<HiddenNear>();
  parked.model = shrine;
  parked.place = Layout::kMachineOut;
  parked.around = machine.transform();
  parked.radius = 3.0f;
  b = &shrine.transform();
  Shape("Trim", engine::MeshKind::Box, {0.0f, -0.11f, -0.5f}, {2.92f, 0.03f, 0.04f}, gilt, b);
  Shape("Arch", engine::MeshKind::Box, {0.0f, 0.5f, 0.45f}, {2.9f, 1.2f, 0.1f}, {Rgb(0x5a2a1a), engine::Surface::Lacquer}, b);
  for (float side : {-1.0f, 1.0f}) {
    Shape("Pillar", engine::MeshKind::Cylinder, {1.4f * side, 0.45f, 0.35f}, {0.14f, 0.6f, 0.14f}, {Rgb(0xa02820), engine::Surface::Lacquer}, b);
    // Unlit, so the lantern keeps its full colour whatever light falls on it. The chain relies on
    // Shape having added a MeshRenderer.
    Shape("Lantern", engine::MeshKind::Sphere, {1.4f * side, 0.95f, 0.0f}, {0.22f, 0.28f, 0.22f}, Rgb(0xffb040), b)
        .getComponent<engine::MeshRenderer>()
        ->material()
        .unlit = true;
  }
  Shape("Roof", engine::MeshKind::Box, {0.0f, 1.15f, 0.3f}, {3.3f, 0.12f, 0.6f}, roofLacquer, b);
  Shape("Ridge", engine::MeshKind::Box, {0.0f, 1.26f, 0.3f}, {2.6f, 0.1f, 0.3f}, gilt, b);
  for (float side : {-1.0f, 1.0f})
    Shape("Eave", engine::MeshKind::Cone, {1.7f * side, 1.22f, 0.3f}, {0.18f, 0.3f, 0.18f}, roofLacquer, b)
        .transform()
        .setLocalEulerAngles({0.0f, 0.0f, 35.0f * side});
  for (int i = 0; i < 3; ++i) {
    engine::GameObject& slot = world.createObject("RewardSlot " + std::to_string(i + 1), &body.transform());
    // Subtracting 1 centres the three slots on the body: a spacing of 0.9 would put them at x
    // -0.9, 0 and 0.9.
    slot.transform().setLocalPosition({Layout::kOfferSpacing * float(i - 1), 0.0f, 0.0f});
    Shape("Cushion", engine::MeshKind::Cylinder, {0.0f, -0.1f, 0.0f}, {0.7f, 0.05f, 0.7f}, {Rgb(0xa03040), engine::Surface::Cloth},
          &slot.transform());
    // As wide as the spacing allows and deeper than the cushion, for a finger.
    boxCollider(slot, {Layout::kOfferSpacing - 0.02f, 1.0f, 1.2f}, {0.0f, 0.3f, 0.0f});
    auto& reward = slot.addComponent<RewardCtr>();
    // The reward's place is 0.18 above the slot's origin, clear of the cushion, which is centred
    // 0.1 below it.
    engine::GameObject& seat = world.createObject("Seat", &slot.transform());
    seat.transform().setLocalPosition({0.0f, 0.18f, 0.0f});
    reward.Girdposition = seat.transform();
    // Added in slot order, so index 0 is the slot with the lowest x.
    drawCtr.rewardCtrs.emplace_back(reward);
  }
}

void BuildEnemy() {
  engine::World& world = engine::World::current();
  engine::GameObject& enemy = world.createObject("Enemy");
  enemy.transform().setPosition(Layout::kEnemy);
  auto& enemyCtr = enemy.addComponent<EnemyCtr>();
  auto& roar = enemy.addComponent<engine::AudioSource>();
  roar.clip = EnemyScream();
  roar.volume = 0.55f;
  enemyCtr.audioSource = roar;
  boxCollider(enemy, {1.6f, 2.6f, 1.2f}, {0.0f, 1.3f, 0.0f});

  engine::GameObject& body = world.createObject("Body", &enemy.transform());
  auto& animator = body.addComponent<engine::Animator>();
  // The keys are relative to the enemy's root. The body lunges 1.6 towards negative z in 0.26
  // seconds and takes 0.5 more to return. The first and last keys are zero, the body's resting
  // pose, so the attack starts and ends without a jump.
  animator.addState("Attack", moveClip("Attack", {{0.0f, {0, 0, 0}}, {0.26f, {-0.6f, 0.4f, -1.6f}}, {0.76f, {0, 0, 0}}},
                                       {{0.0f, {0, 0, 0}}, {0.26f, {35, 0, 0}}, {0.76f, {0, 0, 0}}}));
  enemyCtr.animator = animator;
  const auto paint = [](int hex) { return Finish(Rgb(hex), engine::Surface::Paint); };
  Shape("Torso", engine::MeshKind::Capsule, {0.0f, 1.1f, 0.0f}, {0.9f, 0.8f, 0.7f}, paint(0x5a1a2a), &body.transform());
  Shape("Cloak", engine::MeshKind::Cone, {0.0f, 0.75f, 0.1f}, {1.5f, 1.5f, 1.2f}, {Rgb(0x24101a), engine::Surface::Cloth},
        &body.transform());
  Shape("Head", engine::MeshKind::Sphere, {0.0f, 2.1f, -0.1f}, {0.7f, 0.65f, 0.65f}, paint(0x6a2030), &body.transform());
  Shape("Jaw", engine::MeshKind::Box, {0.0f, 1.88f, -0.33f}, {0.42f, 0.14f, 0.2f}, paint(0x3a0e18), &body.transform());
  for (int i = -2; i <= 2; ++i)
    Shape("Fang", engine::MeshKind::Cone, {0.08f * float(i), 1.93f, -0.44f}, {0.05f, 0.1f, 0.05f}, paint(0xf0e8d0),
          &body.transform())
        .transform()
        .setLocalEulerAngles({180.0f, 0.0f, 0.0f});
  for (float side : {-1.0f, 1.0f}) {
    Shape("Horn", engine::MeshKind::Cone, {0.25f * side, 2.55f, -0.1f}, {0.16f, 0.45f, 0.16f}, paint(0xd8d0b0), &body.transform());
    Shape("Eye", engine::MeshKind::Sphere, {0.15f * side, 2.15f, -0.42f}, glm::vec3(0.12f), Rgb(0xff3020), &body.transform())
        .getComponent<engine::MeshRenderer>()
        ->material()
        .unlit = true;
    // Turned -70 degrees about x, the cone points almost level towards negative z, the side the
    // face is on.
    Shape("Claw", engine::MeshKind::Cone, {0.65f * side, 1.3f, -0.4f}, {0.2f, 0.6f, 0.2f}, paint(0x301018), &body.transform())
        .transform()
        .setLocalEulerAngles({-70.0f, 0.0f, 0.0f});
    Shape("Shoulder Spike", engine::MeshKind::Cone, {0.5f * side, 1.75f, 0.0f}, {0.18f, 0.4f, 0.18f}, paint(0xd8d0b0),
          &body.transform())
        .transform()
        .setLocalEulerAngles({0.0f, 0.0f, -30.0f * side});
  }
  // Switches off the body alone: the enemy starts unseen, while the root with its controller,
  // sound and collider stays active.
  body.setActive(false);

  // Not a child of the enemy: it stands where BuildPowerNumber puts the number, so the blood
  // sprays from there.
  engine::GameObject& hurt = world.createObject("HurtEffect");
  hurt.transform().setPosition(Layout::kPowerNumber);
  auto& blood = hurt.addComponent<engine::ParticleSystem>();
  blood.playOnAwake = false;
  blood.loop = false;
  blood.duration = 0.4f;
  // With a rate of 0 the whole effect is this one burst of 60. It neither loops nor starts by
  // itself, and the end colour's zero alpha fades the drops out.
  blood.burst = 60;
  blood.rateOverTime = 0.0f;
  blood.startSpeed = 4.0f;
  blood.startLifetime = 0.8f;
  blood.startSize = 0.12f;
  blood.coneAngle = 80.0f;
  blood.gravity = 6.0f;
  blood.startColor = {1.0f, 0.15f, 0.1f, 1.0f};
  blood.endColor = {0.3f, 0.0f, 0.0f, 0.0f};
  enemyCtr.hurtEffect = blood;
}

void BuildBell() {
  engine::World& world = engine::World::current();
  engine::GameObject& bell = world.createObject("Bell");
  bell.transform().setPosition(Layout::kBell);
  auto& bellCtr = bell.addComponent<SettlementButtonCtr>();
  auto& ring = bell.addComponent<engine::AudioSource>();
  bellCtr.audioSource = ring;
  ring.volume = 0.6f;
  bellCtr.myAudioClip = BellRing();
  boxCollider(bell, {1.1f, 1.5f, 1.1f}, {0.0f, 0.75f, 0.0f});
  // A wooden frame the bell hangs from; the bell rings inside it.
  engine::Transform* frame = &bell.transform();
  const Finish wood{Rgb(0x5a3820), engine::Surface::Wood};
  Shape("Shadow", engine::MeshKind::Cylinder, {0.0f, 0.005f, 0.0f}, {1.4f, 0.004f, 1.4f}, kShadow, frame);
  Shape("Stand", engine::MeshKind::Cylinder, {0.0f, 0.05f, 0.0f}, {1.0f, 0.1f, 1.0f}, {Rgb(0x3a2a1a), engine::Surface::Wood}, frame);
  for (float side : {-1.0f, 1.0f})
    Shape("Post", engine::MeshKind::Box, {0.55f * side, 0.8f, 0.0f}, {0.1f, 1.6f, 0.1f}, wood, frame);
  Shape("Beam", engine::MeshKind::Box, {0.0f, 1.62f, 0.0f}, {1.35f, 0.12f, 0.14f}, wood, frame);

  // Only what hangs under this body swings; the frame is parented to the root and stays still.
  engine::GameObject& body = world.createObject("Body", &bell.transform());
  auto& animator = body.addComponent<engine::Animator>();
  animator.addState("Down", moveClip("Down", {{0.0f, {0, 0, 0}}, {0.08f, {0, -0.15f, 0}}}, {{0.0f, {0, 0, 0}}, {0.08f, {0, 0, 8}}}));
  // Starts at the pose where Down ends, 0.15 lower and tilted 8 degrees, and goes back to zero.
  // Change the two clips together, or the bell will jump when one follows the other.
  animator.addState("UP", moveClip("UP", {{0.0f, {0, -0.15f, 0}}, {0.2f, {0, 0, 0}}}, {{0.0f, {0, 0, 8}}, {0.2f, {0, 0, 0}}}));
  bellCtr.ButtonAnimator = animator;
  // A lathed bronze bell: crown loop, shoulder, waist, flared lip with a patina band.
  const auto bronze = [](int hex) { return Finish(Rgb(hex), engine::Surface::Brass); };
  Shape("Dome", engine::MeshKind::Cone, {0.0f, 0.75f, 0.0f}, {0.9f, 1.0f, 0.9f}, bronze(0xb08a3a), &body.transform());
  Shape("Shoulder", engine::MeshKind::Sphere, {0.0f, 1.1f, 0.0f}, {0.5f, 0.3f, 0.5f}, bronze(0xb89040), &body.transform());
  Shape("Lip", engine::MeshKind::Cylinder, {0.0f, 0.3f, 0.0f}, {0.95f, 0.05f, 0.95f}, bronze(0x8a6a2a), &body.transform());
  // The dome's cone runs from y 0.25 to 1.25, so at 0.55 it is 0.9 * 0.7 = 0.63 wide; at 0.74 the
  // band stands out around it.
  Shape("Patina", engine::MeshKind::Cylinder, {0.0f, 0.55f, 0.0f}, {0.74f, 0.04f, 0.74f}, {Rgb(0x4a8a70), engine::Surface::Stone},
        &body.transform());
  // Its top is at 1.45 + 0.1 = 1.55, just under the beam, whose underside is at 1.56.
  Shape("Loop", engine::MeshKind::Box, {0.0f, 1.45f, 0.0f}, {0.08f, 0.2f, 0.2f}, bronze(0x8a6a2a), &body.transform());
  Shape("Crack", engine::MeshKind::Box, {0.12f, 0.6f, -0.36f}, {0.04f, 0.5f, 0.02f}, Rgb(0x1a1208), &body.transform())
      .transform()
      .setLocalEulerAngles({0.0f, 0.0f, 20.0f});
  Shape("Knob", engine::MeshKind::Sphere, {0.0f, 1.3f, 0.0f}, glm::vec3(0.22f), bronze(0xc8a040), &body.transform());
}

}  // namespace Ormund::main_scene

#pragma once
// What each kind of unit looks like, shared by its figure on the board and
// its picture on the shop card, so that the two always match.
#include <string>

#include <glm/glm.hpp>

#include "scenes/auto_battler/battle_data.h"
#include "scenes/colour.h"
#include "scenes/shapes.h"

namespace Ormund::battle_scene {

inline const Finish kSteel{Rgb(0xb9c2cc), engine::Surface::Steel};
inline const Finish kDarkSteel{Rgb(0x5d6670), engine::Surface::Steel};
inline const Finish kWood{Rgb(0x8a5a2b), engine::Surface::Wood};
inline const glm::vec4 kLeather = Rgb(0x5c3d24);
inline const Finish kCloth{Rgb(0x3b3430), engine::Surface::Cloth};
inline const Finish kGold{Rgb(0xf0c040), engine::Surface::Brass};
inline const Finish kSilver{Rgb(0xdfe5ec), engine::Surface::Steel};
inline const glm::vec4 kHumanSkin = Rgb(0xe2b48c);
inline const glm::vec4 kBone = Rgb(0xeee4c8);
inline const glm::vec4 kStraw = Rgb(0xe0c060);
inline const glm::vec4 kBoarHide = Rgb(0x6a4a32);
inline const glm::vec4 kHoodGreen = Rgb(0x3f5a2a);

enum class Tool { Cleaver, ThrowingAxes, TwinAxes, Lance, SwordAndShield, Bow, Crossbow, Hammer, None };

struct Look {
  Tool tool = Tool::None;
  float size = 1.0f;      // by role: the front line stands taller and broader
  bool orc = false;
  bool armoured = false;  // a helmet and steel on the chest
  bool mounted = false;
  bool dummy = false;
};

Look LookOf(const std::string& id);

// Orcs show the kind's colour in their skin, humans in their tunic.
glm::vec4 SkinOf(const Look& look, const UnitKind& kind);
glm::vec4 TunicOf(const Look& look, const UnitKind& kind);

}  // namespace Ormund::battle_scene

/*
 * Turns a unit's id into its look and decides whether the kind's colour goes on skin or tunic.
 */
#include "scenes/auto_battler/unit_look.h"

namespace Ormund::battle_scene {

Look LookOf(const std::string& id) {
  // "grunt_2" becomes "grunt". An id without an underscore stays whole, but a bare "axe_thrower"
  // would be cut to "axe".
  const std::string base = id.substr(0, id.find_last_of('_'));
  // Values fill Look by position, so its fields must keep their order.
  if (base == "grunt") return {Tool::Cleaver, 1.0f, true};
  if (base == "axe_thrower") return {Tool::ThrowingAxes, 0.9f, true};
  if (base == "berserker") return {Tool::TwinAxes, 1.2f, true};
  if (base == "boar_rider") return {Tool::Lance, 1.0f, true, false, true};
  if (base == "squire") return {Tool::SwordAndShield, 0.95f, false, true};
  if (base == "archer") return {Tool::Bow, 0.88f};
  if (base == "crossbow_knight") return {Tool::Crossbow, 1.0f, false, true};
  if (base == "paladin") return {Tool::Hammer, 1.22f, false, true};
  // Tested on the whole id, since the cut would leave a bare "training_dummy" as "training".
  if (id.rfind("training_dummy", 0) == 0) return {Tool::None, 1.0f, false, false, false, true};
  return {Tool::Cleaver, 1.0f};
}

glm::vec4 SkinOf(const Look& look, const UnitKind& kind) { return look.orc ? kind.color : kHumanSkin; }
glm::vec4 TunicOf(const Look& look, const UnitKind& kind) { return look.orc ? kLeather : kind.color; }

}  // namespace Ormund::battle_scene

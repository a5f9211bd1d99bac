/*
 * Logs an error at start-up for each health bar template left unset, naming the field and its
 * object; it does not stop play.
 */
#include "auto_battler/prefab_database.h"

namespace Ormund {

void PrefabDatabase::awake() {
  const std::pair<const char*, const engine::Ref<engine::GameObject>*> bars[] = {
      {"oneStarHealthBar", &oneStarHealthBar},
      {"twoStarHealthBar", &twoStarHealthBar},
      {"threeStarHealthBar", &threeStarHealthBar}};
  for (const auto& [field, bar] : bars)
    if (!*bar)
      engine::Log::error(std::string("No ") + field + " set in the PrefabDatabase. Please set it on the " +
                         gameObject().name() + " object before play.");
}

}  // namespace Ormund

#pragma once
// Numbers that rise and fade where something changed: the damage of a blow,
// power or gold gained and lost. A fixed set of texts is made from a template
// when the scene starts and reused, the oldest first once all are showing.
// Amounts that land on one thing in quick succession (a flurry of blows on a
// unit) add up in one number instead of a crowd that crosses.
// Nothing shows while the player has switched floating numbers off, and a
// number is put away while a dialog pauses the game, so none hangs frozen
// beside the menu; it goes on when play does.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace Ormund {

class FloatingNumbers : public engine::Component {
  ENGINE_COMPONENT(FloatingNumbers)
 public:
  // The enabled set of that name, or none; each scene names its own.
  static FloatingNumbers* Find(const std::string& channel);

  std::string channel;
  // A world text or an interface text; copies are made under this object.
  engine::Ref<engine::GameObject> prefab;
  // Where a change with no place of its own shows (the total it belongs to).
  engine::Ref<engine::Transform> home;
  int capacity = 16;
  float seconds = 0.9f;
  float rise = 1.0f;  // world units, or canvas pixels for interface texts
  // A number's footprint (width, height) in the same units: one shown where
  // another still is goes beside it instead of over it. Zero lets them cross.
  glm::vec2 spacing{0.0f};
  // How long a number of ShowTotal takes in more of its thing's amounts.
  float combineSeconds = 0.35f;
  glm::vec4 gainColor{0.45f, 1.0f, 0.55f, 1.0f};
  glm::vec4 lossColor{1.0f, 0.4f, 0.35f, 1.0f};

  // "+N" in the gain colour or "-N" in the loss colour, rising from `at`
  // (world space; for interface texts, the position in the parent). Zero shows nothing.
  void ShowChange(glm::vec3 at, int change);
  void ShowChangeAtHome(int change);
  void Show(glm::vec3 at, const std::string& text, glm::vec4 color);
  // `amount` for `owner` (the unit struck): added to the number still showing
  // its last amounts when that is younger than combineSeconds, which swells a
  // little to tell; otherwise a new number rises from `at`.
  void ShowTotal(const engine::GameObject& owner, glm::vec3 at, int amount, glm::vec4 color);
  int Showing() const;

  void start() override;
  void update() override;
  bool updatesWhilePaused() const override { return true; }
  void onEnable() override;
  void onDisable() override;
  void visitRefs(engine::RefVisitor& v) override { v(prefab)(home); }

 private:
  struct Number {
    engine::Ref<engine::GameObject> object;
    glm::vec3 from{0.0f};
    glm::vec4 color{1.0f};
    float age = 0.0f;
    bool live = false;  // shown and not yet faded, even while put away
    engine::Handle owner{};  // of a running total; none for a single change
    int total = 0;
    float swell = 0.0f;    // 1 as an amount joins, fading
    glm::vec3 size{1.0f};  // the template's scale
  };
  Number& reuseOldest();
  void setText(Number& number, const std::string& text);
  void place(Number& number);
  // How far through its life a number is, 0 to 1, and where that puts it.
  float along(const Number& number) const;
  glm::vec3 at(const Number& number) const;
  // `wanted`, or the nearest place beside it that no showing number covers.
  glm::vec3 clearOf(glm::vec3 wanted) const;

  std::vector<Number> numbers_;
  std::size_t next_ = 0;
};

}  // namespace Ormund

#pragma once
// A piece's skills, one bit each, tested in ascending bit order.
#include <cstdint>

namespace Ormund {

enum class SkillType : std::int32_t {
  None = 0,
  Skill0 = 1 << 0,    // 恩赐
  Skill1 = 1 << 1,    // 致命
  Skill2 = 1 << 2,    // 水神
  Skill3 = 1 << 3,    // 移形
  Skill4 = 1 << 4,    // 太极
  Skill5 = 1 << 5,    // 月暗
  Skill6 = 1 << 6,    // 野蛮
  Skill7 = 1 << 7,    // 自然
  Skill8 = 1 << 8,    // 照明
  Skill9 = 1 << 9,    // 嗜血
  Skill10 = 1 << 10,  // the rest have no effect
  Skill11 = 1 << 11,
  Skill12 = 1 << 12,
  Skill13 = 1 << 13,
  Skill14 = 1 << 14,
  Skill15 = 1 << 15,
  Skill16 = 1 << 16,
  Skill17 = 1 << 17,
};

constexpr int kSkillFlagCount = 18;
constexpr std::int32_t kAllSkillBits = (1 << kSkillFlagCount) - 1;

constexpr SkillType operator|(SkillType a, SkillType b) {
  return static_cast<SkillType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr SkillType operator&(SkillType a, SkillType b) {
  return static_cast<SkillType>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr bool HasSkill(SkillType set, SkillType flag) { return (set & flag) == flag; }

}  // namespace Ormund

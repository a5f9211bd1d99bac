#include <stdexcept>

#include <gtest/gtest.h>

#include "services/settings/translation.h"

namespace {

const char* kTable = R"({"texts": {
  "Gold": "金币",
  "Orc": "兽人",
  "Warrior": "战士",
  "Orcs attack 50% faster.": "兽人攻击速度加快 50%。",
  "Round {0}": "第{0}回合",
  "Pay {0} in {1} years": "{1}年后付{0}",
  "{0} {1} ": "{0}{1}",
  "{0} {1} {2} ": "{0}{1}{2}",
  "Human": "人类",
  "最高灵力 {0} · 胜场：{1} · 局数 {2}": "Best power {0} · wins: {1} · runs {2}",
  "难度{0}胜{1}场": "{1} at difficulty {0}",
  "{0}、{1}": "{0}, {1}",
  "{0}/{1}: {2}": "{0}/{1}：{2}",
  "Drop here\nto sell": "拖到这里\n出售"
}})";

TEST(TextTableTest, TranslatesWholeTextsLinesAndTheVaryingParts) {
  services::TextTable table = services::TextTable::fromJson(kTable, "texts.json");
  struct Case {
    const char* from;
    const char* to;
  };
  const Case cases[] = {
      {"Gold", "金币"},
      {"Round 12", "第12回合"},
      {"Pay 25 in 5 years", "5年后付25"},             // the parts change places
      {"Orc Warrior ", "兽人战士"},                    // known parts are translated too
      {"Orc Human Warrior ", "兽人人类战士"},          // a hole never takes the text after it
      // A list: the line's own entry first, then item by item.
      {"最高灵力 9 · 胜场：难度0胜1场、难度1胜2场、难度3胜1场 · 局数 5",
       "Best power 9 · wins: 1 at difficulty 0, 2 at difficulty 1, 1 at difficulty 3 · runs 5"},
      {"2/2: Orcs attack 50% faster.\n", "2/2：兽人攻击速度加快 50%。\n"},
      {"Gold\nRound 3\n", "金币\n第3回合\n"},          // line by line, breaks kept
      {"Drop here\nto sell", "拖到这里\n出售"},        // a whole text of several lines
      {"Silver", "Silver"},                            // unknown texts stay
      {"Round ", "Round "},                            // a varying part is never empty
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(table.translate(c.from), c.to) << c.from;
}

TEST(TextTableTest, ABadFileIsOneErrorNamingTheFileAndTheEntry) {
  struct Case {
    const char* json;
    const char* names;
  };
  const Case cases[] = {
      {"not json", "texts.json"},
      {R"({"words": {}})", "\"texts\""},
      {R"({"texts": {"Gold": 3}})", "\"Gold\""},
      {R"({"texts": {"Round {x}": "第{x}回合"}})", "\"Round {x}\""},
      {R"({"texts": {"Round {0}": "第{1}回合"}})", "{1}"},
  };
  for (const Case& c : cases) {
    try {
      services::TextTable::fromJson(c.json, "texts.json");
      ADD_FAILURE() << "accepted " << c.json;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("texts.json"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.names), std::string::npos) << e.what();
    }
  }
}

}  // namespace

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "engine/platform/data_reader.h"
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
  "难度{0}胜{1}场": "{1} at difficulty {0}",
  "{0}、{1}": "{0}, {1}",
  "{0}：{1}": "{0}: {1}",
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
      {"胜场：难度0胜1场、难度1胜2场、难度3胜1场", "胜场: 1 at difficulty 0, 2 at difficulty 1, 1 at difficulty 3"},
      {"2/2: Orcs attack 50% faster.\n", "2/2：兽人攻击速度加快 50%。\n"},
      {"Gold\nRound 3\n", "金币\n第3回合\n"},          // line by line, breaks kept
      {"Drop here\nto sell", "拖到这里\n出售"},        // a whole text of several lines
      {"Silver", "Silver"},                            // unknown texts stay
      {"Round ", "Round "},                            // a varying part is never empty
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(table.translate(c.from), c.to) << c.from;
}

TEST(TextTableTest, ABadFileIsOneErrorNamingTheFileTheEntryAndTheField) {
  struct Case {
    std::string json;
    std::vector<std::string> named;
  };
  const Case cases[] = {
      {"not json", {"texts.json: line 1, column 2: not valid JSON"}},
      {R"({"words": {}})", {"field 'texts': missing"}},
      {R"({"texts": []})", {"field 'texts': expected an object"}},
      {R"({"texts": {"Gold": 3}})", {"entry 'Gold': field 'translation': expected a text"}},
      {R"({"texts": {"Gold": ""}})", {"entry 'Gold': field 'translation': expected a text of 1 to"}},
      {R"({"texts": {"Round {x}": "第{x}回合"}})", {"entry 'Round {x}': field 'text': expected placeholders"}},
      {R"({"texts": {"Round {10}": "第{10}回合"}})", {"entry 'Round {10}'", "placeholders written"}},
      {R"({"texts": {"Round {0}": "第{1}回合"}})", {"field 'translation'", "found {1}"}},
      // A number past the text's own count would be captured outside the parts.
      {R"({"texts": {"{7}": "x{0}"}})", {"entry '{7}': field 'text': expected the placeholders {0} to {0}", "found {7}"}},
      {R"({"texts": {"{0} and {0}": "{0}"}})", {"each once, found {0}"}},
      {R"({"texts": {"{0}{1}{2}{3}{4}{5}{6}{7}{8}{0}": "x"}})", {"expected at most 9 placeholders, found 10"}},
      {R"({"texts": {"a": "b", "deep": [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]}})",
       {"nested more than"}},
      {"{\"texts\": {\"" + std::string(1001, 'x') + "\": \"y\"}}", {"field 'text': expected a text of 1 to 1000 bytes"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json.substr(0, 80));
    try {
      services::TextTable::fromJson(c.json, "texts.json");
      ADD_FAILURE() << "accepted";
    } catch (const engine::DataError& e) {
      for (const std::string& part : c.named) EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
    }
  }
}

// However many parts a text has and however long the line, matching is one
// pass: a long line that nearly matches a key of nine parts is refused at once.
TEST(TextTableTest, MatchingStaysLinearInTheHoles) {
  std::string key, to;
  for (int i = 0; i < services::TextTable::kMaxPlaceholders; ++i) {
    key += "{" + std::to_string(i) + "}";
    to += "<{" + std::to_string(i) + "}>";
  }
  auto tableOf = [](const std::string& from, const std::string& into) {
    return services::TextTable::fromJson(R"({"texts": {")" + from + R"(": ")" + into + R"("}})", "t.json");
  };
  const services::TextTable table = tableOf(key, to);
  EXPECT_EQ(table.translate("abcdefghi"), "<a><b><c><d><e><f><g><h><i>");
  EXPECT_EQ(table.translate("abcdefghijk"), "<a><b><c><d><e><f><g><h><ijk>");
  EXPECT_EQ(table.translate("abcdefgh"), "abcdefgh") << "too short for nine parts";
  const std::string line(100000, 'x');
  EXPECT_EQ(tableOf(key + "!", "x").translate(line), line);
}

// The tables are read as the data files are: anything but a bounded regular
// file is refused at once, naming the path and why, and nothing blocks.
TEST(TextTableTest, TextsFilesAreReadOnlyWhenRegularAndBounded) {
  namespace fs = std::filesystem;
  const fs::path assets = fs::temp_directory_path() / ("ormund-texts-" + std::to_string(::getpid()));
  const fs::path file = assets / "data/texts_en.json";
  fs::create_directories(assets / "data");
  setenv("ORMUND_ASSETS", assets.c_str(), 1);
  struct Case {
    std::function<void()> make;
    const char* why;
  };
  const Case cases[] = {
      {[&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, "not a regular file"},
      {[&] { fs::create_symlink("/dev/urandom", file); }, "not a regular file"},
      {[&] {
         std::ofstream(file) << "{";
         fs::resize_file(file, engine::kMaxDataFileBytes + 1);
       },
       "larger than"},
  };
  for (const Case& c : cases) {
    fs::remove(file);
    c.make();
    try {
      engine::readDataFile("data/texts_en.json");
      ADD_FAILURE() << "read";
    } catch (const engine::DataError& e) {
      EXPECT_NE(std::string(e.what()).find("data/texts_en.json: cannot be read from " + file.string() + ": " + c.why),
                std::string::npos)
          << e.what();
    }
  }
  unsetenv("ORMUND_ASSETS");
  fs::remove_all(assets);
}

}  // namespace

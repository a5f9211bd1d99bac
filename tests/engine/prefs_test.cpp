#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/platform/prefs.h"
#include "tests/support/headless.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

class PrefsTest : public ::testing::Test {
 protected:
  PrefsTest() : dir_(fs::temp_directory_path() / ("ormund-prefs-" + std::to_string(::getpid()))) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  ~PrefsTest() override {
    Prefs::open("");
    fs::remove_all(dir_);
  }
  void writeFile(const std::string& text) { std::ofstream(dir_ / "prefs.json") << text; }
  std::string readFile(const char* name = "prefs.json") {
    std::ifstream in(dir_ / name);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  fs::path dir_;
  LogCapture log_;
};

TEST_F(PrefsTest, ValuesSurviveReopeningAndWritesLeaveNoTemporaryFile) {
  Prefs::open(dir_.string());
  EXPECT_EQ(Prefs::getInt("difficulty_key"), 0);
  Prefs::setInt("difficulty_key", 3);
  Prefs::open(dir_.string());
  EXPECT_EQ(Prefs::getInt("difficulty_key"), 3);
  for (auto& entry : fs::directory_iterator(dir_))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
  EXPECT_EQ(log_.entries().size(), 0u);
}

// Each file is read with one warning naming the key and the value, left as it
// is until the next save, which keeps a copy first and keeps keys it does not know.
TEST_F(PrefsTest, WhatCannotBeReadWarnsOnceAndIsCopiedBeforeItIsReplaced) {
  struct Case {
    std::string text;
    int expected;  // difficulty as read, default 7
    std::string warning;
  };
  const Case cases[] = {
      {R"({"difficulty_key": 2, "future_key": 9})", 2, ""},
      {R"({"difficulty_key": 3.0, "future_key": 9})", 7, "key 'difficulty_key' holds 3.0, not a whole number"},
      {R"({"difficulty_key": "3", "future_key": 9})", 7, "key 'difficulty_key' holds \"3\""},
      {R"({"difficulty_key": 1e10, "future_key": 9})", 7, "key 'difficulty_key' holds 10000000000.0"},
      {R"({"difficulty_key": 10000000000, "future_key": 9})", 7, "key 'difficulty_key' holds 10000000000,"},
      {R"({"difficulty_key": 4294967, "future_key": 9})", 7, "key 'difficulty_key' holds 4294967, outside 0 to 10000"},
      {R"({"difficulty_key": 4,,,)", 7, "line 1, column 22"},
      {"[1, 2]", 7, "expected an object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    fs::remove(dir_ / "prefs.json.corrupt");
    writeFile(c.text);
    log_.clear();
    Prefs::open(dir_.string());
    EXPECT_EQ(Prefs::getInt("difficulty_key", 7, 0, 10000), c.expected);
    EXPECT_EQ(readFile(), c.text) << "reading never overwrites";
    EXPECT_EQ(log_.count(LogLevel::Warning), c.warning.empty() ? 0 : 1);
    if (!c.warning.empty()) {
      EXPECT_NE(log_.messages(LogLevel::Warning)[0].find(c.warning), std::string::npos)
          << log_.messages(LogLevel::Warning)[0];
    }
    Prefs::setInt("other", 1);
    Prefs::raiseInt("difficulty_key", 1);  // what cannot be used is no higher difficulty to keep
    auto saved = nlohmann::json::parse(readFile());
    EXPECT_EQ(saved["other"], 1);
    EXPECT_EQ(saved["difficulty_key"], c.expected == 7 ? 1 : c.expected);
    if (c.text.find("future_key") != std::string::npos) {
      EXPECT_EQ(saved["future_key"], 9) << "a key the program does not know survives";
    }
    EXPECT_EQ(readFile("prefs.json.corrupt"), c.warning.empty() ? "" : c.text);
  }
}

TEST_F(PrefsTest, OnlyARegularFileIsReadAndNothingElseIsReplaced) {
  fs::create_directory(dir_ / "prefs.json");
  Prefs::open(dir_.string());
  EXPECT_EQ(Prefs::getInt("difficulty_key", 5), 5);
  EXPECT_EQ(log_.count(LogLevel::Warning), 1);
  EXPECT_NE(log_.messages(LogLevel::Warning)[0].find("not a regular file"), std::string::npos);
  EXPECT_FALSE(Prefs::save());
  EXPECT_TRUE(fs::is_directory(dir_ / "prefs.json"));
  fs::remove(dir_ / "prefs.json");
  ASSERT_EQ(::mkfifo((dir_ / "prefs.json").c_str(), 0600), 0);
  Prefs::open(dir_.string());
  EXPECT_EQ(Prefs::getInt("difficulty_key", 5), 5) << "a FIFO does not block the start";
  EXPECT_FALSE(Prefs::save());
}

TEST_F(PrefsTest, AnUnreadableFileIsNotReplacedWhenItsCopyCannotBeMade) {
  writeFile("{broken");
  fs::create_directory(dir_ / "prefs.json.corrupt");  // the copy cannot be written there
  Prefs::open(dir_.string());
  Prefs::setInt("difficulty_key", 2);
  EXPECT_EQ(readFile(), "{broken");
  EXPECT_EQ(log_.count(LogLevel::Error), 1);
  EXPECT_NE(log_.messages(LogLevel::Error)[0].find("cannot keep a copy"), std::string::npos);
  EXPECT_EQ(Prefs::getInt("difficulty_key"), 2) << "the value lives on in memory";
}

TEST_F(PrefsTest, TwoWritersOnOneFolderKeepEachOthersKeysAndTheHigherDifficulty) {
  auto write = [&](const std::string& self, int rounds) {
    Prefs::open(dir_.string());
    for (int i = 1; i <= rounds; ++i) {
      Prefs::raiseInt("difficulty_key", i);
      Prefs::setInt(self, i);
    }
  };
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    write("child", 60);
    ::_exit(0);
  }
  write("parent", 40);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  Prefs::raiseInt("difficulty_key", 3);
  auto saved = nlohmann::json::parse(readFile());
  EXPECT_EQ(saved["difficulty_key"], 60);
  EXPECT_EQ(saved["child"], 60);
  EXPECT_EQ(saved["parent"], 40);
  EXPECT_EQ(log_.entries().size(), 0u);
}

}  // namespace

// The browser's store: a save waits for the store, which puts its latest file
// in the folder before each write; changes stay to be written again until the
// store has kept them, and only this instance's changes go over another's.
TEST_F(PrefsTest, DeferredSavesGoOverTheStoresLatestFileUntilKept) {
  Prefs::open(dir_.string());
  int requests = 0;
  Prefs::deferSaves([&] { ++requests; });
  Prefs::setInt("sound", 0);
  Prefs::raiseInt("difficulty_key", 2);
  EXPECT_EQ(requests, 2);
  EXPECT_FALSE(fs::exists(dir_ / "prefs.json"));

  writeFile(R"({"runs": 5, "difficulty_key": 3})");  // another tab's save reached the store
  ASSERT_TRUE(Prefs::saveToStore());
  EXPECT_EQ(nlohmann::json::parse(readFile()), nlohmann::json::parse(R"({"runs": 5, "difficulty_key": 3, "sound": 0})"));
  Prefs::storeKept(false);  // the store was full

  writeFile(R"({"runs": 6})");
  Prefs::setInt("music", 40);  // made while the first write was on its way
  ASSERT_TRUE(Prefs::saveToStore());
  EXPECT_EQ(nlohmann::json::parse(readFile()), nlohmann::json::parse(R"({"runs": 6, "difficulty_key": 2, "sound": 0, "music": 40})"));
  Prefs::setInt("music", 50);
  Prefs::storeKept(true);

  writeFile(R"({"runs": 7})");
  ASSERT_TRUE(Prefs::saveToStore());
  EXPECT_EQ(nlohmann::json::parse(readFile()), nlohmann::json::parse(R"({"runs": 7, "music": 50})"));
  Prefs::deferSaves(nullptr);
}

#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include <nlohmann/json.hpp>

#include "engine/platform/prefs.h"
#include "engine/platform/prefs_file.h"
#include "tests/support/headless.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;
using nlohmann::json;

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
  void writeFile(const std::string& text, const fs::path& path = {}) {
    std::ofstream(path.empty() ? dir_ / "prefs.json" : path) << text;
  }
  std::string readFile(const fs::path& path = {}) {
    std::ifstream in(path.empty() ? dir_ / "prefs.json" : path);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  json saved() { return json::parse(readFile()); }
  // The damaged copies kept beside the file, oldest first.
  std::vector<fs::path> copies() {
    std::vector<std::pair<fs::file_time_type, fs::path>> found;
    for (auto& entry : fs::directory_iterator(dir_))
      if (entry.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0)
        found.emplace_back(fs::symlink_status(entry.path()).type() == fs::file_type::regular
                               ? entry.last_write_time()
                               : fs::file_time_type::min(),
                           entry.path());
    std::sort(found.begin(), found.end());
    std::vector<fs::path> paths;
    for (auto& [time, path] : found) paths.push_back(path);
    return paths;
  }
  void clearCopies() {
    for (const fs::path& copy : copies()) fs::remove_all(copy);
  }
  fs::path dir_;
  LogCapture log_;
};

TEST_F(PrefsTest, ValuesSurviveReopeningInACompactFileWithNoTemporaryLeft) {
  Prefs::open(dir_.string());
  EXPECT_EQ(Prefs::getInt("difficulty_key"), 0);
  Prefs::setInt("difficulty_key", 3);
  Prefs::addInt("runs", 2);
  Prefs::open(dir_.string());
  EXPECT_EQ(Prefs::getInt("difficulty_key"), 3);
  EXPECT_EQ(readFile(), "{\n\"difficulty_key\":3,\n\"runs\":2\n}\n");
  for (auto& entry : fs::directory_iterator(dir_))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
  EXPECT_EQ(log_.entries().size(), 0u);
}

// Every entry that can still be read is used and written back; each one that
// cannot is named once, and the file is copied aside before it is replaced.
TEST_F(PrefsTest, ADamagedFileGivesUpOnlyWhatCannotBeRead) {
  struct Case {
    std::string text;
    int difficulty;         // as read, default 7
    bool futureKeyKept;     // "future_key": 9 survives the next save
    std::string warning;    // in the first warning
    bool copied;
  };
  const Case cases[] = {
      {R"({"difficulty_key": 2, "future_key": 9})", 2, true, "", false},
      {R"({"difficulty_key": 2, "note": 1e400, "future_key": 9})", 2, true, "key 'note' cannot be read", true},
      {R"({"note": {"deep": [1e400]}, "difficulty_key": 5, "future_key": 9})", 5, true, "key 'note' cannot be read", true},
      {R"({"difficulty_key": 3.0, "future_key": 9})", 7, true, "key 'difficulty_key' holds 3.0, not a whole number", true},
      {R"({"difficulty_key": "3", "future_key": 9})", 7, true, "key 'difficulty_key' holds \"3\"", true},
      {R"({"difficulty_key": 10000000000, "future_key": 9})", 7, true, "key 'difficulty_key' holds 10000000000,", true},
      {R"({"difficulty_key": 4294967, "future_key": 9})", 7, true, "holds 4294967, outside 0 to 10000", true},
      {R"({"future_key": 9,, "difficulty_key": 4,,,)", 4, true, "line 1, column 18: a stray ','", true},
      {R"({"future_key": 9, "difficulty_key": [1, 2)", 7, true, "key 'difficulty_key' cannot be read", true},
      {R"({"future_key": 9, "difficulty_key": 4} trailing)", 4, true, "what follows the closing brace", true},
      {"[1, 2]", 7, false, "expected an object", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    clearCopies();
    writeFile(c.text);
    log_.clear();
    Prefs::open(dir_.string());
    EXPECT_EQ(Prefs::getInt("difficulty_key", 7, 0, 10000), c.difficulty);
    EXPECT_EQ(readFile(), c.text) << "reading never overwrites";
    ASSERT_EQ(log_.count(LogLevel::Warning) > 0, !c.warning.empty());
    if (!c.warning.empty()) {
      EXPECT_NE(log_.messages(LogLevel::Warning)[0].find(c.warning), std::string::npos)
          << log_.messages(LogLevel::Warning)[0];
    }
    Prefs::raiseInt("difficulty_key", 1);  // what cannot be used is no higher difficulty to keep
    Prefs::setInt("other", 1);
    EXPECT_EQ(saved()["other"], 1);
    EXPECT_EQ(saved()["difficulty_key"], c.difficulty == 7 ? 1 : c.difficulty);
    EXPECT_EQ(saved().contains("future_key"), c.futureKeyKept);
    if (c.futureKeyKept) {
      EXPECT_EQ(saved()["future_key"], 9) << "a key the program does not know survives";
    }
    ASSERT_EQ(copies().size(), c.copied ? 1u : 0u);
    if (c.copied) {
      EXPECT_EQ(readFile(copies()[0]), c.text);
      EXPECT_TRUE(std::regex_match(copies()[0].filename().string(), std::regex(R"(prefs\.json\.corrupt-\d{8}-\d{6}(-\d+)?)")))
          << copies()[0];
    }
    EXPECT_EQ(log_.count(LogLevel::Error), 0);
  }
}

TEST_F(PrefsTest, OnlyTheLastFewDamagedCopiesAreKept) {
  for (int i = 0; i < kKeptDamagedCopies + 3; ++i) {
    writeFile("{\"difficulty_key\": 1e400, \"n\": " + std::to_string(i) + "}");
    Prefs::open(dir_.string());
    Prefs::setInt("other", i);
  }
  const std::vector<fs::path> kept = copies();
  ASSERT_EQ(kept.size(), std::size_t(kKeptDamagedCopies));
  EXPECT_NE(readFile(kept.back()).find("\"n\": " + std::to_string(kKeptDamagedCopies + 2)), std::string::npos);
  EXPECT_NE(readFile(kept.front()).find("\"n\": 3"), std::string::npos);
}

// A folder, a FIFO, a file over the size limit or a link to a device in the
// file's place: the game starts on defaults, the first save moves it aside
// once and saving works from then on.
TEST_F(PrefsTest, WhatIsNotAFileInItsPlaceIsSetAsideOnce) {
  const fs::path file = dir_ / "prefs.json";
  const std::vector<std::function<void()>> makers = {
      [&] { fs::create_directory(file); },
      [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
      [&] {
        writeFile("{\"difficulty_key\": 4, \"pad\": \"");
        fs::resize_file(file, kMaxPrefsReadBytes + 1);
      },
      [&] { fs::create_symlink("/dev/zero", file); },
  };
  for (std::size_t i = 0; i < makers.size(); ++i) {
    SCOPED_TRACE(i);
    clearCopies();
    fs::remove(file);
    makers[i]();
    log_.clear();
    Prefs::open(dir_.string());
    EXPECT_EQ(Prefs::getInt("difficulty_key", 5), 5) << "nothing blocks the start";
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE((Prefs::setInt("n", n), Prefs::failure().empty()));
    EXPECT_EQ(fs::symlink_status(file).type(), fs::file_type::regular);
    EXPECT_EQ(saved()["n"], 3);
    ASSERT_EQ(copies().size(), 1u);
    EXPECT_EQ(log_.count(LogLevel::Warning), 2) << "one as it is read, one as it is moved aside";
    EXPECT_NE(log_.messages(LogLevel::Warning)[1].find(copies()[0].string()), std::string::npos);
    EXPECT_EQ(log_.count(LogLevel::Error), 0);
  }
}

// Whatever it writes it reads again: written compact, and refused (with the
// file left as it is) when even that would pass the write limit.
TEST_F(PrefsTest, WhatIsWrittenStaysUnderTheLimitOfWhatIsRead) {
  static_assert(kMaxPrefsWriteBytes < kMaxPrefsReadBytes);
  auto fileOf = [](const json& entry, std::size_t entries) {
    json doc = {{"difficulty_key", 4}};
    for (std::size_t i = 0; i < entries; ++i) doc["kept_" + std::to_string(i)] = entry;
    return doc.dump(2);
  };
  const std::string roomy = fileOf(json(std::vector<int>(40, 1)), 3000);  // pretty past the write limit, compact under it
  ASSERT_GT(roomy.size(), kMaxPrefsWriteBytes);
  ASSERT_LT(roomy.size(), kMaxPrefsReadBytes);
  writeFile(roomy);
  Prefs::open(dir_.string());
  Prefs::setInt("other", 1);
  EXPECT_LE(readFile().size(), kMaxPrefsWriteBytes);
  Prefs::open(dir_.string());
  EXPECT_EQ(Prefs::getInt("difficulty_key"), 4);
  EXPECT_EQ(saved().size(), 3002u);

  const std::string full = fileOf(std::string(1000, 'x'), 900);
  ASSERT_LT(full.size(), kMaxPrefsReadBytes);
  writeFile(full);
  Prefs::open(dir_.string());
  for (int n = 0; n < 3; ++n) Prefs::setInt("other", 2);
  EXPECT_EQ(readFile(), full);
  EXPECT_EQ(log_.count(LogLevel::Error), 1) << "a failing save is logged once";
  EXPECT_NE(Prefs::failure().find("larger than"), std::string::npos);
  EXPECT_EQ(Prefs::getInt("other"), 2) << "the value lives on in memory";
}

// A killed writer's temporary file goes once it is a minute old; a recent one
// may be another writer's, and a folder is nothing a writer left.
TEST_F(PrefsTest, TemporaryFilesLeftByKilledWritersAreRemoved) {
  struct Leftover {
    std::string name;
    bool folder;
    int ageSeconds;
    bool removed;
  };
  const std::string self = std::to_string(::getpid());
  const Leftover leftovers[] = {
      {"prefs.json.tmp." + self + ".0", false, 3600, true},
      {"prefs.json.tmp." + self + ".1", false, 10, false},
      {"prefs.json.tmp.0123456789abcdef", false, 120, true},
      {"prefs.json.tmp.folder", true, 3600, false},
      {"prefs.json.lock", false, 3600, false},
  };
  for (const Leftover& l : leftovers) {
    const fs::path path = dir_ / l.name;
    if (l.folder)
      fs::create_directory(path);
    else
      writeFile("{", path);
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::seconds(l.ageSeconds));
  }
  Prefs::open(dir_.string());
  EXPECT_TRUE((Prefs::setInt("difficulty_key", 1), Prefs::failure().empty()));
  for (const Leftover& l : leftovers) EXPECT_EQ(!fs::exists(dir_ / l.name), l.removed) << l.name;
}

// Saves wait a bounded time for a lock another process holds, say so once,
// keep the changes, and write them all once the lock is free.
TEST_F(PrefsTest, AHeldLockDelaysSavesWithoutFreezingOrLosingThem) {
  int release[2];
  int held[2];
  ASSERT_EQ(::pipe(release), 0);
  ASSERT_EQ(::pipe(held), 0);
  const std::string lock = (dir_ / "prefs.json.lock").string();
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT, 0644);
    ::flock(fd, LOCK_EX);
    char c = 1;
    (void)!::write(held[1], &c, 1);
    (void)!::read(release[0], &c, 1);
    ::_exit(0);
  }
  char c = 0;
  ASSERT_EQ(::read(held[0], &c, 1), 1);
  Prefs::open(dir_.string());
  Prefs::setInt("a", 1);
  Prefs::addInt("b", 2);
  EXPECT_EQ(Prefs::failure(), "the save folder is locked by another program");
  EXPECT_EQ(log_.count(LogLevel::Warning), 1);
  EXPECT_FALSE(fs::exists(dir_ / "prefs.json"));
  ASSERT_EQ(::write(release[1], &c, 1), 1);
  ::waitpid(child, nullptr, 0);
  EXPECT_TRUE(Prefs::save());
  EXPECT_EQ(saved(), json({{"a", 1}, {"b", 2}}));
  EXPECT_TRUE(Prefs::failure().empty());
  EXPECT_TRUE(log_.contains("progress is saved again"));
  EXPECT_EQ(log_.count(LogLevel::Error), 0);
}

// Failing saves say why once (the folder's own reason, not what failed after
// it), keep the changes in memory and count as one failure for the player.
TEST_F(PrefsTest, AFailingSaveSaysTheRealReasonOnce) {
  writeFile("not a folder", dir_ / "file");
  const int before = Prefs::failureCount();
  Prefs::open((dir_ / "file" / "ormund").string());
  for (int n = 1; n <= 3; ++n) EXPECT_FALSE((Prefs::setInt("n", n), Prefs::save()));
  EXPECT_EQ(Prefs::getInt("n"), 3);
  EXPECT_EQ(Prefs::failure(), std::strerror(ENOTDIR));
  EXPECT_EQ(Prefs::failureCount(), before + 1);
  ASSERT_EQ(log_.count(LogLevel::Error), 1);
  EXPECT_NE(log_.messages(LogLevel::Error)[0].find("cannot make the folder " + (dir_ / "file" / "ormund").string()),
            std::string::npos)
      << log_.messages(LogLevel::Error)[0];
}

// Through a link the target is replaced and the link stays; the lock file is
// never reached through a link, so nothing is created outside the folder.
TEST_F(PrefsTest, LinksAreWrittenThroughAndTheLockIsNeverFollowed) {
  struct Case {
    const char* target;  // under `elsewhere`
    bool targetExists;
    bool saves;
  };
  const fs::path elsewhere = dir_ / "elsewhere";
  const Case cases[] = {{"prefs.json", true, true}, {"new.json", false, true}, {"missing/prefs.json", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    fs::remove_all(elsewhere);
    fs::create_directories(elsewhere);
    fs::remove(dir_ / "prefs.json");
    if (c.targetExists) writeFile("{\"difficulty_key\": 2}", elsewhere / c.target);
    fs::create_symlink(elsewhere / c.target, dir_ / "prefs.json");
    fs::remove(dir_ / "prefs.json.lock");
    fs::create_symlink(elsewhere / "lock", dir_ / "prefs.json.lock");
    log_.clear();
    Prefs::open(dir_.string());
    Prefs::raiseInt("difficulty_key", 1);
    EXPECT_TRUE(fs::is_symlink(dir_ / "prefs.json"));
    EXPECT_FALSE(fs::exists(elsewhere / "lock"));
    EXPECT_EQ(Prefs::failure().empty(), c.saves);
    EXPECT_EQ(log_.count(LogLevel::Error), c.saves ? 0 : 1);
    if (c.saves) {
      EXPECT_EQ(json::parse(readFile(elsewhere / c.target)), json({{"difficulty_key", c.targetExists ? 2 : 1}}));
      for (auto& entry : fs::directory_iterator(elsewhere))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    }
  }
}

TEST_F(PrefsTest, ChangesFoldAndMergeByWhatTheyMean) {
  struct Step {
    PrefsMerge merge;
    int value;
  };
  struct Case {
    std::optional<int> before;   // this instance's last read
    std::vector<Step> steps;     // this instance's changes
    std::optional<int> onDisk;   // what another instance saved meanwhile
    std::optional<int> seen;     // what this instance reads before saving
    std::optional<int> merged;   // what the file holds after its save
  };
  using M = PrefsMerge;
  const Case cases[] = {
      {3, {{M::Add, 1}, {M::Add, 2}}, 10, 6, 13},
      {3, {{M::Highest, 8}, {M::Highest, 5}}, 10, 8, 10},
      {3, {{M::Highest, 8}}, 4, 8, 8},
      {3, {{M::Replace, 1}, {M::Add, 2}}, 10, 3, 3},
      {3, {{M::Remove, 0}, {M::Add, 2}}, 10, 2, 2},
      {3, {{M::Add, 2}, {M::Remove, 0}}, 10, std::nullopt, std::nullopt},
      {3, {{M::Highest, 8}, {M::Add, 1}}, 10, 9, 9},
      {std::nullopt, {{M::Add, 1}}, std::nullopt, 1, 1},
      {2147483000, {{M::Add, 1000}}, 2147483600, 2147483647, 2147483647},
  };
  for (const Case& c : cases) {
    PrefsChanges pending;
    std::optional<int> seen = c.before;
    for (const Step& s : c.steps) {
      addPrefsChange(pending, "k", {s.merge, s.value}, seen);
      seen = applyPrefsChange(seen, {s.merge, s.value});
    }
    EXPECT_EQ(seen, c.seen);
    EXPECT_EQ(applyPrefsChange(c.before, pending.at("k")), c.seen) << "the folded change gives what the instance saw";
    PrefsContents disk;
    if (c.onDisk) disk.values["k"] = *c.onDisk;
    disk.values["other"] = 1;
    applyPrefsChanges(disk, pending);
    EXPECT_EQ(disk.values.count("k") ? std::optional<int>(disk.values.at("k")) : std::nullopt, c.merged);
    EXPECT_EQ(disk.values.at("other"), 1);
  }
}

TEST_F(PrefsTest, TwoWritersOnOneFolderKeepEachOthersKeysCountsAndBests) {
  auto write = [&](const std::string& self, int rounds) {
    Prefs::open(dir_.string());
    for (int i = 1; i <= rounds; ++i) {
      Prefs::raiseInt("difficulty_key", i);
      Prefs::addInt("runs", 1);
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
  EXPECT_EQ(saved(), json({{"difficulty_key", 60}, {"runs", 100}, {"child", 60}, {"parent", 40}}));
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

#include <filesystem>
#include <fstream>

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
  std::string readFile() {
    std::ifstream in(dir_ / "prefs.json");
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
  EXPECT_FALSE(fs::exists(dir_ / "prefs.json.tmp"));
  EXPECT_EQ(log_.entries().size(), 0u);
}

TEST_F(PrefsTest, ACorruptFileReadsAsDefaultsWithOneWarningAndIsKeptUntilTheNextSave) {
  writeFile("{\"difficulty_key\": 4,,,");
  Prefs::open(dir_.string());
  EXPECT_EQ(Prefs::getInt("difficulty_key", 7), 7);
  EXPECT_EQ(Prefs::getInt("other"), 0);
  EXPECT_EQ(log_.count(LogLevel::Warning), 1);
  EXPECT_EQ(readFile(), "{\"difficulty_key\": 4,,,") << "reading never overwrites";
  Prefs::setInt("difficulty_key", 1);
  EXPECT_NE(readFile().find("\"difficulty_key\": 1"), std::string::npos);
  std::ifstream kept(dir_ / "prefs.json.corrupt");
  EXPECT_TRUE(kept.good()) << "the unreadable file is kept beside the new one";
}

}  // namespace

// The program's own answers to its command line, headless.
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>

namespace {

// `input`, when given, is fed to the program's standard input.
int exitStatus(const std::string& arguments, const char* input, const std::string& environment = "") {
  std::string command = std::string(input ? std::string("echo '") + input + "' | " : "") + environment + ORMUND_BINARY + " " +
                        arguments + " >/dev/null 2>&1";
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(CommandLine, ExitStatusesTellSuccessUsageErrorsAndFailedScripts) {
  struct Case {
    const char* arguments;
    int status;
    const char* input = nullptr;
  };
  const Case cases[] = {
      {"--version", 0},
      {"--help", 0},
      {"--bogus", 2},
      {"--scene Nowhere --headless --frames 1", 2},
      {"--headless", 2},
      {"--headless --frames 1 --msaa 4", 0},
      {"--headless --frames 1 --msaa 3.5", 2},
      {"--headless --frames 1 --fps 0", 0},
      {"--headless --frames 1 --fps 30", 0},
      {"--headless --frames 1 --fps -1", 2},
      {"--headless --frames 1 --fps 2.5", 2},
      {"--headless --frames 1 --fps", 2},
      {"--headless --frames 5 --scene AutoBattler", 0},
      {"--headless --script /nonexistent/script.txt", 1},
      {"--headless --script /tmp", 1},
      // An interactive driver gets an error line and goes on, but the run still failed.
      {"--headless --scene Start --script -", 1, "click Canvas/NoSuchButton"},
      {"--headless --scene Start --script -", 0, "frames 2"},
      // Numbers are read as what they are and must lie in their range; values cannot be empty.
      {"--headless --frames 1 --fixed-dt 1e8", 2},
      {"--headless --frames 1 --fixed-dt inf", 2},
      {"--headless --frames 1 --fixed-dt nan", 2},
      {"--headless --frames 1 --fixed-dt 1e-50", 2},
      {"--headless --frames 4294967297", 2},
      {"--headless --frames 0.5", 2},
      {"--headless --frames 1 --seed 18446744073709551615", 0},
      {"--headless --frames 1 --seed 18446744073709551616", 2},
      {"--headless --frames 1 --seed -1", 2},
      {"--headless --frames 1 --size 100x100junk", 2},
      {"--headless --frames 1 --size 100000x100", 2},
      {"--headless --frames 1 --scene ''", 2},
  };
  for (const Case& c : cases) EXPECT_EQ(exitStatus(c.arguments, c.input), c.status) << c.arguments;
}

TEST(CommandLine, ASceneWhoseDataFailsEndsTheRunWithStatusOne) {
  const std::filesystem::path assets = std::filesystem::temp_directory_path() / ("ormund-bad-assets-" + std::to_string(::getpid()));
  std::filesystem::create_directories(assets / "data");
  std::ofstream(assets / "data/board_pieces.json") << "{}";
  EXPECT_EQ(exitStatus("--headless --frames 2 --scene Main", nullptr, "ORMUND_ASSETS=" + assets.string() + " "), 1);
  std::filesystem::remove_all(assets);
}

// What a headless run writes to standard error.
std::string errorsOf(const std::string& arguments) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("ormund-stderr-" + std::to_string(::getpid()));
  const std::string command = std::string(ORMUND_BINARY) + " " + arguments + " >/dev/null 2>" + file.string();
  EXPECT_EQ(std::system(command.c_str()), 0) << arguments;
  std::ifstream in(file);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  std::filesystem::remove(file);
  return text;
}

// The opening draw of the board game empties the urn, which is noted as a
// debug line: left out of a normal run, written with --debug.
TEST(CommandLine, DebugLinesAreWrittenOnlyWhenAskedFor) {
  const std::string run = "--headless --scene Main --fixed-dt 0.05 --frames 40";
  const std::string normal = errorsOf(run);
  EXPECT_EQ(normal.find("供品"), std::string::npos) << normal;
  EXPECT_EQ(normal.find("warning:"), std::string::npos) << normal;
  EXPECT_NE(errorsOf(run + " --debug").find("debug: 供品"), std::string::npos);
}

// A run ended by a signal stops within a second and saves what a normal quit
// saves, whether it waits for the next command or is in the middle of one.
TEST(CommandLine, QuitSignalsEndTheRunAndTheDifficultyIsSaved) {
  struct Case {
    int signal;
    const char* busyWith;  // sent once the scene has run; "" leaves the script waiting
  };
  const Case cases[] = {{SIGTERM, ""}, {SIGINT, "frames 100000000\n"}, {SIGHUP, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.signal);
    const std::filesystem::path prefs = std::filesystem::temp_directory_path() / ("ormund-signal-" + std::to_string(::getpid()));
    std::filesystem::remove_all(prefs);
    int input[2], output[2];
    ASSERT_EQ(::pipe(input), 0);
    ASSERT_EQ(::pipe(output), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::dup2(input[0], STDIN_FILENO);
      ::dup2(output[1], STDOUT_FILENO);
      ::close(input[1]);
      ::close(output[0]);
      const std::string dir = prefs.string();
      ::execl(ORMUND_BINARY, ORMUND_BINARY, "--prefs-dir", dir.c_str(), "--headless", "--scene", "Main", "--script", "-",
              static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(input[0]);
    ::close(output[1]);
    ASSERT_EQ(::write(input[1], "frames 5\n", 9), 9);
    char answer[3] = {};
    ASSERT_EQ(::read(output[0], answer, 3), 3);  // "ok\n": the scene has started
    const std::string busy = c.busyWith;
    ASSERT_EQ(::write(input[1], busy.data(), busy.size()), static_cast<ssize_t>(busy.size()));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ::kill(child, c.signal);
    const auto sent = std::chrono::steady_clock::now();
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0 && std::chrono::steady_clock::now() - sent < std::chrono::seconds(5))
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const auto took = std::chrono::steady_clock::now() - sent;
    ::close(input[1]);
    ::close(output[0]);
    ASSERT_TRUE(WIFEXITED(status)) << "killed, not ended";
    EXPECT_EQ(WEXITSTATUS(status), 128 + c.signal);
    // Well under a second on an idle machine; the margin is for sanitizer builds on a busy one.
    EXPECT_LT(took, std::chrono::seconds(3));
    std::ifstream saved(prefs / "prefs.json");
    std::string text((std::istreambuf_iterator<char>(saved)), {});
    EXPECT_NE(text.find("difficulty_key"), std::string::npos) << text;
    std::filesystem::remove_all(prefs);
  }
}

}  // namespace

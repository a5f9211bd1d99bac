// The program's own answers to its command line, headless.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include "tests/smoke/driven.h"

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
      {"--headless --frames 1 --quality high", 0},
      {"--headless --frames 1 --quality medium", 2},
      {"--headless --frames 1 --quality", 2},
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
      // An endless script line is refused at its length limit.
      {"--headless --script /dev/zero", 1},
      // Progress that cannot be saved (the folder's place holds a file) is told by the status.
      {"--headless --frames 2 --scene Main --prefs-dir /dev/null/ormund", 3},
  };
  for (const Case& c : cases) EXPECT_EQ(exitStatus(c.arguments, c.input), c.status) << c.arguments;
}

// `state`'s "quality" of a headless start: the option's level, else the
// player's setting, which the settings panel changes and keeps.
TEST(CommandLine, TheQualityLevelComesFromTheOptionElseFromTheSetting) {
  const std::filesystem::path prefs = std::filesystem::temp_directory_path() / ("ormund-quality-" + std::to_string(::getpid()));
  const auto quality = [&](const std::string& options, const std::string& commands = "") {
    const std::string command = "printf '" + commands + "state\\n' | " ORMUND_BINARY " --headless --scene Start --prefs-dir " +
                                prefs.string() + " --script - " + options + " 2>&1";
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
      char buffer[4096];
      while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
      pclose(pipe);
    }
    std::istringstream lines(output);
    std::string state = "{}";
    for (std::string line; std::getline(lines, line);)
      if (line.starts_with('{')) state = line;
    return nlohmann::json::parse(state).value("quality", output);
  };
  // Auto finds no GPU without a window.
  EXPECT_EQ(quality(""), "low");
  EXPECT_EQ(quality("--quality high"), "high");
  // Auto, then High: in force at once, and kept.
  EXPECT_EQ(quality("", "click Overlay/SettingsButton\\nclick Overlay/Settings/Quality/Toggle\\n"), "high");
  EXPECT_EQ(quality(""), "high");
  EXPECT_EQ(quality("--quality auto"), "low");
  std::filesystem::remove_all(prefs);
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

std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A run ended by a signal stops of itself and saves what a normal quit saves,
// whether it waits for the next command or is in the middle of one.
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
    smoke::Driven game({"--prefs-dir", prefs.string(), "--headless", "--scene", "Main", "--script", "-"});
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(game.command("frames 5"));  // the scene has started
    game.send(c.busyWith);
    game.waitUntilRead();
    const int status = game.end(c.signal);
    ASSERT_TRUE(WIFEXITED(status)) << "killed, not ended";
    EXPECT_EQ(WEXITSTATUS(status), 128 + c.signal);
    EXPECT_NE(fileText(prefs / "prefs.json").find("difficulty_key"), std::string::npos);
    std::filesystem::remove_all(prefs);
  }
}

// A script read from a pipe that nobody writes to ends at a quit signal.
TEST(CommandLine, AScriptThatNeverComesEndsAtAQuitSignal) {
  const std::filesystem::path fifo = std::filesystem::temp_directory_path() / ("ormund-fifo-" + std::to_string(::getpid()));
  std::filesystem::remove(fifo);
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const bool opened : {false, true}) {  // waiting for a writer, then for a line
    SCOPED_TRACE(opened);
    smoke::Driven game({"--headless", "--script", fifo.string()});
    int writer = -1;
    if (opened) {
      writer = ::open(fifo.c_str(), O_WRONLY);
      ASSERT_EQ(::write(writer, "frames 1\n", 9), 9);
      ASSERT_NE(game.printed().find("ok"), std::string::npos);
    } else {
      // Until the system says it waits for the pipe's other end.
      const std::string wchan = "/proc/" + std::to_string(game.pid()) + "/wchan";
      for (int i = 0; i < 1000 && fileText(wchan) != "wait_for_partner"; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const int status = game.end(SIGTERM);
    if (writer >= 0) ::close(writer);
    ASSERT_TRUE(WIFEXITED(status)) << "killed, not ended";
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
  }
  std::filesystem::remove(fifo);
}

// Another program holding the save folder's lock delays a save once, by a
// bounded wait; play goes on, and a quit signal still ends the run with its
// saves once the lock is free.
TEST(CommandLine, AHeldLockNeitherFreezesTheGameNorKeepsItFromEnding) {
  const std::filesystem::path prefs = std::filesystem::temp_directory_path() / ("ormund-lock-" + std::to_string(::getpid()));
  std::filesystem::remove_all(prefs);
  std::filesystem::create_directories(prefs);
  const int lock = ::open((prefs / "prefs.json.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_EQ(::flock(lock, LOCK_EX), 0);
  smoke::Driven game({"--prefs-dir", prefs.string(), "--headless", "--scene", "Main", "--script", "-"});
  ASSERT_TRUE(game.started());
  ASSERT_TRUE(game.command("frames 5"));
  EXPECT_TRUE(game.command("click Canvas/MainPanel/StartButton")) << "a run starts and counts itself, lock or not";
  EXPECT_TRUE(game.command("frames 5"));
  ::close(lock);
  const int status = game.end(SIGTERM);
  ASSERT_TRUE(WIFEXITED(status)) << "killed, not ended";
  EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
  EXPECT_NE(fileText(prefs / "prefs.json").find("\"records_board_runs_played\":1"), std::string::npos);
  std::filesystem::remove_all(prefs);
}

}  // namespace

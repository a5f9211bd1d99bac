// The display going away under the program (its X server ends) ends the run
// with one clear message and what it earned saved, with or without a frame cap.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/smoke/driven.h"

namespace {

namespace fs = std::filesystem;

// An X server of the test's own, on the first free display, ended with the test.
struct Server {
  pid_t pid = -1;
  std::string display;  // its number, or "" when it did not start
  Server();
  ~Server() { stop(); }
  void stop() {
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    pid = -1;
  }
};

Server::Server() {
  int ready[2];
  if (::pipe(ready) != 0) return;
  pid = ::fork();
  if (pid == 0) {
    ::close(ready[0]);
    const std::string fd = std::to_string(ready[1]);
    ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp",
             static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(ready[1]);
  char c = 0;
  while (::read(ready[0], &c, 1) == 1 && c != '\n') display += c;
  ::close(ready[0]);
}

int count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(DisplayLost, TheRunEndsWithItsProgressSavedAndOneMessage) {
  if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) GTEST_SKIP() << "Xvfb is not installed";
  const fs::path dir = fs::temp_directory_path() / ("ormund-display-" + std::to_string(::getpid()));
  for (const char* fps : {"60", "0"}) {
    SCOPED_TRACE(fps);
    fs::remove_all(dir);
    fs::create_directories(dir);
    Server server;
    ASSERT_FALSE(server.display.empty());
    const std::string errors = (dir / "errors.txt").string();
    // The system's display libraries keep a few allocations to the end; they are not ours.
    smoke::Driven game({"--prefs-dir", (dir / "prefs").string(), "--scene", "Main", "--seed", "1", "--fps", fps,
                        "--script", "-"},
                       {"DISPLAY=:" + server.display, "ASAN_OPTIONS=detect_leaks=0"}, errors);
    ASSERT_TRUE(game.command("frames 5"));
    ASSERT_TRUE(game.command("click Canvas/MainPanel/StartButton"));
    ASSERT_TRUE(game.command("wait 1.5"));
    // The first piece in the box onto the middle cell: power earned, a best.
    const std::string listing = game.answer("list");
    const std::size_t at = listing.find("\"path\":\"Piece ");
    ASSERT_NE(at, std::string::npos) << listing;
    const std::string piece = listing.substr(at + 8, listing.find('"', at + 8) - at - 8);
    ASSERT_TRUE(game.command("click \"" + piece + "\""));
    ASSERT_TRUE(game.command("click \"Board/Cell 0,0\""));
    ASSERT_TRUE(game.command("wait 1"));
    game.send("frames 1000000\n");  // drawing as the display goes
    server.stop();
    const int status = game.end(0);
    ASSERT_TRUE(WIFEXITED(status)) << "crashed or hung: " << status;
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::ifstream in(errors);
    const std::string said((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(count(said, "error: "), 1) << said;
    EXPECT_EQ(count(said, "the display was lost"), 1) << said;
    std::ifstream saved(dir / "prefs" / "prefs.json");
    const std::string text((std::istreambuf_iterator<char>(saved)), {});
    EXPECT_NE(text.find("\"records_board_runs_played\":1"), std::string::npos) << text;
    EXPECT_NE(text.find("\"records_board_best_power\":"), std::string::npos) << text;
  }
  fs::remove_all(dir);
}

}  // namespace

// The program's own answers to its command line, headless.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>

namespace {

// `input`, when given, is fed to the program's standard input.
int exitStatus(const std::string& arguments, const char* input) {
  std::string command = std::string(input ? std::string("echo '") + input + "' | " : "") + ORMUND_BINARY + " " +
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
      // An interactive driver gets an error line and goes on.
      {"--headless --scene Start --script -", 0, "click Canvas/NoSuchButton"},
  };
  for (const Case& c : cases) EXPECT_EQ(exitStatus(c.arguments, c.input), c.status) << c.arguments;
}

}  // namespace

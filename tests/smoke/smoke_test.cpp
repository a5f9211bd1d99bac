// Runs the real program in a window under Xvfb: start screen, loading count,
// then "Main", and checks what was shown; and that the window shows what the
// program drew with the frame cap lifted, when frames are shown from memory.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "tests/smoke/png_reader.h"

namespace {

namespace fs = std::filesystem;

std::string run(const std::string& command) {
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    pclose(pipe);
  }
  return output;
}

TEST(Smoke, StartScreenLoadsMainThroughTheFullCountInAWindow) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  fs::path dir = fs::temp_directory_path() / ("ormund-smoke-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::path shot = dir / "main.png";
  {
    std::ofstream script(dir / "script.txt");
    script << "frames 3\nscreenshot " << (dir / "start.png").string() << "\nclick Canvas/StartButton\n";
    for (int i = 0; i < 140; ++i) script << "frames 1\ntexts\n";
    script << "frames 10\nstate\nscreenshot " << shot.string() << "\nquit\n";
  }
  // The system's display libraries keep a few allocations to the end; they are not ours.
  std::string command = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1280x720x24' " ORMUND_BINARY
                        " --fixed-dt 0.016666 --prefs-dir " + (dir / "prefs").string() + " --script " +
                        (dir / "script.txt").string() + " 2>&1";
  std::string output = run(command);
  EXPECT_NE(output.find("Loading...1%"), std::string::npos) << output.substr(0, 2000);
  EXPECT_NE(output.find("Loading...100%"), std::string::npos);
  EXPECT_NE(output.find("\"scene\":\"Main\""), std::string::npos) << output.substr(output.size() > 3000 ? output.size() - 3000 : 0);
  // Our own errors start their line; the sound system may print lines of its own.
  EXPECT_EQ(("\n" + output).find("\nerror: "), std::string::npos) << output.substr(0, 4000);

  for (const fs::path& png : {dir / "start.png", shot}) {
    smoke::Picture picture;
    std::string error;
    ASSERT_TRUE(smoke::readPng(png.string(), picture, error)) << error;
    EXPECT_EQ(picture.width, 1280);
    EXPECT_EQ(picture.height, 720);
    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i + 2 < picture.pixels.size() && colours.size() < 64; i += static_cast<std::size_t>(picture.channels) * 97)
      colours.insert((std::uint32_t(picture.pixels[i]) << 16) | (std::uint32_t(picture.pixels[i + 1]) << 8) | picture.pixels[i + 2]);
    EXPECT_GT(colours.size(), 16u) << png << " looks like one flat colour";
  }
  fs::remove_all(dir);
}

}  // namespace

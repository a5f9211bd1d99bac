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

// The screen Xvfb keeps in a file (-fbdir), an XWD image, as 8-bit RGB rows.
bool readXwd(const fs::path& path, smoke::Picture& picture) {
  std::ifstream in(path, std::ios::binary);
  std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto field = [&](std::size_t i) {
    std::uint32_t v = 0;
    for (std::size_t b = 0; b < 4; ++b) v = v << 8 | std::uint8_t(data[i * 4 + b]);
    return v;
  };
  if (data.size() < 100) return false;
  const std::uint32_t headerSize = field(0), width = field(4), height = field(5), bitsPerPixel = field(11),
                      bytesPerLine = field(12), colours = field(19);
  const std::size_t start = headerSize + std::size_t(colours) * 12;
  if (bitsPerPixel != 32 || field(7) != 0 || data.size() < start + std::size_t(bytesPerLine) * height) return false;
  picture.width = int(width);
  picture.height = int(height);
  picture.channels = 3;
  picture.pixels.clear();
  for (std::uint32_t y = 0; y < height; ++y) {
    for (std::uint32_t x = 0; x < width; ++x) {
      const char* p = data.data() + start + std::size_t(y) * bytesPerLine + x * 4;  // blue, green, red, unused
      picture.pixels.insert(picture.pixels.end(), {std::uint8_t(p[2]), std::uint8_t(p[1]), std::uint8_t(p[0])});
    }
  }
  return true;
}

TEST(Smoke, TheWindowShowsWhatWasDrawnWithTheCapLifted) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  fs::path dir = fs::temp_directory_path() / ("ormund-window-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path shot = dir / "shot.png", screen = dir / "screen.xwd";
  {
    // The quit question stops the game behind it; only the candles' sparks still move.
    std::ofstream script(dir / "script.txt");
    script << "frames 30\nkey Escape\nframes 90\nscreenshot " << shot.string() << "\nframes 900\nquit\n";
  }
  // The screen is copied while the program still draws, half a second after its screenshot.
  const std::string program = std::string(ORMUND_BINARY) + " --fps 0 --fixed-dt 0.016666 --prefs-dir " +
                              (dir / "prefs").string() + " --script " + (dir / "script.txt").string();
  const std::string command = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1280x720x24 -fbdir " +
                              dir.string() + "' sh -c '" + program + " >" + (dir / "log").string() +
                              " 2>&1 & p=$!; i=0; while [ ! -s " + shot.string() +
                              " ] && [ $i -lt 1200 ]; do sleep 0.05; i=$((i+1)); done; sleep 0.5; cp " +
                              (dir / "Xvfb_screen0").string() + " " + screen.string() + "; wait $p'";
  run(command);
  smoke::Picture drawn, shown;
  std::string error;
  ASSERT_TRUE(smoke::readPng(shot.string(), drawn, error)) << error;
  ASSERT_TRUE(readXwd(screen, shown)) << "no screen copied";
  ASSERT_EQ(shown.width, drawn.width);
  ASSERT_EQ(shown.height, drawn.height);
  std::size_t differing = 0;
  const std::size_t pixels = std::size_t(drawn.width) * std::size_t(drawn.height);
  for (std::size_t i = 0; i < pixels; ++i) {
    for (int c = 0; c < 3; ++c) {
      if (drawn.pixels[i * std::size_t(drawn.channels) + std::size_t(c)] != shown.pixels[i * 3 + std::size_t(c)]) {
        ++differing;
        break;
      }
    }
  }
  EXPECT_LT(differing, pixels / 100) << "the window differs from the frame drawn in " << differing << " pixels";
  fs::remove_all(dir);
}

}  // namespace

// The written mix of both games, recorded while they are played with their
// music on: it stays below full scale, and the moments that matter are heard.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <unistd.h>

#include <gtest/gtest.h>

#include "bots/board_bot.h"
#include "engine/audio/mix_recorder.h"
#include "engine/automation/script_runner.h"
#include "engine/backends/headless/recording_audio.h"
#include "engine/loop/engine.h"
#include "engine/platform/prefs.h"
#include "engine/platform/random.h"
#include "scenes/builders.h"

namespace {

std::vector<float> readWav(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  constexpr std::size_t kHeader = 44;
  if (bytes.size() < kHeader || std::memcmp(bytes.data(), "RIFF", 4) != 0) return {};
  std::uint32_t dataBytes = 0;
  std::memcpy(&dataBytes, bytes.data() + 40, 4);
  std::vector<float> samples(std::min<std::size_t>(dataBytes, bytes.size() - kHeader) / 4);
  std::memcpy(samples.data(), bytes.data() + kHeader, samples.size() * 4);
  return samples;
}

struct Level {
  float peak = 0.0f;
  double peakSeconds = 0.0;
  float rms = 0.0f;
};

std::ostream& operator<<(std::ostream& out, const Level& level) {
  return out << "peak " << level.peak << " at " << level.peakSeconds << " s, rms " << level.rms;
}

Level levelOf(const std::vector<float>& samples, std::size_t from, std::size_t to) {
  Level level;
  double sum = 0.0;
  to = std::min(to, samples.size());
  for (std::size_t i = from; i < to; ++i) {
    if (std::fabs(samples[i]) > level.peak) {
      level.peak = std::fabs(samples[i]);
      level.peakSeconds = double(i) / engine::MixRecorder::kSampleRate;
    }
    sum += double(samples[i]) * samples[i];
  }
  if (to > from) level.rms = float(std::sqrt(sum / double(to - from)));
  return level;
}

class MixLevelTest : public ::testing::Test {
 protected:
  MixLevelTest() {
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    folder_ = std::filesystem::temp_directory_path() / ("ormund-mix-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::create_directories(folder_);
    engine::Prefs::open(folder_.string());
    engine::Random::seed(3);
    std::string error;
    recorder_ = engine::MixRecorder::open((folder_ / "mix.wav").string(), device_, error);
    EXPECT_TRUE(recorder_) << error;
    engine_ = std::make_unique<engine::Engine>(engine::EngineConfig{}, nullptr, nullptr, recorder_.get());
    engine_->scenes().setBuildList(Ormund::buildList());
  }
  ~MixLevelTest() override {
    engine_.reset();
    recorder_.reset();
    engine::Prefs::open("");
    std::filesystem::remove_all(folder_);
  }

  // Ends the run and reads back what was written.
  std::vector<float> finish() {
    engine_.reset();
    recorder_.reset();
    return readWav((folder_ / "mix.wav").string());
  }
  static std::size_t at(double seconds) { return std::size_t(seconds * engine::MixRecorder::kSampleRate); }

  std::filesystem::path folder_;
  engine::RecordingAudio device_;
  std::unique_ptr<engine::MixRecorder> recorder_;
  std::unique_ptr<engine::Engine> engine_;
};

constexpr float kFullScale = 1.0f;
// Where the limiter starts to bend: a mix that lives above it is squashed.
constexpr float kHeadroomPeak = 0.95f;

TEST_F(MixLevelTest, BoardGameRunStaysBelowFullScaleWithMusicAndEffects) {
  ASSERT_TRUE(engine_->scenes().loadNow(2));
  board_tests::BoardBot bot(*engine_);
  while (bot.frames < 60 * 60) bot.step();
  ASSERT_GT(bot.placements, 5);
  const std::vector<float> mix = finish();
  ASSERT_GE(mix.size(), at(59.0));

  const Level whole = levelOf(mix, 0, mix.size());
  EXPECT_LT(whole.peak, kHeadroomPeak) << whole;
  EXPECT_LT(whole.peak, kFullScale);
  // The music carries the whole run at a listenable level.
  EXPECT_GT(whole.rms, 0.03f);
  EXPECT_LT(whole.rms, 0.35f);
  // A run's opening, where several pieces fly in at once, has no flat top.
  EXPECT_LT(levelOf(mix, 0, at(3.0)).peak, kHeadroomPeak);
}

TEST_F(MixLevelTest, AutoBattlerRoundIsHeardAndStaysBelowFullScale) {
  ASSERT_TRUE(engine_->scenes().loadNow(3));
  engine_->stepFrames(1);
  {
    // The runner drives the engine, so it goes before the engine does.
    std::ostringstream out;
    engine::ScriptRunner runner(*engine_, out);
    const std::string tile = "\"Chess Board/Player Tile 27 Position: (3, 3)\"";
    for (const std::string& line :
         {std::string("wait 1"), std::string("click \"Canvas/Shop Menu/Shop Slot Grid/Shop Slot 0\""),
          std::string("wait 1"), "drag \"Bench/Bench Tile 0\" " + tile, std::string("wait 1"),
          std::string("click \"Canvas/Start Round Button\""), std::string("wait 30")})
      ASSERT_TRUE(runner.run(line)) << line << "\n" << out.str();
    for (const char* cue : {"spend", "place", "horn", "hit", "fanfare"})
      EXPECT_GT(device_.count(cue), 0) << cue << " was never played";
  }
  const std::vector<float> mix = finish();
  ASSERT_GE(mix.size(), at(30.0));

  const Level whole = levelOf(mix, 0, mix.size());
  EXPECT_LT(whole.peak, kHeadroomPeak) << whole;
  EXPECT_GT(whole.rms, 0.03f);
  // The purchase, one second in, rises above the music around it.
  EXPECT_GT(levelOf(mix, at(1.0), at(1.25)).peak, levelOf(mix, at(0.3), at(0.9)).peak);
}

}  // namespace

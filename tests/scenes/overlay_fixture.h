/*
 * Gives each test an engine that can be thrown away and started again on the same saved
 * preferences. restart builds the engine and the script runner, open loads a scene, and run and
 * state send commands whose printed output collects in out_. That buffer is shared, so these two
 * helpers empty it around their own use.
 */
#pragma once
// The real scenes with the overlay, driven through automation commands the way
// a script or a player would, with a preference store of their own.
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/automation/script_runner.h"
#include "engine/platform/prefs.h"
#include "scenes/builders.h"
#include "scenes/navigation.h"
#include "services/settings/game_settings.h"
#include "tests/support/headless.h"

namespace overlay_tests {

class OverlayTest : public testing_support::HeadlessTest {
 protected:
  OverlayTest() {
    prefsDir_ = std::filesystem::temp_directory_path() /
                ("ormund-overlay-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier process with the same id may have left, so no old settings are read.
    std::filesystem::remove_all(prefsDir_);
    std::filesystem::create_directories(prefsDir_);
    restart();
  }
  ~OverlayTest() override {
    // The runner refers to the engine, so it goes first; the store is closed before its folder is
    // deleted.
    runner_.reset();
    engine_.reset();
    engine::Prefs::open("");
    services::GameSettings::reload();
    std::filesystem::remove_all(prefsDir_);
  }

  // A new launch: the store read again, a fresh engine.
  void restart(glm::vec2 screen = {1280.0f, 720.0f}) {
    runner_.reset();
    engine_.reset();
    engine::Prefs::open(prefsDir_.string());
    // Has to follow the open above, so that the settings come from this test's own store.
    services::GameSettings::reload();
    engine::EngineConfig config;
    config.screenSize = screen;
    engine_ = std::make_unique<engine::Engine>(config, nullptr, nullptr, &audio_);
    eng().scenes().setBuildList(Ormund::buildList());
    eng().onBack = [this] { Ormund::goBack(eng()); };
    eng().onFocusChanged = [](bool focused) { Ormund::focusChanged(focused); };
    runner_ = std::make_unique<engine::ScriptRunner>(eng(), out_);
  }
  void open(const std::string& scene) {
    ASSERT_TRUE(eng().scenes().loadNow(eng().scenes().indexOf(scene)));
    frames(2);
  }
  // Runs script commands; a failing one fails the test.
  void run(const std::string& commands) {
    std::istringstream lines(commands);
    // A failed assert returns from this helper only; the test itself goes on, with the failure
    // recorded.
    for (std::string line; std::getline(lines, line);) ASSERT_TRUE(runner_->run(line)) << line << "\n" << out_.str();
    out_.str("");
  }
  nlohmann::json state() {
    out_.str("");
    runner_->run("state");
    std::string printed = out_.str();
    out_.str("");
    // The state is the first printed line; what follows it is dropped.
    return nlohmann::json::parse(printed.substr(0, printed.find('\n')));
  }
  std::string dialog() {
    nlohmann::json s = state();
    return s["dialog"].is_null() ? "none" : s["dialog"].get<std::string>();
  }
  void skipHelp() {
    if (dialog() == "help") run("click Overlay/Help/Skip");
  }

  std::filesystem::path prefsDir_;
  std::ostringstream out_;
  std::unique_ptr<engine::ScriptRunner> runner_;
};

}  // namespace overlay_tests

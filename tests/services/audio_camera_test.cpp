/*
 * Checks sound and camera-shake components by their traces: the audio fixtures read a recording of
 * what was played, and the camera tests read positions and the number of active tweens. The two
 * fixtures create their objects between beginBuild and endBuild, set the references by hand and
 * run one frame before a test begins. Each played sound has a voice number, which tells a
 * restarted or overlapping sound from one that simply went on. Shakes are measured as the rig's
 * distance from its starting point, both during the motion and after it.
 */
#include <memory>
#include <string>

#include "services/audio_camera/camera_ctr.h"
#include "services/audio_camera/music_ctr.h"
#include "services/audio_camera/scream_ctr.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "tests/support/headless.h"

namespace Ormund {
namespace {

using namespace engine;

// The recording is searched by clip name, so clips within one test need different names. The
// constant samples just keep the clip from being empty.
AudioClipPtr clip(const std::string& name) {
  auto c = std::make_shared<AudioClip>();
  c->name = name;
  c->samples.assign(4410, 0.1f);
  return c;
}

class MusicTest : public testing_support::HeadlessTest {
 protected:
  MusicTest() {
    World& w = eng().world();
    w.beginBuild();
    GameObject& holder = w.createObject("MusicCtr");
    music = &holder.addComponent<MusicCtr>();
    // Effects and music use separate sources, which lets a drop sound while the music goes on.
    // This one is not set to loop.
    effects = &holder.addComponent<AudioSource>();
    GameObject& bgmHolder = w.createObject("Bgm", &holder.transform());
    bgm = &bgmHolder.addComponent<AudioSource>();
    bgm->loop = true;
    music->audioSource = effects;
    music->BgmSource = bgm;
    music->myAudioClip = clip("drop");
    music->Bgm = clip("bgm");
    music->DeadBgm = clip("dead");
    music->DrawSound = clip("draw");
    w.endBuild();
    frames(1);
  }
  MusicCtr* music = nullptr;
  AudioSource* effects = nullptr;
  AudioSource* bgm = nullptr;
};

TEST_F(MusicTest, TwoDropsInQuickSuccessionAreBothHeard) {
  MusicCtr::Instance()->PlayDrop();
  MusicCtr::Instance()->PlayDrop();
  EXPECT_EQ(audio_.count("drop"), 2);
  ASSERT_EQ(audio_.played().size(), 2u);
  EXPECT_NE(audio_.played()[0].voice, audio_.played()[1].voice) << "two voices, overlapping";
  EXPECT_FALSE(audio_.played()[1].loop);
}

TEST_F(MusicTest, ADropDoesNotInterruptTheMusic) {
  music->SetBGm(music->Bgm);
  // The voice must be read before PlayDrop, because back() is the latest sound played and would
  // then be the drop.
  int musicVoice = audio_.played().back().voice;
  music->PlayDrop();
  EXPECT_TRUE(audio_.isPlaying(musicVoice));
  EXPECT_EQ(bgm->clip, music->Bgm);
}

TEST_F(MusicTest, SetBGmWithTheClipAlreadyPlayingRestartsIt) {
  music->SetBGm(music->Bgm);
  ASSERT_EQ(audio_.count("bgm"), 1);
  int first = audio_.played().back().voice;
  EXPECT_TRUE(audio_.isPlaying(first));
  frames(30);
  // The same clip is already playing, so a call that skipped unchanged clips would leave the count
  // at 1.
  music->SetBGm(music->Bgm);
  EXPECT_EQ(audio_.count("bgm"), 2) << "played again from the beginning";
  int second = audio_.played().back().voice;
  EXPECT_NE(first, second);
  // The old voice has to stop, or the music would overlap itself as the drops do.
  EXPECT_FALSE(audio_.isPlaying(first));
  EXPECT_TRUE(audio_.isPlaying(second));
  EXPECT_TRUE(bgm->isPlaying());
}

TEST_F(MusicTest, SetBGmReplacesWhatTheMusicSourcePlayed) {
  music->SetBGm(music->Bgm);
  int ordinary = audio_.played().back().voice;
  music->SetBGm(music->DeadBgm);
  EXPECT_EQ(bgm->clip, music->DeadBgm);
  EXPECT_EQ(audio_.played().back().clip, "dead");
  EXPECT_FALSE(audio_.isPlaying(ordinary));
}

TEST_F(MusicTest, AMissingSourceIsALoggedErrorAtTheCallbackBoundary) {
  MusicCtr* empty = &eng().world().createObject("Empty").addComponent<MusicCtr>();
  // None of the component's references is set, and a direct call lets the exception reach the
  // caller.
  EXPECT_THROW(empty->PlayDrop(), MissingReference);
}

TEST(ScreamTest, ScreamPlayPlaysTheSourceFromTheBeginning) {
  // Declared before the engine that holds its address, so it is destroyed after the engine.
  RecordingAudio audio;
  Engine eng(EngineConfig{}, nullptr, nullptr, &audio);
  GameObject& holder = eng.world().createObject("Scream");
  auto& source = holder.addComponent<AudioSource>();
  source.clip = clip("scream");
  auto& scream = holder.addComponent<ScreamCtr>();
  scream.audioSource = source;
  ScreamCtr::Instance()->ScreamPlay();
  ScreamCtr::Instance()->ScreamPlay();
  EXPECT_EQ(audio.count("scream"), 2);
}

class CameraTest : public testing_support::HeadlessTest {
 protected:
  CameraTest() {
    World& w = eng().world();
    w.beginBuild();
    rig = &w.createObject("Rig");
    rig->transform().setPosition({1, 2, -10});
    camera = &w.createObject("Main Camera", &rig->transform());
    ctr = &rig->addComponent<CameraCtr>();
    ctr->Camera = camera->transform();
    ctr->CarmeraPosition = {0, 3, -8};
    w.endBuild();
    frames(1);
  }
  // The point repeats the rig position set in the constructor; change both together.
  float offset() const { return glm::distance(rig->transform().position(), glm::vec3(1, 2, -10)); }
  GameObject* rig = nullptr;
  GameObject* camera = nullptr;
  CameraCtr* ctr = nullptr;
};

TEST_F(CameraTest, InitPutsTheCameraAtItsStartPosition) {
  camera->transform().setPosition({9, 9, 9});
  CameraCtr::Instance()->init();
  // The start position is in world space. With the rig at (1, 2, -10), the camera's local position
  // becomes (-1, 1, 2), not (0, 3, -8).
  EXPECT_NEAR(glm::distance(camera->transform().position(), glm::vec3(0, 3, -8)), 0.0f, 1e-5f);
  EXPECT_EQ(rig->transform().position(), glm::vec3(1, 2, -10)) << "the rig stays";
}

TEST_F(CameraTest, ABigShakeMovesTheRigAndLeavesItWhereItWas) {
  glm::vec3 cameraLocal = camera->transform().localPosition();
  CameraCtr::Instance()->BigShark();
  float most = 0.0f;
  for (int f = 0; f < 30; ++f) {
    frames(1);
    // The largest distance over 30 frames is kept, as a single frame might catch the rig near its
    // rest point.
    most = std::max(most, offset());
  }
  EXPECT_GT(most, 0.1f) << "it shook";
  // A displacement of 0.6 along three axes at once is about 1.04 long, just inside this bound of
  // 1.05.
  EXPECT_LE(most, 0.6f * 1.75f);
  // With the 30 frames above this makes 0.9 s, by which time the shake must be over.
  seconds(0.4);
  EXPECT_NEAR(offset(), 0.0f, 1e-4f);
  EXPECT_EQ(camera->transform().localPosition(), cameraLocal) << "the shake acts on the rig, not on Camera";
}

TEST_F(CameraTest, ALongShakeLastsFourSecondsAndASmallOneATenth) {
  ctr->LongShark();
  seconds(3.5);
  // The tween is alive at 3.5 s and gone at 4.1 s, which brackets the four seconds.
  EXPECT_EQ(eng().tweens().activeCount(), 1u);
  seconds(0.6);
  EXPECT_EQ(eng().tweens().activeCount(), 0u);
  EXPECT_NEAR(offset(), 0.0f, 1e-4f);
  ctr->shark();
  // Three frames are 0.05 s, so the small shake is measured halfway through.
  frames(3);
  EXPECT_LE(offset(), 0.1f * 1.75f);
  seconds(0.1);
  EXPECT_EQ(eng().tweens().activeCount(), 0u);
  EXPECT_NEAR(offset(), 0.0f, 1e-4f);
}

TEST_F(CameraTest, TwoShakesAtOnceBothActAndStillEndWhereTheyStarted) {
  ctr->BigShark();
  frames(10);
  // The second shake starts while the rig may be displaced. If it took that place as its rest
  // position, the rig would end away from its starting point.
  ctr->BigShark();
  EXPECT_EQ(eng().tweens().activeCount(), 2u);
  seconds(1.0);
  EXPECT_NEAR(offset(), 0.0f, 1e-4f);
}

TEST_F(CameraTest, PlayDiedDoesNothing) {
  ctr->PlayDied();
  frames(5);
  EXPECT_EQ(eng().tweens().activeCount(), 0u);
  EXPECT_EQ(rig->transform().position(), glm::vec3(1, 2, -10));
}

}  // namespace
}  // namespace Ormund

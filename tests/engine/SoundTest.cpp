#include "engine/audio/AudioSource.h"
#include "engine/audio/Listener.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "tests/support/EngineTest.h"

namespace {

class SoundTest : public EngineTest {
 protected:
  ClipRef clip = Resources::Clip("Sounds/MultiLanguage/English/tb-1");
  Handle<AudioSource> source = World::Create("Voice")->Add<AudioSource>();
};

TEST_F(SoundTest, AClipTakesItsLengthByPitchWhateverTheTimeScaleOrMute) {
  ASSERT_GT(clip->length(), 1);
  Time::SetScale(0);
  source->mute = true;
  source->pitch = 2;
  source->Play(clip);
  StepSeconds(clip->length() / 2 - 0.05);
  ASSERT_EQ(sound.channels.size(), 1);
  EXPECT_EQ(sound.channels[0].gain, 0);
  StepSeconds(0.1);
  EXPECT_FALSE(source->playing());
  EXPECT_EQ(source->position(), 0);
  EXPECT_TRUE(sound.channels.empty());
}

TEST_F(SoundTest, PausesKeepThePlaceAndALoopWraps) {
  source->loop = true;
  source->Play(clip);
  StepSeconds(0.5);
  source->Pause();
  StepSeconds(1);
  EXPECT_FALSE(source->playing());
  source->Play();
  Listener::SetPaused(true);
  StepSeconds(1);
  EXPECT_TRUE(sound.channels.at(0).paused);
  EXPECT_NEAR(source->position(), 0.5, 1e-3);

  source->ignoreListenerPause = true;
  StepSeconds(clip->length());
  EXPECT_NEAR(source->position(), 0.5, 0.02);
  engine->SetPaused(true);
  EXPECT_TRUE(sound.channels.at(0).paused);
}

TEST_F(SoundTest, ADamagedClipIsReportedAndEndsAtOnce) {
  WriteContent("resources/Звуки/bad one.opus", "not a sound");
  source->Play(Resources::Clips("Звуки").at(0));
  Step();
  EXPECT_EQ(source->clip()->name(), "bad one");
  EXPECT_FALSE(source->playing());
  EXPECT_EQ(Logged("damaged"), 1);
}

}  // namespace

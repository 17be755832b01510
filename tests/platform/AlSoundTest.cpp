/*
 * Checks what the sound output makes of a list of channels, mostly by mixing into memory and
 * measuring the loudness of the samples. A channel's id ties its calls together: the same id plays
 * on from where it was, while a new id starts at the channel's position. One test opens a
 * loudspeaker instead and counts how often the process's threads wake.
 */
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numeric>
#include <thread>

#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "platform/common/AlSound.h"
#include "tests/support/EngineTest.h"

namespace {

using Samples = std::vector<std::int16_t>;

// Waits about five seconds at most, in naps of 10 ms. The condition is asked again at the end, so
// it must bear being called repeatedly.
bool Eventually(const std::function<bool()>& condition) {
  for (int tries = 0; tries < 500 && !condition(); ++tries) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return condition();
}

/// How often this process's threads have gone to sleep and woken again.
long Wakeups() {
  // Linux lists each thread of the process as a folder here. The prefix test below also keeps out
  // the nonvoluntary count, whose line begins differently.
  long wakeups = 0;
  for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream status(thread.path() / "status");
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with("voluntary_ctxt_switches:")) wakeups += std::stol(line.substr(line.find(':') + 1));
    }
  }
  return wakeups;
}

// The root of the mean square. The 0. makes the sum a double, since squares of 16-bit samples
// would soon overflow an int. There must be at least one sample.
double Loudness(const Samples& samples) {
  return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.) / samples.size());
}

class AlSoundTest : public EngineTest {
 protected:
  ~AlSoundTest() override { unsetenv("ALSOFT_DRIVERS"); }

  static SoundChannel Channel(const std::string& name, std::uint64_t id = 1) {
    return {.id = id, .clip = Resources::Clip("Sounds/NonLanguage/" + name), .gain = 1, .pitch = 1};
  }

  Samples Listen(const std::vector<SoundChannel>& channels, double seconds) {
    // Mixing goes in blocks of one game step, with the channels handed over before each. The
    // length is rounded to whole steps, so the last block fits exactly.
    constexpr std::size_t kStepSamples = 2 * AlStream::kRate / Time::kStepsPerSecond;
    Samples samples(std::lround(seconds * Time::kStepsPerSecond) * kStepSamples);
    for (std::size_t at = 0; at < samples.size(); at += kStepSamples) {
      device.Follow(channels);
      device.Mix(std::span(samples).subspan(at, kStepSamples));
    }
    return samples;
  }

  /// Nothing but dither, once the mixer's own short fade is over.
  bool FallsSilent(const std::vector<SoundChannel>& channels) {
    Listen(channels, 0.1);
    return Loudness(Listen(channels, 0.3)) < 2;
  }

  // A loudspeaker that mixes in real time, as a real one does, but silently and on any machine. OpenAL reads this
  // once, before its first device opens.
  const bool nullLoudspeaker = setenv("ALSOFT_DRIVERS", "null", 1) == 0;
  // Members are initialised in the order of their declaration, so this must stay below
  // nullLoudspeaker for the variable to be set first.
  AlSound device{AlSound::Output::Memory};
};

TEST_F(AlSoundTest, ALongClipStreamsOnAndAJumpLandsOnTheSameSound) {
  Listen({Channel("sailing")}, 5.1);
  const Samples streamed = Listen({Channel("sailing")}, 0.5);
  SoundChannel jumped = Channel("sailing", 2);
  // Starting at 5 and hearing 0.1 first brings the jump to 5.1, where the streamed half second
  // began.
  jumped.position = 5;
  jumped.gain = 0.5F;
  Listen({jumped}, 0.1);
  Samples rest = Listen({jumped}, 0.5);
  // The jumped sound plays at half gain, so twice its samples should cancel the streamed ones, as
  // in 1000 - 2 * 500 = 0. A wrong position would leave a loud rest.
  std::ranges::transform(streamed, rest, rest.begin(), [](int whole, int half) { return whole - 2 * half; });

  EXPECT_GT(Loudness(streamed), 100);
  EXPECT_LT(Loudness(rest), Loudness(streamed) / 10);
}

TEST_F(AlSoundTest, PausedAndUnlistedChannelsAreSilent) {
  SoundChannel music = Channel("sailing");
  ASSERT_FALSE(FallsSilent({music}));
  music.paused = true;
  EXPECT_TRUE(FallsSilent({music}));
  music.paused = false;
  EXPECT_FALSE(FallsSilent({music}));
  EXPECT_TRUE(FallsSilent({}));
}

TEST_F(AlSoundTest, ALoudspeakerWithNothingToPlayRests) {
  ASSERT_TRUE(nullLoudspeaker);
  AlSound loudspeaker(AlSound::Output::Loudspeaker);
  ASSERT_TRUE(Eventually([&] {
    loudspeaker.Follow({});
    return !loudspeaker.silent();
  })) << "it opens in the background";
  // The count covers the whole process, this thread's own sleep included, so the resting limit is
  // 5 and not 0.
  const auto wakeups = [&](const std::vector<SoundChannel>& channels) {
    loudspeaker.Follow(channels);
    const long before = Wakeups();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    return Wakeups() - before;
  };
  SoundChannel music = Channel("sailing");
  EXPECT_GT(wakeups({music}), 15) << "the mixer wakes for each period, some forty times in half a second";
  music.paused = true;
  EXPECT_LT(wakeups({music}), 5) << "paused, as in a minimised game";
  EXPECT_LT(wakeups({}), 5);
  music.paused = false;
  EXPECT_GT(wakeups({music}), 15);
}

TEST_F(AlSoundTest, OnlyALoopSoundsAgain) {
  SoundChannel once = Channel("pop"), loop = Channel("pop", 2);
  loop.loop = true;
  Listen({once}, once.clip->length());
  EXPECT_TRUE(FallsSilent({once}));
  Listen({loop}, 3);
  // Listening for one whole length takes in the clip's loud part wherever in the loop the three
  // seconds ended.
  EXPECT_GT(Loudness(Listen({loop}, loop.clip->length())), 100);
}

TEST_F(AlSoundTest, ADamagedClipIsSilenceAndSparesTheOthers) {
  WriteContent("resources/Sounds/NonLanguage/torn.opus", "no Opus");
  EXPECT_TRUE(FallsSilent({Channel("torn")}));
  EXPECT_FALSE(FallsSilent({Channel("torn"), Channel("sailing", 2)}));
}

}  // namespace

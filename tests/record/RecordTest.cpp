/*
 * Checks the game's recorded sounds and the tools that make them. The GameSounds tests read the
 * real content folder and the files its clips name. The Content tests write small YAML files into
 * a Workbench folder and read them back as a Catalogue, and the RecordedLine tests spoil a copy of
 * one real clip step by step. The remaining tests feed computed samples or short texts straight to
 * the tools. The loudness and loop tests skip a clip without a file, since the first test already
 * reports it as absent.
 */
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/record/Catalogue.h"
#include "tools/record/Listener.h"
#include "tools/record/Performer.h"
#include "tools/record/Recording.h"
#include "tools/record/Speaker.h"
#include "tools/record/Studio.h"
#include "tools/record/Workbench.h"

namespace record {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;
using testing::ThrowsMessage;

// The root under which both `content` and `tests/record` are looked up. The build has to define
// the macro.
const fs::path kSource = RECORD_SOURCE_DIR;

TEST(GameSounds, EveryClipIsRecordedAndNoneIsLeftOver) {
  const Catalogue catalogue(kSource / "content");
  // Without this, an empty catalogue would leave the loop nothing to check and the test would
  // pass.
  ASSERT_FALSE(catalogue.clips.empty());
  for (const Clip& clip : catalogue.clips) {
    // The failure does not end the test, so one run lists all the clips that need recording, not
    // just the first.
    if (const auto fault = RecordingFault(clip))
      ADD_FAILURE() << clip.origin << ' ' << *fault << "; run tools/record/run";
  }
  // The opposite check: a clip file that no recipe names any more, such as one left behind after
  // its key was changed.
  EXPECT_THAT(catalogue.Strays(), IsEmpty());
}

TEST(GameSounds, EveryLineIsEquallyLoudInEveryLanguage) {
  // The codec drops the highest hiss, which takes over a decibel from a short line that is mostly "ch" or "sh".
  constexpr double kCodecLoss = 1.5;
  // The range is a member of the temporary itself, which keeps the whole Catalogue alive until the
  // loop ends.
  for (const Clip& clip : Catalogue(kSource / "content").clips) {
    // Only speech is held to one loudness; effects and other recipes are passed over.
    if (!std::holds_alternative<Speech>(clip.recipe) || !fs::exists(clip.file)) continue;
    EXPECT_NEAR(ReadRecording(clip.file).Lufs(), kSpeechLoudness, kCodecLoss) << clip.origin;
  }
}

/// The level in decibels of a quarter second of a sound played over and over, from the given sample on.
double LevelInLoop(const Audio& loop, size_t from) {
  // A quarter of a second, in samples. The loop must hold at least one sample, because its length
  // is the divisor of the index below.
  const size_t window = Audio::kRate / 4;
  double sum = 0;
  // The index wraps round, so a window that starts shortly before the end takes in the join and
  // the first samples again, just as the player would hear them.
  for (size_t i = from; i < from + window; ++i) sum += std::pow(loop.samples[i % loop.samples.size()], 2);
  // The tiny addend keeps the logarithm finite: pure silence gives -120 dB instead of minus
  // infinity. A steady 0.5 has a mean square of 0.25 and gives about -6 dB.
  return 10 * std::log10(sum / window + 1e-12);
}

TEST(GameSounds, LoopsJoinWithoutADipAndEffectsEndInSilence) {
  // As far as a loop may fall below its usual level around its join before the ear hears a hole in it.
  constexpr double kDeepestDip = 10;
  // A twentieth of a second. Windows of a quarter second thus overlap by four fifths, and a short
  // hole cannot slip between two of them.
  constexpr size_t kStep = Audio::kRate / 20;
  for (const Clip& clip : Catalogue(kSource / "content").clips) {
    // Null for a recipe that is not an Effect. Such a recipe, if it is not speech either, is
    // checked as a loop below.
    const auto* effect = std::get_if<Effect>(&clip.recipe);
    if (std::holds_alternative<Speech>(clip.recipe) || !fs::exists(clip.file)) continue;
    const Audio audio = ReadRecording(clip.file);
    // A loop of 0 marks an effect that plays once. It has no join to check, but its end must have
    // faded out or it would stop with a click.
    if (effect != nullptr && effect->loop == 0) {
      // The last thousandth of a second, copied into an Audio of its own so that Peak sees nothing
      // else.
      const Audio end{{audio.samples.end() - Audio::kRate / 1000, audio.samples.end()}};
      EXPECT_LT(end.Peak(), Audio::kAudible) << clip.origin << " stops without fading out";
      continue;
    }
    const size_t length = audio.samples.size();
    std::vector<double> levels;
    for (size_t from = 0; from < length; from += kStep) levels.push_back(LevelInLoop(audio, from));
    // Puts only the median in its place, which is all that is needed; the order in time is lost,
    // but nobody uses it afterwards. A median is hardly moved by a few quiet or loud moments, as a
    // mean would be.
    std::ranges::nth_element(levels, levels.begin() + levels.size() / 2);
    const double usual = levels[levels.size() / 2];
    // The quietest quarter second within half a second of the join, or within a quarter of a shorter loop.
    const size_t reach = std::min<size_t>(Audio::kRate / 2, length / 4);
    // 0 dB is the level of samples at full scale throughout, so any window of samples within -1 to
    // 1 can only lower it.
    double quietest = 0;
    // The first window ends `reach` before the join and the last begins just under `reach` after
    // it. For a loop of 4 s, windows start from 3.25 s up to 4.5 s, and LevelInLoop wraps the
    // starts past the end. The numbers are unsigned, so a loop has to last at least a third of a
    // second for the start not to fall below zero.
    for (size_t from = length - reach - Audio::kRate / 4; from < length + reach; from += kStep) {
      quietest = std::min(quietest, LevelInLoop(audio, from));
    }
    // With a usual level of -20 dB, each window near the join must stay above -30 dB.
    EXPECT_GT(quietest, usual - kDeepestDip)
        << clip.origin << " dips at its join, " << usual - quietest << " dB under its usual level";
  }
}

/// A line of a table, with more fields if given.
std::string Line(const std::string& fields) {
  // The line break at the end makes each call one line of the file, and the line numbers expected
  // in the messages below count on that. The three texts come first, so a field that repeats one
  // of them is its second mention.
  return "- {English: Hello, Russian: Привет, Polish: Hej, " + fields + "}\n";
}

// Each test gets a fresh folder with one known voice, and adds or replaces the files it is about.
class Content : public testing::Test {
 protected:
  // The formant is set for Russian only. The test of a lift repeats this text with one more field,
  // so a change here has to be made there as well, or the voices will differ in more than the
  // lift.
  static constexpr const char* kVoices = "tumka: {source: rms, pitch: 255, formant: {Russian: 1.1}}";

  Content() { folder.Write("score/voices.yaml", kVoices); }

  // Writes one file and reads the whole folder anew. What earlier calls wrote stays, so a test can
  // write its lines first and then replace only the voices.
  Catalogue Read(const std::string& file, const std::string& text) {
    folder.Write(file, text);
    return Catalogue(folder / "");
  }

  Workbench folder;
};

TEST_F(Content, PolishHasItsOwnKeysAndLimits) {
  // The two lines swap their keys in Polish. That is no duplicate, because a key need only be
  // unique within its language.
  const Catalogue catalogue =
      Read("lines/a.yaml", Line("key: a-1, polish_key: a-2, speaker: tumka, max_seconds: {Polish: 3}") +
                               Line("key: a-2, polish_key: a-1, speaker: tumka"));
  ASSERT_EQ(catalogue.clips.size(), 6);
  // Clips come line by line, and within a line in the order English, Russian, Polish. Two lines in
  // three languages make six.
  const Clip& russian = catalogue.clips[1];
  const Clip& polish = catalogue.clips[2];
  EXPECT_EQ(russian.file, catalogue.sounds / "MultiLanguage/Russian/a-1.opus");
  EXPECT_EQ(polish.file, catalogue.sounds / "MultiLanguage/Polish/a-2.opus");
  EXPECT_EQ(std::get<Speech>(polish.recipe).text, "Hej");
  // The limit of 3 s was given for Polish alone, so 4 s is too long there and fine in Russian.
  EXPECT_FALSE(russian.limits.Complaint(4));
  EXPECT_TRUE(polish.limits.Complaint(4));
}

TEST_F(Content, ALineInSomeLanguagesBorrowsTheRestFromAnother) {
  // The first line fills a-1 in English and Russian and a-2 in Polish. The second fills what a-2
  // still lacks, which makes three clips and two, five in all.
  const Catalogue catalogue = Read("lines/a.yaml", Line("key: a-1, polish_key: a-2, speaker: tumka") +
                                                       "- {key: a-2, languages: [English, Russian], speaker: tumka, "
                                                       "English: Hi, Russian: Да}\n");
  ASSERT_EQ(catalogue.clips.size(), 5);
  EXPECT_EQ(catalogue.clips[3].file, catalogue.sounds / "MultiLanguage/English/a-2.opus");
  EXPECT_EQ(catalogue.clips[4].file, catalogue.sounds / "MultiLanguage/Russian/a-2.opus");
}

TEST_F(Content, MistakesNameTheirLine) {
  const std::string first = Line("key: a-1, speaker: tumka");
  // Each `message` is only a part of the expected error. Together the cases also pin down some
  // rules: A-1 clashes with a-1, so keys are compared without regard to case; a laugh takes no
  // Russian text; and a key given in Polish alone is refused because English is missing.
  const struct {
    std::string file, text, message;
  } cases[] = {
      {"lines/a.yaml", first + Line("key: a-2, speaker: nobody"), "a.yaml:2: a-2: unknown speaker 'nobody'"},
      {"lines/a.yaml", first + Line("key: A-1, speaker: tumka"), "a.yaml:2: A-1 (English): duplicate key"},
      {"lines/a.yaml", first + Line("key: a-2, polish_key: a-1, speaker: tumka"),
       "a.yaml:2: a-1 (Polish): duplicate key"},
      {"lines/a.yaml", "- {key: a-1, speaker: tumka, English: Hi, Russian: Да}", "a.yaml:1: a-1: 'Polish' is missing"},
      {"lines/a.yaml", Line("key: a-1, speaker: tumka, max_second: 2"), "a.yaml:1: a-1: unknown field 'max_second'"},
      {"lines/a.yaml", Line("key: a-1, speaker: tumka, English: Hi"), "a.yaml:1: a-1: 'English' is written twice"},
      {"lines/a.yaml", Line("key: a-1, speaker: tumka, max_seconds: few"), "a.yaml:1: a-1: cannot use the value 'few'"},
      {"lines/a.yaml", Line("key: ../a, speaker: tumka"), "'../a' cannot name a file"},
      {"lines/a.yaml", first + "- {key: ]", "a.yaml:2: "},
      {"lines/a.yaml", "- {key: a-1, speaker: tumka, laugh: true, English: Ha, Russian: Ха}",
       "a.yaml:1: a-1: unknown field 'Russian'"},
      {"lines/a.yaml", first + "- {key: a-1, languages: [Polish], speaker: tumka, Polish: Hej}",
       "a.yaml:2: a-1 (Polish): duplicate key"},
      {"lines/a.yaml", "- {key: a-1, languages: [Polish], speaker: tumka, Polish: Hej}",
       "a.yaml:1: a-1: no line gives it in English"},
      {"lines/a.yaml", Line("key: a-1, languages: [English, Russian], speaker: tumka"),
       "a.yaml:1: a-1: unknown field 'Polish'"},
      {"lines/a.yaml", "- {key: a-1, languages: [Latin], speaker: tumka, English: Hi}", "unknown language 'Latin'"},
      {"score/effects/a.yaml", "pop:\n  layers: [{notes: C}]", "a.yaml:2: pop: 'program' is missing"},
      {"score/effects/a.yaml", "pop:\n  layers: [{drums: C, at: [0, -1]}]",
       "a.yaml:2: pop: a layer cannot start before"},
      {"score/voices.yaml", "tumka: {source: rms, formant: 1.2}", "voices.yaml:1: tumka: 'pitch' is missing"},
  };
  for (const auto& mistake : cases) {
    // Reading happens inside the lambda, since it is the building of the Catalogue that has to
    // throw.
    EXPECT_THAT([&] { Read(mistake.file, mistake.text); },
                ThrowsMessage<std::runtime_error>(HasSubstr(mistake.message)));
    // The broken file would spoil the next case too. The voices are written back only after this,
    // because in the last case they are the very file removed here.
    fs::remove(folder / mistake.file);
    folder.Write("score/voices.yaml", kVoices);
  }
}

TEST_F(Content, ALaughIsTheEnglishOneInEveryLanguage) {
  const Catalogue catalogue = Read("lines/a.yaml", "- {key: a-1, speaker: tumka, laugh: true, English: Ha ha}");
  ASSERT_EQ(catalogue.clips.size(), 3);
  for (const Clip& clip : catalogue.clips) {
    // The Russian clip matches too, although the voice has a formant of its own for Russian: a
    // laugh does not take it over.
    EXPECT_EQ(clip.Fingerprint(), catalogue.clips[0].Fingerprint()) << clip.origin;
    EXPECT_EQ(std::get<Speech>(clip.recipe).text, "Ha ha");
  }
  // The sound is the same, but each language still has its own file.
  EXPECT_EQ(catalogue.clips[1].file, catalogue.sounds / "MultiLanguage/Russian/a-1.opus");
}

TEST_F(Content, ANewVoiceChangesALineButMovingItDoesNot) {
  const std::string line = Line("key: a-1, speaker: tumka");
  const std::string before = Read("lines/a.yaml", line).clips[0].Fingerprint();
  // The comment pushes the line from 1 to 2. Its place in the file must not count, or each edit
  // above a line would make its recording stale.
  EXPECT_EQ(Read("lines/a.yaml", "# A comment.\n" + line).clips[0].Fingerprint(), before);
  // The lines are still in the folder from the call before, so only the voice is new.
  EXPECT_NE(Read("score/voices.yaml", "tumka: {source: rms, pitch: 200}").clips[0].Fingerprint(), before);
}

TEST_F(Content, ALiftChangesTheEnglishLineAlone) {
  const Catalogue plain = Read("lines/a.yaml", Line("key: a-1, speaker: tumka"));
  // Reads the same line once more under the new voice, as `lines/a.yaml` stays in the folder.
  const Catalogue lifted =
      Read("score/voices.yaml", "tumka: {source: rms, pitch: 255, formant: {Russian: 1.1}, presence: 4}");
  ASSERT_EQ(lifted.clips.size(), 3);
  EXPECT_EQ(std::get<Speech>(lifted.clips[0].recipe).voice.presence, 4);
  EXPECT_NE(lifted.clips[0].Fingerprint(), plain.clips[0].Fingerprint());
  // Starts after the English clip. The others must lose the presence already in their recipe; if
  // it only went unused later, it would still change their fingerprints and call for new
  // recordings.
  for (size_t i = 1; i < lifted.clips.size(); ++i) {
    EXPECT_EQ(std::get<Speech>(lifted.clips[i].recipe).voice.presence, 0) << lifted.clips[i].origin;
    EXPECT_EQ(lifted.clips[i].Fingerprint(), plain.clips[i].Fingerprint()) << lifted.clips[i].origin;
  }
}

TEST_F(Content, ClipsWithoutARecipeAreStrays) {
  // Empty files will do, because strays are told by their names and not by what they hold.
  folder.Write("resources/Sounds/NonLanguage/pop.opus", "");
  folder.Write("resources/Sounds/NonLanguage/old.opus", "");
  const Catalogue catalogue = Read("score/effects/a.yaml", "pop: {layers: [{drums: C}]}");
  EXPECT_THAT(catalogue.Strays(), ElementsAre(catalogue.sounds / "NonLanguage/old.opus"));
}

/// A copy of one of the game's own lines, up to date until a test spoils it.
class RecordedLine : public testing::Test {
 protected:
  // Copies first and then points the clip at the copy, so that whatever a test does to the file
  // leaves the game's own recording alone.
  RecordedLine() {
    fs::copy_file(clip.file, folder / "line.opus");
    clip.file = folder / "line.opus";
  }

  // Changes the recipe but not the file, so the recording no longer fits its text. Throws if the
  // first clip of the content is not speech.
  void Reword() { std::get<Speech>(clip.recipe).text += " Again!"; }

  // Refreshes the clip with a performer that hands over `audio` whatever it is asked for, and
  // returns the complaints. An empty list means that nothing went wrong or that nothing had to be
  // done.
  std::vector<std::string> RefreshWith(const Audio& audio) {
    return ForEachClip({clip}, 2, [&](const Clip& each) { Refresh(each, [&](const Clip&) { return audio; }); });
  }

  Workbench folder;
  // A copy, because the catalogue is gone after this line. On an empty catalogue `at` throws
  // instead of reading past the end.
  Clip clip = Catalogue(kSource / "content").clips.at(0);
};

TEST_F(RecordedLine, EveryKindOfFaultIsFound) {
  EXPECT_EQ(RecordingFault(clip), std::nullopt);
  // The spoils add up from here on: the new wording is never taken back, so each later answer also
  // shows that its fault is reported ahead of staleness.
  Reword();
  EXPECT_EQ(RecordingFault(clip), "is stale");
  clip.limits = {.max = 0.1};
  EXPECT_THAT(RecordingFault(clip), Optional(HasSubstr("at most 0.1 s")));
  // Replaces both limits, so the maximum of 0.1 s no longer applies.
  clip.limits = {.min = 99};
  EXPECT_THAT(RecordingFault(clip), Optional(HasSubstr("at least 99 s")));
  // Cut anywhere, even just before its last page, and with its tags whole.
  const std::string whole = ReadFile(clip.file);
  // The last cut falls where the final Ogg page begins, each page starting with these four
  // letters. What is left then consists of whole pages and lacks only the one that ends the
  // stream.
  for (const std::size_t kept : {whole.size() / 3, whole.size() - 1, whole.rfind("OggS")}) {
    folder.Write("line.opus", whole.substr(0, kept));
    EXPECT_EQ(RecordingFault(clip), "is cut short") << kept;
  }
  folder.Write("line.opus", ReadFile(kSource / "tests/record/silence.opus"));
  EXPECT_EQ(RecordingFault(clip), "is silent");
  folder.Write("line.opus", "not Opus");
  EXPECT_EQ(RecordingFault(clip), "is damaged");
  fs::remove(clip.file);
  EXPECT_EQ(RecordingFault(clip), "is absent");
}

TEST_F(RecordedLine, OnlyAChangedLineIsPerformedAndABadTakeKeepsTheOldFile) {
  const std::string before = ReadFile(clip.file);
  // An empty take would be refused if it were used. No complaint therefore means that the clip was
  // left as it was.
  EXPECT_THAT(RefreshWith({}), IsEmpty());
  Reword();
  // The same take now counts, because the new wording made the clip stale.
  EXPECT_THAT(RefreshWith({}), ElementsAre(clip.origin + ": the result is empty"));
  clip.limits = {.max = 0.5};
  // As many samples as one second has, so the take lasts 1.00 s against a limit of 0.5 s.
  EXPECT_THAT(RefreshWith({std::vector(Audio::kRate, 0.5F)}),
              ElementsAre(clip.origin + ": lasts 1.00 s, but may last at most 0.5 s"));
  // Both takes were refused, and neither may have touched a byte of the file.
  EXPECT_EQ(ReadFile(clip.file), before);
}

TEST(Workbench, AFailedOrMissingProgramIsAnError) {
  const Workbench bench;
  // The arguments reach the program as they stand. A shell would have put in the home folder,
  // ended the command at the semicolon and listed files for the star.
  EXPECT_EQ(bench.Run({"echo", "$HOME;", "*"}), "$HOME; *\n");
  EXPECT_THAT(
      [&] {
        // The second "cat: " in the expected message comes from the program itself, so its error
        // output has to be part of the exception.
        bench.Run({"cat", "nothing"});
      },
      ThrowsMessage<std::runtime_error>(HasSubstr("cat failed: cat: ")));
  EXPECT_THAT([&] { bench.Run({"no-such-program"}); }, ThrowsMessage<std::runtime_error>(HasSubstr("cannot start")));
}

TEST(Audio, ALoopsTailIsHeardOverItsBeginning) {
  Audio audio{{1, 2, 3, 10, 20, 30, 100}};
  // Three samples remain and the rest is added on top, going round as often as needed: 1 + 10 +
  // 100, 2 + 20 and 3 + 30.
  audio.Wrap(3.0 / Audio::kRate);
  EXPECT_THAT(audio.samples, ElementsAre(111, 22, 33));
}

TEST(Audio, LevellingIgnoresPausesAndNeverClips) {
  Audio audio{std::vector(Audio::kRate, 0.5F)};
  // Adds nine seconds of silence. If they counted, the level would be taken as 10 dB lower and the
  // peak would come out near 0.32 instead of 0.1.
  audio.Resize(10);
  audio.Level(-20);
  EXPECT_NEAR(audio.Peak(), 0.1, 0.001);
  // One full sample among others at 0.1. Going from -20 to -6 dB means a gain of about 5, which
  // would drive this sample far beyond 1.
  audio.samples[0] = 1;
  audio.Level(-6);
  EXPECT_LT(audio.Peak(), 0.9);
}

Audio Tone(double hertz, double amplitude, double seconds) {
  Audio tone{std::vector<float>(static_cast<size_t>(seconds * Audio::kRate))};
  for (size_t i = 0; i < tone.samples.size(); ++i) {
    // The product is a double before the division by the rate, so no fraction of a period is cut
    // off.
    tone.samples[i] = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hertz * i / Audio::kRate));
  }
  return tone;
}

TEST(Audio, LoudnessIsWeighedAsHeardAndIgnoresPauses) {
  // A sine of amplitude 0.1 peaks at -20 dB, and its mean square lies 3.01 dB lower. Near 1 kHz
  // the weighting leaves that figure as it is.
  EXPECT_NEAR(Tone(997, 0.1, 2).Lufs(), -23.01, 0.05);
  // Shorter than the 0.4 s block in which loudness is usually measured, and still it must give the
  // same value.
  EXPECT_NEAR(Tone(997, 0.1, 0.2).Lufs(), -23.01, 0.05);
  // The same amplitude counts for more at 4 kHz, where the ear is keener, and for less at 30 Hz.
  EXPECT_GT(Tone(4000, 0.1, 2).Lufs(), -20.5);
  EXPECT_LT(Tone(30, 0.1, 2).Lufs(), -25);
  Audio paused = Tone(997, 0.1, 2);
  // Eighteen seconds of silence after two of sound. A plain mean over all of it would read 10 dB
  // too low.
  paused.Resize(20);
  EXPECT_NEAR(paused.Lufs(), -23.01, 0.5);
}

TEST(Audio, SpeechReachesItsLoudnessWhateverItsPeaks) {
  // Sharp clicks at a low voice's pitch, as a formant synthesiser gives: their peaks stand far above their loudness.
  Audio clicks{std::vector<float>(2 * Audio::kRate)};
  for (size_t i = 0; i < clicks.samples.size(); ++i) {
    // Samples since the last click, with 80 clicks a second. Each one starts afresh and dies away
    // before the next.
    const size_t sinceClick = i % (Audio::kRate / 80);
    clicks.samples[i] = static_cast<float>(std::exp(-0.02 * sinceClick) * std::sin(0.3 * sinceClick));
  }
  clicks.LevelSpeech(-16);
  // Both have to hold at once: the loudness must be reached, and the peaks may not pay for it by
  // passing 0.8.
  EXPECT_NEAR(clicks.Lufs(), -16, 0.2);
  EXPECT_LT(clicks.Peak(), 0.8);
  Audio silence{std::vector<float>(Audio::kRate)};
  // Silence has no loudness to start from, so it must stay exactly silent instead of being raised
  // by some huge gain.
  silence.LevelSpeech(-14);
  EXPECT_EQ(silence.Peak(), 0);
}

// The quotes vanish, the dash with its spaces turns into a comma, and the ellipsis becomes a full
// stop.
TEST(Speaker, PunctuationIsMadePlain) { EXPECT_EQ(PlainPunctuation("«Кит» — это… друг"), "Кит, это. друг"); }

TEST(Listener, MissedMistakenAndAddedWordsCountAgainstALine) {
  // Capitals, punctuation and the shape of the apostrophe do not count. Of the six words, "look",
  // "it's", "very" and "whale" are heard; "a" is missed and "big" is mistaken. The added "uh"
  // takes one off the four, which leaves 3.
  const auto [words, right] = Compare("Look, it’s a very big whale!", "uh look it's very pig whale");
  EXPECT_EQ(words, 6);
  EXPECT_EQ(right, 3);
}

}  // namespace
}  // namespace record

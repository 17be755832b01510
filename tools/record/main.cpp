/*
 * Brings the recordings in line with the catalogue or, with --hear, measures how well they are
 * understood. RecordChanges refreshes the clips and then deletes the strays. EnglishLines picks
 * the lines for ReportHearing, which adds up the words heard for each speaker. Both ways share out
 * their clips through ForEachClip and return failures as messages, which main prints last and
 * turns into the exit code.
 */
#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "tools/record/Catalogue.h"
#include "tools/record/Listener.h"
#include "tools/record/Performer.h"
#include "tools/record/Recording.h"
#include "tools/record/Studio.h"

namespace record {
namespace {

// The recogniser lacks a child's sense of the story, so a speaker it hears this well is clear enough.
constexpr int kLeastPercentHeard = 85;
// A line heard worse than this is shown, as one to reword or to hear again.
constexpr int kBadlyHeardPercent = 70;
// Fewer words give the recogniser too little to go on, whoever speaks them.
constexpr size_t kFewestWordsHeard = 5;

std::vector<std::string> RecordChanges(const Catalogue& catalogue, int jobs) {
  std::atomic<int> recorded = 0;
  std::vector<std::string> failures = ForEachClip(catalogue.clips, jobs, [&](const Clip& clip) {
    if (!Refresh(clip, Perform)) return;
    ++recorded;
    // Refresh tells only whether it recorded, so the length is read back from the new file.
    fmt::print("{:6.2f} s  {}\n", ReadRecording(clip.file).Seconds(),
               clip.file.lexically_relative(catalogue.sounds).string());
  });
  for (const std::filesystem::path& stray : catalogue.Strays()) {
    std::filesystem::remove(stray);
    fmt::print(" removed  {}\n", stray.lexically_relative(catalogue.sounds).string());
  }
  fmt::print("Recorded {} of {} clips.\n", recorded.load(), catalogue.clips.size());
  return failures;
}

std::vector<Clip> EnglishLines(const Catalogue& catalogue, const std::string& filter) {
  std::vector<Clip> lines = catalogue.clips;
  std::erase_if(lines, [&](const Clip& clip) {
    const auto* speech = std::get_if<Speech>(&clip.recipe);
    // The null test must come first, since the others look into speech. Words are counted as
    // Compare counts them: "Oh no, a wolf!" has four and is left out.
    return speech == nullptr || speech->language != "English" || speech->laugh ||
           BareWords(speech->text).size() < kFewestWordsHeard || clip.origin.find(filter) == std::string::npos;
  });
  return lines;
}

std::vector<std::string> ReportHearing(const std::vector<Clip>& lines, int jobs) {
  // Counts as a failure, so that a mistyped filter does not pass for a good result.
  if (lines.empty()) return {"there are no such lines"};
  std::mutex mutex;
  struct Score {
    Understanding understood;
    int lines = 0;
  };
  std::map<std::string, Score> speakers;
  std::vector<std::string> failures = ForEachClip(lines, jobs, [&](const Clip& clip) {
    const auto& speech = std::get<Speech>(clip.recipe);
    // Hear waits for an outside program, so it stays outside the lock and the threads can overlap.
    // The lock guards the tally and keeps a line's printout together.
    const std::string heard = Hear(clip.file);
    const auto [words, right] = Compare(speech.text, heard);
    const std::scoped_lock lock(mutex);
    Score& score = speakers[speech.voice.speaker];
    score.understood.words += words;
    score.understood.right += right;
    ++score.lines;
    // Multiplied out to stay in whole numbers: 3 right of 5 gives 300 against 350, so the line is
    // shown.
    if (right * 100 < words * kBadlyHeardPercent)
      fmt::print("{}\n  said:  {}\n  heard: {}\n", clip.origin, speech.text, heard);
  });
  for (const auto& [speaker, score] : speakers) {
    const auto [words, right] = score.understood;
    // The share is of words, not of lines: 18 of 20 and 3 of 5 make 21 of 25, or 84%, just too
    // few. The divisor is not zero, as an entry is made only for a compared line and EnglishLines
    // drops the short ones.
    const int percent = right * 100 / words;
    fmt::print("{:<10} {:3}% of {} words in {} lines\n", speaker, percent, words, score.lines);
    if (percent < kLeastPercentHeard) failures.push_back(speaker + " is hard to understand");
  }
  return failures;
}

}  // namespace
}  // namespace record

int main(int argc, char** argv) try {
  std::string content = RECORD_SOURCE_DIR "/content";
  std::string filter;
  int jobs = 3;
  CLI::App app(
      "Records the lines, effects and music that have changed, and removes the clips that are no longer wanted.");
  app.add_option("--content", content, "The content folder")->check(CLI::ExistingDirectory);
  // With no thread at all ForEachClip would do no work and report no failure, hence the lower
  // bound.
  app.add_option("-j,--jobs", jobs, "How many clips to work on at once")
      ->check(CLI::Range(1, 64))
      ->capture_default_str();
  const CLI::Option* hear =
      app.add_option(
             "--hear", filter,
             "Instead, report how well each speaker's English lines of five words or more (in one table, if named) "
             "are recognised")
          ->expected(0, 1);
  CLI11_PARSE(app, argc, argv);

  const record::Catalogue catalogue(std::filesystem::proximate(content));
  // *hear asks whether the option was given, not whether it has a value, so a bare --hear reports
  // on all speakers.
  const std::vector<std::string> failures = *hear ? record::ReportHearing(record::EnglishLines(catalogue, filter), jobs)
                                                  : record::RecordChanges(catalogue, jobs);
  // Flushed first, so that the failures come after the report when both streams go to the same
  // place.
  std::fflush(stdout);
  for (const std::string& failure : failures) fmt::print(stderr, "{}\n", failure);
  return failures.empty() ? 0 : 1;
} catch (const std::exception& error) {
  // What the work on a clip throws is caught in ForEachClip; this is for the rest, such as a stray
  // that cannot be removed.
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}

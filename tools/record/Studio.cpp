/*
 * Spreads work on clips over threads and brings a single clip's file up to date; what Refresh
 * throws becomes a message when ForEachClip runs it.
 */
#include "tools/record/Studio.h"

#include <atomic>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>

#include "tools/record/Recording.h"

namespace record {

std::vector<std::string> ForEachClip(const std::vector<Clip>& clips, int jobs,
                                     const std::function<void(const Clip&)>& work) {
  // Each index is drawn by one thread only, so the slots need no lock, and the messages keep the
  // order of the clips whichever thread finishes first.
  std::vector<std::string> failures(clips.size());
  std::atomic<size_t> next = 0;
  const auto takeTurns = [&] {
    for (size_t i = next++; i < clips.size(); i = next++) {
      try {
        work(clips[i]);
      } catch (const std::exception& error) {
        failures[i] = fmt::format("{}: {}", clips[i].origin, error.what());
      }
    }
  };
  std::vector<std::thread> workers(jobs);
  for (std::thread& worker : workers) worker = std::thread(takeTurns);
  for (std::thread& worker : workers) worker.join();
  std::erase(failures, "");
  return failures;
}

bool Refresh(const Clip& clip, const std::function<Audio(const Clip&)>& perform) {
  if (!RecordingFault(clip)) return false;
  const Audio audio = perform(clip);
  if (audio.Peak() < Audio::kAudible) throw std::runtime_error("the result is empty");
  // RecordingFault holds the file to the same limits, so audio outside them would be recorded
  // again on the next run.
  if (const auto complaint = clip.limits.Complaint(audio.Seconds())) throw std::runtime_error(*complaint);
  WriteRecording(clip, audio);
  return true;
}

}  // namespace record

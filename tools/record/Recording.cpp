/*
 * Writes clips as Opus files and judges whether a file on disk will still do. WriteRecording
 * stores the clip's fingerprint as a tag, and RecordingFault compares that tag with the
 * fingerprint the clip has now. All decoding goes through DecodeSome, part by part, until it gives
 * an empty one.
 */
#include "tools/record/Recording.h"

#include <cstring>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <ogg/ogg.h>
#include <opusfile.h>

#include "tools/record/Workbench.h"

namespace record {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFingerprintTag = "RECIPE";

using OpusFile = std::unique_ptr<OggOpusFile, decltype(&op_free)>;

OpusFile Open(const fs::path& file) { return {op_open_file(file.c_str(), nullptr), op_free}; }

/// The next packet, or nothing at the end.
Audio DecodeSome(const OpusFile& file) {
  constexpr int kLongestPacket = 5760;
  Audio audio{std::vector<float>(kLongestPacket)};
  // An error gives a negative count, which ends the reading just as the end of the file does.
  const int count = op_read_float(file.get(), audio.samples.data(), kLongestPacket, nullptr);
  audio.samples.resize(count > 0 ? count : 0);
  return audio;
}

bool IsSilent(const OpusFile& file) {
  for (Audio part = DecodeSome(file); !part.samples.empty(); part = DecodeSome(file)) {
    if (part.Peak() >= Audio::kAudible) return false;
  }
  return true;
}

/// A file cut short still opens, keeps its tags and plays what is left: only its last page tells. The encoder marks
/// that one as the end of the stream, and nothing follows it.
bool EndsWhole(const fs::path& file) {
  const std::string bytes = ReadFile(file);
  ogg_sync_state sync;
  ogg_sync_init(&sync);
  std::memcpy(ogg_sync_buffer(&sync, static_cast<long>(bytes.size())), bytes.data(), bytes.size());
  ogg_sync_wrote(&sync, static_cast<long>(bytes.size()));
  ogg_page page;
  bool ended = false;
  for (int found = ogg_sync_pageout(&sync, &page); found != 0; found = ogg_sync_pageout(&sync, &page)) {
    // Each page overwrites the verdict on the one before, so the last one counts. A cut between
    // two pages leaves it without the end mark; a cut within a page leaves bytes that were never
    // returned, which the comparison after the loop finds.
    ended = found > 0 && ogg_page_eos(&page) != 0;
  }
  const bool whole = ended && sync.returned == sync.fill;
  ogg_sync_clear(&sync);
  return whole;
}

}  // namespace

void WriteRecording(const Clip& clip, const Audio& audio) {
  const Workbench bench;
  bench.Save(audio, "clip.wav");
  const char* kilobits = std::holds_alternative<Speech>(clip.recipe) ? "24" : "40";
  // Without a fixed serial number opusenc draws a random one, and the same audio would give a
  // different file each time.
  bench.Run({"opusenc", "--serial", "1", "--padding", "0", "--bitrate", kilobits, "--comment",
             fmt::format("{}={}", kFingerprintTag, clip.Fingerprint()), "clip.wav", "clip.opus"});

  // A rename is atomic only within one file system, hence the copy first.
  const fs::path unfinished = fs::path(clip.file).replace_extension(".unfinished");
  fs::create_directories(clip.file.parent_path());
  // A run that was broken off may have left an unfinished file behind, so overwriting is allowed.
  fs::copy_file(bench / "clip.opus", unfinished, fs::copy_options::overwrite_existing);
  fs::rename(unfinished, clip.file);
}

Audio ReadRecording(const fs::path& file) {
  const OpusFile opus = Open(file);
  if (!opus) throw std::runtime_error("cannot read " + file.string());
  Audio audio;
  for (Audio part = DecodeSome(opus); !part.samples.empty(); part = DecodeSome(opus)) audio.Add(part, audio.Seconds());
  return audio;
}

std::optional<std::string> RecordingFault(const Clip& clip) {
  const OpusFile file = Open(clip.file);
  // A missing file and an unreadable one both fail to open, so only a look at the disk tells them
  // apart.
  if (!file) return fs::exists(clip.file) ? "is damaged" : "is absent";
  // IsSilent may stop partway through the file. That does not matter below, where the total length
  // and the tags do not depend on the reading position.
  if (IsSilent(file)) return "is silent";
  if (!EndsWhole(clip.file)) return "is cut short";
  if (auto complaint = clip.limits.Complaint(static_cast<double>(op_pcm_total(file.get(), -1)) / Audio::kRate)) {
    return complaint;
  }
  const char* fingerprint = opus_tags_query(op_tags(file.get(), -1), kFingerprintTag, 0);
  if (fingerprint == nullptr || fingerprint != clip.Fingerprint()) return "is stale";
  return std::nullopt;
}

}  // namespace record

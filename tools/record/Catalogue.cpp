/*
 * Turns a content folder into one flat list of clips, each with its target file, recipe and length
 * limits. The speakers are read first, because lines and effect layers look their voices up by
 * name. Line tables then give a clip per recorded language, effect recipes one per member, and
 * scores one per file. Any mistake throws out of the constructor, so a Catalogue that exists has
 * passed every check here, including the last one for clashing file names.
 */
#include "tools/record/Catalogue.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <set>
#include <span>
#include <stdexcept>

#include "tools/record/Entry.h"
#include "tools/record/Workbench.h"

namespace record {
namespace {

namespace fs = std::filesystem;

// English must stay first: the constructor takes the first entry alone as the one text field that
// a laugh may have.
constexpr std::array<std::string_view, 3> kLanguages{"English", "Russian", "Polish"};
constexpr double kShortestTune = 30;

using Speakers = std::map<std::string, Entry>;

// A folder that does not exist counts as empty. Directory iteration has no fixed order, so sorting
// is what keeps the order of the clips, and which mistake is reported first, the same from run to
// run.
std::vector<fs::path> FilesIn(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  if (!fs::exists(folder)) return files;
  for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
    if (file.extension() == extension) files.push_back(file);
  }
  std::ranges::sort(files);
  return files;
}

/// A field that holds one number for all languages, or a map with a number for some of them.
double NumberFor(const Entry& entry, const std::string& field, const std::string& language, double fallback) {
  // A plain number serves every language. In a map, a language left out gets the fallback, not a
  // neighbour's number: a length of {Polish: 1.2} leaves English and Russian at 1. Allow catches
  // misspelt languages, which would otherwise be passed over silently.
  if (!entry.Has(field) || !entry[field].IsMap()) return entry.Get(field, fallback);
  entry[field].Allow({}, kLanguages);
  return entry[field].Get(language, fallback);
}

Limits ReadLimits(const Entry& entry, const std::string& language) {
  const Limits none;
  return {.min = NumberFor(entry, "min_seconds", language, none.min),
          .max = NumberFor(entry, "max_seconds", language, none.max)};
}

// Keeps the raw entries, since their numbers depend on the language and are taken out in
// ReadVoice. Members refuses a name written twice, so emplace never drops a speaker.
Speakers ReadSpeakers(const fs::path& file) {
  Speakers speakers;
  for (const Entry& speaker : Entry::Load(file).Members()) {
    speaker.Allow({"source", "formant", "pitch", "range", "length", "presence"});
    // Each language's source has a pitch of its own, so a speaker who kept them would change between languages.
    if (!speaker.Has("pitch")) speaker.Fail("'pitch' is missing");
    speakers.emplace(speaker.Name(), speaker);
  }
  return speakers;
}

// Source and presence are filled in for English alone; in other languages the source is empty and
// the presence 0, so changing either field leaves the fingerprints of those recordings as they
// were.
Voice ReadVoice(const Entry& name, const Speakers& speakers, const std::string& language) {
  const auto found = speakers.find(name.As<std::string>());
  if (found == speakers.end()) name.Fail(fmt::format("unknown speaker '{}'", name.As<std::string>()));
  const Entry& speaker = found->second;
  return {.speaker = speaker.Name(),
          .source = language == "English" ? speaker["source"].As<std::string>() : "",
          .formant = NumberFor(speaker, "formant", language, 1),
          .pitch = NumberFor(speaker, "pitch", language, 0),
          .range = NumberFor(speaker, "range", language, 1),
          .length = NumberFor(speaker, "length", language, 1),
          .presence = language == "English" ? speaker.Get("presence", 0.0) : 0.0};
}

/// The clip's file name, which must not lead out of its folder.
std::string FileName(const Entry& entry, const std::string& name) {
  if (name.empty() || name.find('/') != std::string::npos) entry.Fail(fmt::format("'{}' cannot name a file", name));
  return name + ".opus";
}

// The language is a folder in the usual place but a suffix elsewhere. For the key "hello" in
// Russian that gives Sounds/MultiLanguage/Russian/hello.opus, or, with a folder "Extra",
// Extra/hello_Russian.opus beside Sounds.
fs::path LineFile(const Entry& line, const std::string& key, const std::string& language, const fs::path& sounds) {
  if (!line.Has("folder")) return sounds / "MultiLanguage" / language / FileName(line, key);
  return sounds.parent_path() / line["folder"].As<std::string>() / FileName(line, key + "_" + language);
}

std::string KeyIn(const Entry& line, std::string_view language) {
  return language == "Polish" ? line.Get("polish_key", line.Name()) : line.Name();
}

Clip ReadLine(const Entry& line, const std::string& language, const Speakers& speakers, const fs::path& sounds) {
  const std::string key = KeyIn(line, language);
  // Laughter needs no translation, and the Russian voice only breathes its "ха": a laugh is the English one everywhere.
  const bool laugh = line.Get("laugh", false);
  // For a laugh the text and voice come from English, while the file, the limits and the silence
  // after it still follow the language asked for. The same laugh is thus listed once per language
  // under different files.
  const std::string spoken = laugh ? "English" : language;
  return {.file = LineFile(line, key, language, sounds),
          .origin = fmt::format("{} ({})", line.Named(key).Origin(), language),
          .recipe = Speech{.language = spoken,
                           .text = line[spoken].As<std::string>(),
                           .voice = ReadVoice(line["speaker"], speakers, spoken),
                           .laugh = laugh,
                           .silenceAfter = NumberFor(line, "silence_after", language, 0)},
          .limits = ReadLimits(line, language)};
}

// The field may be one number or a list; a single one is wrapped in a vector so that the same loop
// checks both. Without it the layer starts once, at 0.
std::vector<double> ReadStarts(const Entry& layer) {
  if (!layer.Has("at")) return {0};
  std::vector<double> starts;
  for (const Entry& start : layer["at"].IsList() ? layer["at"].Items() : std::vector{layer["at"]}) {
    starts.push_back(start.As<double>());
    if (starts.back() < 0) start.Fail("a layer cannot start before its effect");
  }
  return starts;
}

// The first of speaker, notes and drums that is present decides the kind of layer, and Allow then
// refuses fields that belong to another kind, so a layer with both notes and drums fails. With
// none of them the sox chain is the sound itself and becomes mandatory.
Layer ReadLayer(const Entry& entry, const Speakers& speakers) {
  Layer layer{.source = {},
              .sox = entry.Get<std::string>("sox", ""),
              .starts = ReadStarts(entry),
              .gain = entry.Get("gain", 0.0)};
  if (entry.Has("speaker")) {
    // Here the laugh field holds the words to laugh, unlike in the line tables, where it is a flag
    // beside the English text.
    const bool laugh = entry.Has("laugh");
    entry.Allow({"speaker", laugh ? "laugh" : "say", "sox", "at", "gain"});
    layer.source = Speech{.language = "English",
                          .text = entry[laugh ? "laugh" : "say"].As<std::string>(),
                          .voice = ReadVoice(entry["speaker"], speakers, "English"),
                          .laugh = laugh};
  } else if (entry.Has("notes")) {
    entry.Allow({"notes", "program", "sox", "at", "gain"});
    layer.source = Notes{entry["notes"].As<std::string>(), entry["program"].As<int>()};
  } else if (entry.Has("drums")) {
    entry.Allow({"drums", "sox", "at", "gain"});
    // No program stands for the drum kit.
    layer.source = Notes{entry["drums"].As<std::string>(), std::nullopt};
  } else {
    entry.Allow({"sox", "at", "gain"});
    layer.sox = entry["sox"].As<std::string>();
  }
  return layer;
}

Clip ReadEffect(const Entry& entry, const Speakers& speakers, const fs::path& sounds) {
  entry.Allow({"layers", "loop", "level", "min_seconds", "max_seconds"});
  Effect effect{.layers = {}, .loop = entry.Get("loop", 0.0), .level = entry.Get("level", 0.0)};
  for (const Entry& layer : entry["layers"].Items()) effect.layers.push_back(ReadLayer(layer, speakers));
  // Effects have no language, so limits given as a map are read for English.
  return {.file = sounds / "NonLanguage" / FileName(entry, entry.Name()),
          .origin = entry.Origin(),
          .recipe = effect,
          .limits = ReadLimits(entry, "English")};
}

Clip ReadTune(const fs::path& file, const fs::path& sounds) {
  // A score has no entry to carry limits: the minimum is fixed and the maximum stays at the
  // default of Limits.
  return {.file = sounds / "NonLanguage" / file.filename().replace_extension(".opus"),
          .origin = file,
          .recipe = Tune{ReadFile(file)},
          .limits = {.min = kShortestTune}};
}

/// The languages that a line is recorded in: all of them, unless it names those that its key is not another line's in.
std::vector<std::string_view> LanguagesOf(const Entry& line) {
  if (!line.Has("languages")) return {kLanguages.begin(), kLanguages.end()};
  std::vector<std::string_view> chosen;
  for (const Entry& item : line["languages"].Items()) {
    const auto found = std::ranges::find(kLanguages, item.As<std::string>());
    if (found == kLanguages.end()) item.Fail(fmt::format("unknown language '{}'", item.As<std::string>()));
    // The view stored points into kLanguages and not into the string just parsed, which is gone by
    // the next statement.
    chosen.push_back(*found);
  }
  return chosen;
}

/// The game looks clips up without regard to case, so names that differ only in case clash too.
void RefuseDuplicates(const std::vector<Clip>& clips) {
  // The whole path is compared in lower case, so equal names in different folders do not clash,
  // while an effect and a score of the same name do, as both go to NonLanguage.
  std::map<std::string, std::string> origins;
  for (const Clip& clip : clips) {
    std::string name = clip.file;
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    if (const auto [first, fresh] = origins.emplace(name, clip.origin); !fresh) {
      throw std::runtime_error(fmt::format("{}: duplicate key, first used at {}", clip.origin, first->second));
    }
  }
}

}  // namespace

Catalogue::Catalogue(const fs::path& content) : sounds(content / "resources/Sounds") {
  const Speakers speakers = ReadSpeakers(content / "score/voices.yaml");
  // Where a line is recorded in some languages only, another line must give its key in the rest.
  std::vector<std::pair<fs::path, std::string>> borrowed;
  for (const fs::path& table : FilesIn(content / "lines", ".yaml")) {
    for (const Entry& item : Entry::Load(table).Items()) {
      // List items have no name of their own; taking the key as the name makes later messages say
      // which line is meant.
      const Entry line = item.Named(item["key"].As<std::string>());
      const std::vector<std::string_view> languages = LanguagesOf(line);
      const std::span<const std::string_view> written = languages;
      // Text is accepted just for the languages that the line is recorded in: one limited to
      // Russian and Polish is refused if it also has an English text. A laugh may have the English
      // text alone.
      line.Allow({"key", "polish_key", "folder", "speaker", "laugh", "min_seconds", "max_seconds", "silence_after",
                  "languages", "chorus"},
                 line.Get("laugh", false) ? std::span(kLanguages).first(1) : written);
      for (const std::string_view language : kLanguages) {
        if (std::ranges::find(languages, language) != languages.end()) {
          clips.push_back(ReadLine(line, std::string(language), speakers, sounds));
        } else {
          const std::string key = KeyIn(line, language);
          // The complaint is composed now, while the line is at hand, but judged later, since the
          // line that gives the key may stand in a table not read yet.
          borrowed.emplace_back(LineFile(line, key, std::string(language), sounds),
                                fmt::format("{}: no line gives it in {}", line.Named(key).Origin(), language));
        }
      }
    }
  }
  // This runs before effects and tunes are added, so nothing but a recorded line can satisfy it.
  for (const auto& [file, complaint] : borrowed) {
    if (std::ranges::find(clips, file, &Clip::file) == clips.end()) throw std::runtime_error(complaint);
  }
  for (const fs::path& recipes : FilesIn(content / "score/effects", ".yaml")) {
    for (const Entry& effect : Entry::Load(recipes).Members()) clips.push_back(ReadEffect(effect, speakers, sounds));
  }
  for (const fs::path& score : FilesIn(content / "score/music", ".abc")) clips.push_back(ReadTune(score, sounds));
  RefuseDuplicates(clips);
}

// Searches below the sounds folder and compares exact paths, so a file whose name differs from its
// clip's in case alone is listed as a stray.
std::vector<fs::path> Catalogue::Strays() const {
  std::set<fs::path> wanted;
  for (const Clip& clip : clips) wanted.insert(clip.file);
  std::vector<fs::path> strays = FilesIn(sounds, ".opus");
  std::erase_if(strays, [&](const fs::path& file) { return wanted.contains(file); });
  return strays;
}

}  // namespace record

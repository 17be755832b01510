/*
 * Turns the command line into `Options`, or into an outcome when there is nothing to run. Each
 * option's text is read as the parser meets it; checks that need several options at once wait
 * until parsing is over. Both kinds of failure are thrown as the parser's own errors and end in
 * the one handler of `ParseOptions`, which prints them.
 */
#include "tools/playtest/Options.h"

#include <filesystem>
#include <limits>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/CommandLine.h"
#include "engine/core/Names.h"
#include "framework/core/Language.h"
#include "platform/common/Folders.h"

namespace playtest {
namespace {

/// Longer than anyone waits, and short enough for the frames to be counted.
constexpr double kMostSeconds = 1e7;

double ParseSeconds(const std::string& text) {
  const std::optional<double> seconds = ParseNumber<double>(text);
  // Written as what is allowed, so that a NaN fails too.
  if (seconds && *seconds >= 0 && *seconds <= kMostSeconds) return *seconds;
  throw CLI::ValidationError(fmt::format("{} is not a number of seconds from 0 to {}", text, kMostSeconds));
}

/// A whole number from `least` up, or a message that names the range.
template <class Whole>
Whole ParseWhole(const std::string& text, Whole least) {
  const std::optional<Whole> number = ParseNumber<Whole>(text);
  if (number && *number >= least) return *number;
  throw CLI::ValidationError(
      fmt::format("{} is not a whole number from {} to {}", text, least, std::numeric_limits<Whole>::max()));
}

std::string ParseLanguage(const std::string& text) {
  const std::optional<Language> language = ParseEnum<Language>(text);
  // `None` is a value of the enum but no language to choose. The result has the enum's own
  // spelling, whatever was typed.
  if (language && language != Language::None) return EnumName(*language);
  std::vector<std::string> names;
  for (const Language known : EnumValues<Language>()) {
    if (known != Language::None) names.push_back(EnumName(known));
  }
  throw CLI::ValidationError(fmt::format("there is no language {} (known: {})", text, fmt::join(names, ", ")));
}

/// The scenes of the game's content and of `--content`, by name.
std::vector<std::string> SceneNames(const std::string& contentFolder) {
  std::vector<std::string> folders = FindContentFolders();
  if (!contentFolder.empty()) folders.push_back(contentFolder);
  std::vector<std::string> names;
  for (const std::string& folder : folders) {
    std::error_code absent;
    // With the error code, a content folder that has no scenes yields an empty range and no
    // exception.
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder + "/scenes", absent)) {
      if (file.path().extension() == ".yaml") names.push_back(file.path().stem());
    }
  }
  // A scene overridden by `--content` is found twice. `unique` only drops equal neighbours, so the
  // sort has to come first; it also orders the list shown in messages.
  std::ranges::sort(names);
  names.erase(std::ranges::unique(names).begin(), names.end());
  return names;
}

void CheckScene(const std::string& option, const std::string& name, const std::vector<std::string>& scenes) {
  // An empty name means that the option was not given.
  if (name.empty() || std::ranges::any_of(scenes, [&](const auto& scene) { return EqualIgnoringCase(scene, name); })) {
    return;
  }
  throw CLI::ValidationError(option, fmt::format("there is no scene {} (known: {})", name, fmt::join(scenes, ", ")));
}

// Cuts at the first separator, so "a=b=c" gives "a" and "b=c". The left part must not be empty,
// but the right part may be, and callers that mind must check it.
std::pair<std::string, std::string> SplitAt(char separator, const std::string& text) {
  const std::size_t at = text.find(separator);
  if (at == 0 || at == std::string::npos) throw CLI::ValidationError(text + " is not of the form in --help");
  return {text.substr(0, at), text.substr(at + 1)};
}

// The whole number is tried first, because "5" would pass as a float as well. An infinity or NaN
// stays text.
Store::Value ParseValue(const std::string& text) {
  if (const auto whole = ParseNumber<int>(text)) return *whole;
  if (const auto real = ParseNumber<float>(text); real && std::isfinite(*real)) return *real;
  return text;
}

/// Only what the game would store, by the store's own rules.
Setting ParseSetting(const std::string& text) {
  const auto [key, value] = SplitAt('=', text);
  Setting setting{key, ParseValue(value)};
  // `Unfit` answers with the reason, and an empty one means that the value may be stored.
  if (const std::string unfit = Store::Unfit(key, setting.value); !unfit.empty()) {
    throw CLI::ValidationError(fmt::format("{} cannot be stored under {}: {}", value, key, unfit));
  }
  return setting;
}

/// An option whose text is read by `take`, each time that it is given.
CLI::Option* Add(CLI::App& app, const std::string& name, const std::string& form, const std::string& help,
                 const std::function<void(std::string)>& take) {
  // The option is returned so that callers can go on to configure it, as with `take_all`.
  return app.add_option(name, help)->type_name(form)->each(take);
}

// The callbacks made here keep a reference to `options` and run during `parse`, so it must still
// be alive then.
void AddCourse(CLI::App& app, Options& options) {
  app.add_option("--scene", options.scene, "After the normal start-up, open this scene instead of the first")
      ->type_name("NAME");
  app.add_option("--until", options.until, "End when this scene next becomes active")->type_name("NAME");
  Add(app, "--until-stored", "KEY=INT", "End when this value is stored", [&](const std::string& text) {
    options.untilStored = ParseSetting(text);
    // `ParseValue` may also have made a float or text of it, which this option does not accept.
    if (!std::holds_alternative<int>(options.untilStored->value)) {
      throw CLI::ValidationError(fmt::format("{} does not end in a whole number from {} to {}", text,
                                             std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
  });
  Add(app, "--seconds", "N", "End after N simulated seconds (600)",
      [&](const std::string& text) { options.seconds = ParseSeconds(text); });
  // Without `take_all`, the parser would refuse the option when given a second time.
  Add(app, "--set", "KEY=VALUE", "Store a value first; repeatable", [&](const std::string& text) {
    options.settings.push_back(ParseSetting(text));
  })->take_all();
  Add(app, "--player", "none|child|monkey", "Who plays (none)", [&](const std::string& text) {
    const std::optional<PlayerKind> player = ParseEnum<PlayerKind>(text);
    // Thrown inside the callback, this reaches the user in the same way as the parser's own
    // complaints.
    if (!player) throw CLI::ValidationError("there is no player " + text + " (known: none, child, monkey)");
    options.player = *player;
  });
  app.add_option("--replay", options.replay, "Feed the pointer and key events of an earlier trace")
      ->check(CLI::ExistingFile);
}

void AddMachine(CLI::App& app, Options& options) {
  AddMachineOptions(app, options.size, options.dataFolder, options.device);
  Add(app, "--language", "NAME", "The device's language (English)",
      [&](const std::string& text) { options.language = ParseLanguage(text); });
  Add(app, "--seed", "N", "The random seed (1)",
      [&](const std::string& text) { options.seed = ParseWhole<std::uint64_t>(text, 0); });
  app.add_option("--content", options.contentFolder, "A folder whose files override the game's content")
      ->check(CLI::ExistingDirectory);
}

void AddOutputs(CLI::App& app, Options& options) {
  app.add_option("--trace", options.trace, "Write the trace")->type_name("FILE");
  Add(app, "--shot", "SECONDS:FILE.png", "Save one frame; repeatable", [&](const std::string& text) {
    // "2.5:out/a.png" becomes a shot of out/a.png at 2.5 seconds. Only the first colon splits, so
    // the file name may contain more.
    const auto [seconds, file] = SplitAt(':', text);
    if (file.empty()) throw CLI::ValidationError("no file is named");
    options.shots.push_back({ParseSeconds(seconds), file});
  })->take_all();
  app.add_option("--sheet", options.sheet, "Save twelve frames spread over the run")->type_name("FILE.png");
  app.add_option("--wav", options.wav, "Save the mixed sound")->type_name("FILE");
  // The {1} is the value that a bare `--draw` stands for.
  app.add_flag("--draw{1}", options.drawEvery,
               "Draw every frame, for timing; --draw=N draws every Nth, and each frame of a change of scene")
      ->check([](const std::string& text) {
        // Called only for its exception; the empty string returned afterwards tells the parser
        // that the text is valid.
        ParseWhole(text, 1);
        return std::string();
      });
}

}  // namespace

std::variant<Options, Outcome> ParseOptions(std::vector<std::string> arguments, std::ostream& out,
                                            std::ostream& errors) {
  Options options;
  CLI::App app("Plays Tumka and the Pirates with no display, as fast as it can.", "playtest");
  app.footer(
      "Exits 0 when the run ended as asked, 1 when anything was missing, threw or failed to load,\n"
      "2 on bad options, and 3 when an --until was not reached in time.");
  AddCourse(app, options);
  AddMachine(app, options);
  AddOutputs(app, options);
  try {
    std::ranges::reverse(arguments);  // The parser takes them from the back.
    app.parse(arguments);
    // Has to follow `parse`, since `--content` adds to the known scenes.
    const std::vector<std::string> scenes = SceneNames(options.contentFolder);
    CheckScene("--scene", options.scene, scenes);
    CheckScene("--until", options.until, scenes);
    std::error_code absent;
    // Compares the files themselves, so two spellings of one path are caught. If either does not
    // exist, as when an option is not given, the answer is false and the error is ignored.
    if (std::filesystem::equivalent(options.replay, options.trace, absent)) {
      throw CLI::ValidationError("--trace", "it would overwrite the trace to be replayed");
    }
    for (const Shot& shot : options.shots) {
      // Checked only now because `--seconds` may come after `--shot`. A shot due exactly at the
      // end is accepted.
      if (shot.seconds > options.seconds) {
        throw CLI::ValidationError("--shot", fmt::format("{} is due at {} s, after the end at {} s", shot.file,
                                                         shot.seconds, options.seconds));
      }
    }
  } catch (const CLI::ParseError& error) {
    // `--help` arrives here as well, as an exception whose exit code is 0, which makes it `Done`.
    // `ValidationError` is a `ParseError`, so the checks above end here too.
    return app.exit(error, out, errors) == 0 ? Outcome::Done : Outcome::BadOptions;
  }
  return options;
}

}  // namespace playtest

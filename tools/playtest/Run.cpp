#include "tools/playtest/Run.h"

#include <array>
#include <cstring>
#include <filesystem>

#include <fmt/format.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "app/Launch.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "platform/common/Folders.h"
#include "tools/playtest/Child.h"
#include "tools/playtest/Monkey.h"
#include "tools/playtest/Replay.h"

namespace playtest {
namespace {

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// With the baking tool that lies beside this one, so that its libraries, which the game never loads, are not counted
/// in the game's memory. The tool tells what it could not bake.
void Bake(const std::string& folder, const std::string& into) {
  std::string tool = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bake", from = folder, to = into;
  const std::array<char*, 4> arguments{tool.data(), from.data(), to.data(), nullptr};
  pid_t child = 0;
  if (const int error = posix_spawn(&child, tool.c_str(), nullptr, nullptr, arguments.data(), environ)) {
    throw std::runtime_error(fmt::format("{} could not be started: {}", tool, std::strerror(error)));
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error("The pictures of " + folder + " could not all be baked");
  }
}

}  // namespace

Run::Run(const Options& options, std::ostream& errors)
    : options_(options),
      trace_(options.trace),
      photographer_(options),
      recorder_(options.wav.empty() ? nullptr : std::make_unique<WavRecorder>(options.wav)),
      engine_({files_, clock_, graphics_, typesetter_, recorder_ ? recorder_->device() : silence_, host_, network_,
               unpacker_, plugins_},
              PrepareEngine()),
      observer_(options, trace_, errors),
      controls_(trace_),
      player_(MakePlayer()) {}

EngineOptions Run::PrepareEngine() const {
  std::vector<std::string> folders = FindContentFolders();
  if (!options_.contentFolder.empty()) {
    Bake(options_.contentFolder, scratch_ / "baked");
    folders.insert(folders.begin(), {options_.contentFolder, scratch_ / "baked"});
  }
  return {.contentFolders = folders,
          .dataFolder = options_.dataFolder.empty() ? scratch_ / "data" : options_.dataFolder,
          .screenSize = options_.size,
          .seed = options_.seed,
          .firstScene = options_.scene,
          .deviceProfile = options_.device,
          .language = options_.language};
}

std::unique_ptr<Player> Run::MakePlayer() {
  std::unique_ptr<Player> player = std::make_unique<Nobody>();
  if (options_.player == PlayerKind::Child) player = std::make_unique<Child>(controls_, options_.seed);
  if (options_.player == PlayerKind::Monkey) player = std::make_unique<Monkey>(controls_, options_.seed);
  if (options_.replay.empty()) return player;
  auto replay = std::make_unique<Replay>(options_.replay, controls_, std::move(player));
  observer_.CountGoalsFrom(replay->lastFrame());
  return replay;
}

Outcome Run::Play() {
  const bool started = Start();
  while (started && !observer_.goalReached() && !engine_.quitRequested() && Time::Frame() < FrameAt(options_.seconds)) {
    Step();
  }
  if (started) photographer_.Finish();
  Finish();
  if (!started || observer_.faulty()) return Outcome::Faulty;
  if (!options_.hasGoal() || observer_.goalReached()) return Outcome::Done;
  observer_.Tell("The goal was not reached; the run ended in " + World::ActiveScene().name());
  return Outcome::NotReached;
}

bool Run::Start() {
  for (const Setting& setting : options_.settings) Store::Set(setting.key, setting.value);
  observer_.WatchStore();
  // Starting OpenGL is no part of a scene's loading.
  if (options_.drawEvery > 0) graphics_.BeginFrame(options_.size, Color::Black(), true, {});
  const Stopwatch stopwatch;
  if (!StartGame(engine_)) return false;
  timings_.AddStep(stopwatch.Milliseconds(), true);
  Draw(true);
  return true;
}

void Run::Step() {
  try {
    player_->Act();
  } catch (const std::exception& failure) {
    // Not the game's fault, and no part of the trace: what a player was reaching for may simply be gone.
    observer_.Tell(fmt::format("The player slipped: {}", failure.what()));
  }
  const int scenesBefore = observer_.scenesBegun();
  const Stopwatch stopwatch;
  engine_.Step();
  const bool sceneBegan = observer_.scenesBegun() > scenesBefore;
  // Until the start-up scene hands over, the game is starting up.
  timings_.AddStep(stopwatch.Milliseconds(), sceneBegan, scenesBefore < 2);
  if (recorder_) recorder_->RecordStep();
  Draw(sceneBegan);
}

// When drawing is on, each frame of a change of scene is drawn, as in a window. The files read and the pictures decoded
// ahead on other threads then get the time that the fade gives them there, and the new scene's first frame is drawn.
void Run::Draw(bool sceneBegan) {
  const bool photo = photographer_.WantsThisFrame();
  const bool changing = sceneBegan || SceneLoaderBase::IsLoadingLevel();
  const bool due = options_.drawEvery > 0 && (changing || Time::Frame() % options_.drawEvery == 0);
  if (!photo && !due) return;
  const Stopwatch stopwatch;
  engine_.Draw();
  GlGraphics::Finish();
  timings_.AddDraw(stopwatch.Milliseconds(), observer_.scenesBegun() < 2);
  if (photo) photographer_.Take(graphics_.ReadFrame());
}

void Run::Finish() {
  for (const Shot& shot : photographer_.shotsLeft()) observer_.Tell("The run ended before " + shot.file + " was due");
  if (recorder_) recorder_->Finish();
  engine_.Quit();
  trace_.Write("end", {{"wall_seconds", wallClock_.Milliseconds() / 1000},
                       {"step_ms_p99", timings_.StepP99()},
                       {"draw_ms_p99", timings_.DrawP99()},
                       {"slowest_load_ms", timings_.slowestLoad()},
                       {"peak_rss_mb", PeakMegabytes()},
                       {"objects", World::CountObjects()},
                       {"tweens", Tweens::All().count()}});
}

}  // namespace playtest

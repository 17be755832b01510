/*
 * Runs outside programs in a temporary folder and passes data to and from them in files there.
 * Load and Save exchange raw samples with sox through samples.f32, and Run collects what a program
 * prints in a file as well. These names are fixed, so one Workbench must not serve two threads at
 * once; separate ones have separate folders.
 */
#include "tools/record/Workbench.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace record {

std::string ReadFile(const std::filesystem::path& file) {
  const std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream bytes;
  // An empty file sets the failbit of bytes, which nobody asks about, and gives an empty string.
  // Run relies on this after a program that prints nothing.
  bytes << stream.rdbuf();
  return bytes.str();
}

// Quotes have no meaning here, so a command put together this way cannot hold a file name with a
// space in it.
std::vector<std::string> SplitWords(const std::string& text) {
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), {}};
}

Workbench::Workbench() {
  std::string folder = std::filesystem::temp_directory_path() / "record-XXXXXX";
  if (mkdtemp(folder.data()) == nullptr) throw std::system_error(errno, std::generic_category(), folder);
  folder_ = folder;
}

Workbench::~Workbench() {
  // An exception from a destructor would end the program, so a folder that cannot be removed is
  // left behind.
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

void Workbench::Write(std::string_view name, std::string_view bytes) const {
  const std::filesystem::path file = folder_ / name;
  std::filesystem::create_directories(file.parent_path());
  // Without the flush, a full disk might show only when the stream closes, after the test.
  if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush))
    throw std::runtime_error("cannot write " + file.string());
}

std::string Workbench::Run(std::vector<std::string> command) const {
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t setup;
  posix_spawn_file_actions_init(&setup);
  // The child takes these steps in order: it enters the folder first, so that the output file
  // lands there, and errors join the output once that has been redirected.
  posix_spawn_file_actions_addchdir_np(&setup, folder_.c_str());
  posix_spawn_file_actions_addopen(&setup, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&setup, STDOUT_FILENO, "printed", O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&setup, STDOUT_FILENO, STDERR_FILENO);
  pid_t process = 0;
  const int error = posix_spawnp(&process, arguments[0], &setup, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&setup);
  if (error != 0) throw std::system_error(error, std::generic_category(), "cannot start " + command[0]);

  int status = 0;
  const bool succeeded = waitpid(process, &status, 0) == process && status == 0;
  std::string printed = ReadFile(folder_ / "printed");
  if (!succeeded) throw std::runtime_error(fmt::format("{} failed: {}", command[0], printed));
  return printed;
}

Audio Workbench::Load(const std::string& name, const std::string& chain) const {
  // -R makes sox's noise and dither the same on every run.
  Run(SplitWords(fmt::format("sox -R {} -r {} -c 1 samples.f32 {}", name, Audio::kRate, chain)));
  const std::string bytes = ReadFile(folder_ / "samples.f32");
  // Raw samples have no header, so the size alone gives their number: 48000 bytes are 12000
  // samples.
  Audio audio{std::vector<float>(bytes.size() / sizeof(float))};
  std::copy_n(bytes.data(), audio.samples.size() * sizeof(float), reinterpret_cast<char*>(audio.samples.data()));
  if (audio.Peak() < Audio::kAudible / 10) throw std::runtime_error("the result is empty");
  return audio;
}

void Workbench::Save(const Audio& audio, const std::string& name, int rate) const {
  Write("samples.f32", {reinterpret_cast<const char*>(audio.samples.data()), audio.samples.size() * sizeof(float)});
  // The raw file cannot tell its own rate, so that is given before its name; the second -r is the
  // rate sox converts to.
  Run(SplitWords(fmt::format("sox -R -D -r {} -c 1 samples.f32 -r {} -b 16 {}", Audio::kRate, rate, name)));
}

}  // namespace record

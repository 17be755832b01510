/*
 * Runs a real engine on fake devices, one frame at a time, under the control of a test. Each
 * restart builds a new engine from the current options on the same folders, so a test can play
 * several runs in a row. The input helpers feed an event and then step, and remember where each
 * finger is so that a drag or release can go on from there. Log lines gather in `log`, and errors
 * still there at the end fail the test.
 */
#include "tests/support/EngineTest.h"

#include "engine/core/Time.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"

namespace {

// Tests count from the bottom of the screen, pointer events from the top. On a screen 800 high, y
// = 100 is fed as 700.
void Feed(PointerPhase phase, Vec2 point, int finger) {
  Input::Feed({phase, {point.x, static_cast<float>(Screen::Size().y) - point.y}, finger});
}

}  // namespace

EngineTest::EngineTest() {
  const std::string source = TUMKA_SOURCE_DIR, build = TUMKA_BUILD_DIR;
  // The test's own folder comes first, so that what it writes can override the files of the
  // others.
  options.contentFolders = {content.path(), source + "/tests/content", build + "/baked/tests", source + "/content",
                            build + "/baked/content"};
  options.dataFolder = data.path();
  Restart();
}

EngineTest::~EngineTest() {
  // The engine ends before the log is read, so errors during its shutdown count too.
  engine.reset();
  for (const LogLine& line : log) {
    if (line.level >= LogLevel::Error) ADD_FAILURE() << "unexpected " << EnumName(line.level) << ": " << line.text;
  }
}

void EngineTest::RestartDrawingOn(GraphicsDevice& device) {
  engine.emplace(Platform{*disk, clock, device, typesetter, sound, host, network, unpacker, *plugins}, options);
  Log::Written().Add([this](LogLevel level, const std::string& text) { log.push_back({level, text}); });
}

void EngineTest::RestartOn(const std::string& device) {
  options.deviceProfile = TUMKA_SOURCE_DIR "/content/devices/" + device + ".yaml";
  Restart();
}

void EngineTest::WriteContent(const std::string& path, const std::string& text) const { content.Write(path, text); }

bool EngineTest::LoadScene(const std::string& name) {
  const std::shared_ptr<SceneLoad> load = World::Load(name);
  return load && StepUntil([&] { return load->done; }) && !load->failed;
}

bool EngineTest::Stage(const std::string& yaml) {
  // The number gives each stage a new name, so a later one does not overwrite a scene already
  // written.
  const std::string name = fmt::format("Stage{}", ++stagedScenes_);
  WriteContent("scenes/" + name + ".yaml", yaml);
  return LoadScene(name);
}

void EngineTest::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) engine->Step();
}

void EngineTest::StepSeconds(double seconds) { Step(static_cast<int>(std::lround(seconds / Time::kStep))); }

bool EngineTest::StepUntil(const std::function<bool()>& condition, double seconds) {
  // Looks before each step: a condition that already holds costs no frame, and the last step is
  // judged by the return below.
  for (auto frames = std::lround(seconds / Time::kStep); frames > 0 && !condition(); --frames) Step();
  return condition();
}

void EngineTest::Press(Vec2 point, int finger) {
  Feed(PointerPhase::Down, fingers_[finger] = point, finger);
  Step();
}

void EngineTest::DragTo(Vec2 point, int frames, int finger) {
  // Remembers the end of the drag at once. A finger that was never pressed starts from the origin.
  const Vec2 start = std::exchange(fingers_[finger], point);
  for (int frame = 1; frame <= frames; ++frame) {
    // With 10 frames the finger moves a tenth of the way each, and the last frame lands on `point`
    // itself.
    Feed(PointerPhase::Move, glm::mix(start, point, static_cast<float>(frame) / static_cast<float>(frames)), finger);
    Step();
  }
}

void EngineTest::Release(int finger) {
  Feed(PointerPhase::Up, fingers_[finger], finger);
  Step();
}

void EngineTest::Tap(Vec2 point) {
  Press(point);
  Release();
}

void EngineTest::PressKey(const std::string& name) {
  Input::Feed(KeyEvent{name, true});
  // Down and up arrive within the same frame.
  Input::Feed(KeyEvent{name, false});
  Step(2);
}

Handle<Object> EngineTest::Find(std::string_view path) {
  const Handle<Object> found = World::Find(path, Inactive::Include);
  // Throws instead of returning null, so callers can use the result without a check.
  if (!found) throw std::out_of_range(fmt::format("no object '{}'", path));
  return found;
}

int EngineTest::Logged(std::string_view text) {
  // Counts and removes in one go; removed lines no longer fail the test at its end.
  return static_cast<int>(
      std::erase_if(log, [&](const LogLine& line) { return line.text.find(text) != line.text.npos; }));
}

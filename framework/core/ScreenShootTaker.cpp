/*
 * Saves the screen as PNG files in answer to two keys. One takes a single picture at the present
 * size; the other starts a coroutine that resizes the screen to each listed resolution in turn,
 * captures it and then restores the original size. Only one such series runs at a time, and the
 * shutter callback encloses it.
 */
#include "framework/core/ScreenShootTaker.h"

#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/device/FileSystem.h"
#include "engine/graphics/Png.h"
#include "engine/graphics/Screen.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/core/KeyListener.h"

namespace {

std::string AnnounceName() {
  const std::int64_t now = Time::WallMilliseconds();
  // The zone offset is added before dividing, so the name carries local time of day: 3661 seconds
  // past midnight gives 01-01-01.
  const std::int64_t seconds = (now + Device::ZoneOffsetMilliseconds(now)) / 1000;
  std::string name = fmt::format("Sccreenshot_{:02}-{:02}-{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
  Log::Info("Screen shot taken: {}", name);
  return name;
}

void Capture(const std::string& name, int supersampling) {
  // A capture or write that fails is caught here, so CaptureAll still goes on to restore the
  // screen.
  Utils::Try("ScreenShootTaker", [&] {
    Device::Files().Write(Device::DataFolder() + "/" + name + ".png", EncodePng(Screen::Capture(supersampling)));
  });
}

}  // namespace

std::string ScreenResolution::ToString(bool isHorizontal) const {
  // Names the size of the saved picture, not of the screen: 1920x1080 at scale 2 gives
  // (3840x2160).
  const Pixels size = Size(isHorizontal) * scale;
  return fmt::format("({}x{})", size.x, size.y);
}

bool ScreenResolution::SetScreen(float screenAspect, bool isHorizontal, bool lock_aspects) const {
  const Pixels size = Size(isHorizontal);
  const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
  // A size of 1920x1080 has an aspect of 1.78; on a 4:3 screen, 1.33, the difference of about 0.44
  // is over the limit and the size is refused.
  if (lock_aspects && std::abs(aspect - screenAspect) > 0.1F) {
    Log::Warning("The current aspect ratio[{}] is too different from the required ({}x{})[{}]", screenAspect, size.x,
                 size.y, aspect);
    return false;
  }
  // The scale plays no part here; it is applied as supersampling during the capture.
  Screen::Resize(size);
  return true;
}

std::shared_ptr<ScreenShootTaker> ScreenShootTaker::Create(std::string resizedCapture, std::string notResizedCapture,
                                                           bool lockingAspects) {
  auto tool = std::make_shared<ScreenShootTaker>();
  if (!notResizedCapture.empty()) {
    KeyListener::AddKey(resizedCapture, {tool.get(), &ScreenShootTaker::TakeScreenShot});
    KeyListener::AddKey(notResizedCapture, {tool.get(), &ScreenShootTaker::TakeDefaultScreenShot});
  }
  tool->resizedCaptureHotkey_ = std::move(resizedCapture);
  tool->defaultCaptureHotkey_ = std::move(notResizedCapture);
  tool->lockingAspects_ = lockingAspects;
  return tool;
}

void ScreenShootTaker::TakeScreenShot(const std::string& key) {
  // The key is compared first, so another key does not use up the permission, which CaptureAll
  // gives back at the end.
  if (key == resizedCaptureHotkey_ && std::exchange(canGetShot_, false)) CoroutineHandler::Start(CaptureAll(this));
}

void ScreenShootTaker::TakeDefaultScreenShot(const std::string& key) {
  if (key != defaultCaptureHotkey_) return;
  Capture(AnnounceName() + ScreenResolution{Screen::Size().x, Screen::Size().y, 1}.ToString(true), 1);
}

Routine ScreenShootTaker::CaptureAll(Handle<ScreenShootTaker> self) {
  const std::string name = AnnounceName();
  // The tool may be destroyed while the coroutine waits, so what is needed later is copied before
  // the first wait.
  const Callback<bool> shutter = self->OnScreenShutter;
  const std::vector<ScreenResolution> sizes = self->resolutions;
  const bool locking = self->lockingAspects_;
  const Pixels original = Screen::Size();
  const float aspect = Screen::Aspect();
  shutter(true);
  co_await EndOfFrame();
  for (const ScreenResolution& size : sizes) {
    // A refused size is skipped with the screen unchanged. The orientation comes from the original
    // aspect, not from the size set last.
    if (!size.SetScreen(aspect, aspect > 1, locking)) continue;
    // The resized screen has to be drawn once before it can be captured.
    co_await EndOfFrame();
    Capture(name + size.ToString(aspect > 1), size.scale);
    co_await EndOfFrame();
  }
  // The screen and the shutter are restored even if the tool is gone; only the permission needs it
  // alive.
  Screen::Resize(original);
  shutter(false);
  if (self) self->canGetShot_ = true;
}

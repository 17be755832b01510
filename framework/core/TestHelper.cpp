/*
 * Collects errors and ad shows through events, turns them into text once a second in
 * `OnLateUpdate`, and draws that text in `OnOverlay`. The slider, the error button and the font
 * size all derive from `mainBtnRect_`, so they follow the main button when it is dragged. While
 * the error log is open it replaces the rest of the overlay and the game's UI events are off,
 * which is why it is opened and closed through `OpenErrorsLog` alone.
 */
#include "framework/core/TestHelper.h"

#include <imgui.h>

#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/UiEvents.h"
#include "framework/ads/AdsManager.h"
#include "framework/audio/AudioControllerBase.h"

REGISTER_COMPONENT(TestHelper);

namespace {

constexpr int kBare = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground;

Rect RectAt(Vec2 corner, Vec2 size) { return {corner, corner + size}; }
ImVec2 ToGui(Vec2 point) { return {point.x, point.y}; }

std::string FrameRateText(int fps) {
  const std::string text = fmt::format(" FPS: {}", fps);
  // 50 and more stays plain, 15 to 49 turns orange, and 14 or less red.
  return fps < 50 ? fmt::format("<color={}>{}</color>", fps < 15 ? "red" : "orange", text) : text;
}

}  // namespace

void TestHelper::OnEnable() {
  const Vec2 screen(Screen::Size());
  // The longer side sets the width and the shorter one the height, so the button is equally large
  // in portrait and landscape: about 125 by 65 pixels on 1920 x 1080.
  mainBtnRect_ =
      RectAt(screen * Vec2(0.01F, 0.5F), {0.065F * std::max(screen.x, screen.y), 0.06F * std::min(screen.x, screen.y)});
  // No scene change is reported for the scene already running, so its time is counted from here.
  NoteScene({});
  Log::Written().Add({this, &TestHelper::HandleLog});
  World::ActiveSceneChanged().Add({this, &TestHelper::NoteScene});
  AdsManager::OnInterstitialShown().Add({this, &TestHelper::CountShow});
  AdsManager::OnRewardedShown().Add({this, &TestHelper::CountShow});
}

void TestHelper::OnDisable() {
  // Closing the log turns the UI events on again. Without this the game's UI would stay dead once
  // the overlay is gone.
  if (openErrorsLog_) OpenErrorsLog(false);
  Log::Written().Remove({this, &TestHelper::HandleLog});
  World::ActiveSceneChanged().Remove({this, &TestHelper::NoteScene});
  AdsManager::OnInterstitialShown().Remove({this, &TestHelper::CountShow});
  AdsManager::OnRewardedShown().Remove({this, &TestHelper::CountShow});
}

void TestHelper::HandleLog(LogLevel level, const std::string& message) {
  // What counts as an error is every level but these two. The count and the list are not reset
  // when the overlay is switched off.
  if (level == LogLevel::Info || level == LogLevel::Warning) return;
  ++errorsCount_;
  errorsList_ += "-- " + message + "\n\n";
}

void TestHelper::OnLateUpdate() {
  Drag();
  if (Time::UnscaledNow() > nextUpdateTime_) Sample();
}

void TestHelper::Drag() {
  // The input counts y from the bottom and the button's rectangle from the top: on a screen 1080
  // high, 1000 becomes 80.
  const Vec2 pointer(Input::PointerPosition().x, static_cast<float>(Screen::Size().y) - Input::PointerPosition().y);
  if (Input::PointerWentDown() && mainBtnRect_.Contains(pointer)) {
    dragOrigin_ = mainBtnRect_.centre();
    // Keeping this offset stops the button from jumping so that its middle lies under the pointer.
    startTouch_ = dragOrigin_ - pointer;
  }
  if (!Input::PointerHeld()) startTouch_.reset();
  if (startTouch_) mainBtnRect_ = Rect::Around(pointer + *startTouch_, mainBtnRect_.size());
}

void TestHelper::Sample() {
  // Unscaled time keeps the samples coming while the time scale is 0, which the slider allows.
  nextUpdateTime_ = Time::UnscaledNow() + 1;
  lastFPS_ = meter_.Read();
  const bool banner = AdsManager::GetBannerVisible();
  // One is added for each sample, so this approximates seconds and has to stay ahead of the return
  // for a closed panel.
  if (banner) ++bannerVisibleTime_;
  if (!open_) return;
  // Minutes are not split into hours: 3725 seconds are shown as 62:05.
  const auto played = static_cast<int>(Time::UnscaledNow());
  totalSystemInfo_ =
      fmt::format("Scene: <b>{}</b> : {:.0f} sec\n", World::ActiveScene().name(), Time::Now() - sceneLoadedAt_) +
      fmt::format("Inter: {} (Count {}) {}\n", AdsManager::IsInterstitialReady() ? "Ready" : "Loading",
                  interShownCount_, AdsManager::GetInfoLastActiveAd(AdKind::Interstitial)) +
      (banner ? fmt::format("Banner: {} sec visible\n", bannerVisibleTime_)
              : fmt::format("Banner: HIDDEN (Total {} sec)\n", bannerVisibleTime_)) +
      fmt::format("Time: {:02}:{:02}{}", played / 60, played % 60, FrameRateText(lastFPS_));
}

void TestHelper::OnOverlay() {
  if (openErrorsLog_) return DrawErrorsLog();
  const Vec2 size = mainBtnRect_.size();
  // The window is named "Main" whatever the label says, as the label changes with the frame rate.
  const bool pressed = PressedButton("Main", mainBtnRect_, open_ ? "Hide" : std::to_string(lastFPS_));
  // Letting go after a drag is no press.
  if (pressed && glm::distance(mainBtnRect_.centre(), dragOrigin_) < size.y / 2) open_ = !open_;
  if (open_) {
    Label("Info", RectAt({5, 0}, Vec2(Screen::Size()) / 2.F), totalSystemInfo_);
    DrawTimeSlider();
  }
  const Rect below = RectAt(mainBtnRect_.min + Vec2(0, size.y + 3), size * Vec2(2, 1));
  if (errorsCount_ > 0 && PressedButton("Errors", below, fmt::format("ERRORS: {}", errorsCount_))) {
    Log::Info("Font size = {}", fontSize());
    Log::Info("{}", std::ranges::count(errorsList_, '\n'));
    OpenErrorsLog(true);
  }
}

void TestHelper::Area(const char* name, const Rect& rect, int flags, const Callback<>& draw) const {
  ImGui::SetNextWindowPos(ToGui(rect.min));
  ImGui::SetNextWindowSize(ToGui(rect.size()));
  // ImGui takes the padding when the window begins, so it can be popped right after `Begin` and
  // does not reach what `draw` adds.
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2());
  ImGui::Begin(name, nullptr, flags | ImGuiWindowFlags_NoMove);
  ImGui::PopStyleVar();
  SetFontSize(static_cast<float>(fontSize()));
  draw();
  ImGui::End();
}

void TestHelper::Label(const char* name, const Rect& rect, const std::string& text) const {
  // Without inputs, the label lets touches through to what lies beneath.
  Area(name, rect, kBare | ImGuiWindowFlags_NoInputs, [&] { TaggedText(text); });
}

bool TestHelper::PressedButton(const char* name, const Rect& rect, const std::string& label) const {
  bool pressed = false;
  // "###" keeps the button the same one while its label changes.
  Area(name, rect, ImGuiWindowFlags_NoDecoration,
       [&] { pressed = ImGui::Button((label + "###").c_str(), ToGui(rect.size())); });
  return pressed;
}

void TestHelper::DrawTimeSlider() {
  const Vec2 size = mainBtnRect_.size();
  const Rect track = RectAt(mainBtnRect_.min + Vec2(1.1F * size.x, 0), size * Vec2(3, 1));
  Label("Scale", RectAt(track.min - Vec2(0, size.y), track.size()), fmt::format("<b>Scale x{}</b>", Time::Scale()));
  Area("Slider", track, kBare, [&] {
    // The slider runs in half steps from 0 to 6, for scales from 0 to 3. A position of 3.7 is
    // floored to 3 and gives 1.5.
    float halves = 2 * Time::Scale();
    ImGui::SetNextItemWidth(track.size().x);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(0, size.y / 4));
    const bool changed = ImGui::SliderFloat("##halves", &halves, 0, 6, "");
    ImGui::PopStyleVar();
    if (!changed) return;
    Time::SetScale(std::floor(halves) / 2);
    // Every audio group is made to follow the time scale, but only once a tester has moved the
    // slider.
    for (AudioStreamContainer& group : AudioControllerBase::GetGroups()) group.SetHandleTimeScale(true);
  });
}

void TestHelper::DrawErrorsLog() {
  const Rect rect = RectAt({5, 0}, Vec2(Screen::Size()) - Vec2(15, 0));
  Area("ErrorsLog", rect, ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize, [&] {
    // The log goes in as an argument, since a percent sign in a message would otherwise be read as
    // a format.
    ImGui::TextWrapped("%s", errorsList_.c_str());
    // Only on the first frame, to start at the newest errors; later the tester can scroll freely.
    if (ImGui::IsWindowAppearing()) ImGui::SetScrollHereY(1);
    // The scroll bar's strip does not close it.
    if (ImGui::IsMouseClicked(0) && ImGui::GetMousePos().x < rect.max.x - 20) OpenErrorsLog(false);
  });
}

void TestHelper::OpenErrorsLog(bool open) {
  openErrorsLog_ = open;
  // Keeps touches meant for the log from also pressing the game's buttons behind it.
  UiEvents::SetEnabled(!open);
}

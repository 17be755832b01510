/*
 * Builds a scrolling page of device information, switches and buttons for testing, and goes back
 * to the former scene when closed. `Create` stores that scene's name and calls `Build`, which
 * stacks the blocks from top to bottom with `NextBlock`. The running `height_` ties the steps
 * together: their order is the order on the page, and the final value becomes the page's height.
 * While the window exists, the interval between interstitials is set to 0.
 */
#include "framework/core/HiddenWindow.h"

#include "engine/device/Device.h"
#include "engine/device/Plugins.h"
#include "engine/device/Store.h"
#include "engine/ui/ScrollView.h"
#include "framework/ads/AdsManager.h"
#include "framework/audio/AudioControllerBase.h"
#include "framework/core/BuildReport.h"
#include "framework/core/ConstSettings.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/core/HiddenInformation.h"
#include "framework/core/ServiceContainer.h"
#include "framework/core/TestHelper.h"
#include "framework/core/VyxSettings.h"
#include "framework/outreach/NativeNotifications.h"

namespace {

using Ui = CanvasConstructor;

constexpr float kRightScrollOffset = 25;
constexpr float kLineHeight = 30;

Handle<TestHelper> FindTestHelper() { return ServiceContainer::gameObject()->Get<TestHelper>(); }

// Removes an existing helper first, so switching on twice does not leave two.
void SwitchTestHelper(bool on) {
  if (const auto helper = FindTestHelper()) helper->Destroy();
  if (on) ServiceContainer::AddComponent<TestHelper>();
}

// Quits right after scheduling, so that the notification comes up ten seconds later with the
// application closed.
void TestPush() {
  NativeNotifications::Builder("Test Title", "Test message").DelaySeconds(10).Build();
  Device::Quit();
}

}  // namespace

Object& HiddenWindow::CreateCanvas() {
  UiCanvas& canvas = Ui::CreateCanvas(HiddenInformation::sceneName, CanvasMode::Overlay);
  canvas.order = -500;
  canvas.reference = {700, 700};
  // `Build` reads the area of an object on this canvas, so the layout has to be worked out before.
  UiCanvas::LayOutAll();
  return canvas.object();
}

Handle<HiddenWindow> HiddenWindow::Create(std::string backToSceneName, Object& parent) {
  HiddenWindow& window = *Ui(HiddenInformation::sceneName, parent).baseObject->Add<HiddenWindow>();
  window.backToSceneName_ = std::move(backToSceneName);
  window.Build();
  return window;
}

void HiddenWindow::Build() {
  // The first block starts below this margin: an area 700 high with a `min.y` of 0.05 gives 700 *
  // 0.05 + 5 = 40.
  height_ = UiRect::AreaOf(object()).size().y * Device::Profile().safeArea.min.y + 5;
  Ui::AddImage(object(), {0, 0.208F, 0.208F});
  AddMainView();
  AddInfoText();
  Object& block = Ui::AddVertical(Ui::AddObject("Rows", *mainContent_, NextBlock(450)));
  AddUtilityRow(Ui::AddHorizontal(block));
  AddGameplayRow(Ui::AddHorizontal(block));
  AddAdsRows(block);
  // Keeps the former interval for `OnDestroy` to put back.
  interstiitalInterval_ = std::exchange(Device::plugins().ads().settings().interstitialInterval, 0);
  AddAdFields();
  AddBannerPlace();
  // Comes last, because the height is known only after each block has taken its share. The
  // negative width leaves a strip of 25 for the scroll bar.
  mainContent_->Get<UiRect>()->size = {-kRightScrollOffset, height_};
}

void HiddenWindow::AddMainView() {
  mainContent_ = Ui::AddRectView(object(), 1000);
  // The content is 25 narrower than the view and centred, so moving it left by half of that brings
  // the whole gap to the right edge.
  mainContent_->Get<UiRect>()->SetOffset({-kRightScrollOffset / 2, 0});
  Object& view = *mainContent_->parent();
  const Rect safe = Device::Profile().safeArea;
  mainView_ = view.Get<UiRect>();
  mainView_->anchor = {{safe.min.x, 0.17F}, {safe.max.x, 1}};

  Object& scroll =
      Ui::AddObject("Scroll", view, {.anchor = {{1, 0}, {1, 1}}, .size = {kRightScrollOffset, 0}, .pivot = {1, 0.5F}});
  Ui::AddImage(scroll, Color::White().WithAlpha(0.7F));
  Object& handle = Ui::AddImage(Ui::AddObject("Handle", scroll), {0.63F, 1, 0.63F}).object();
  view.Get<ScrollView>()->bar = scroll.Add<Slider>([&](Slider& bar) {
    bar.vertical = true;
    bar.knob = handle.Get<UiRect>();
  });
}

// Reserves a full-width strip and moves `height_` past it. At 40, a block of 450 is placed 40
// below the top, and the next one starts at 490. Calling it without using the result leaves a gap.
Ui::Placement HiddenWindow::NextBlock(float height) {
  const float top = std::exchange(height_, height_ + height);
  return {.anchor = {{0, 1}, {1, 1}}, .offset = {0, -top}, .size = {0, height}, .pivot = {0.5F, 1}};
}

void HiddenWindow::AddInfoText() {
  std::string report = BuildReport();
  // The last line has no line break after it, hence the 1: two breaks mean three lines and a block
  // 90 high. The count must be taken before `report` is moved into the label.
  const auto lines = static_cast<float>(std::ranges::count(report, '\n') + 1);
  Text& info = Ui::AddText(*mainContent_, NextBlock(kLineHeight * lines));
  info.text = std::move(report);
  info.color = Color::White();
  info.align = Anchor::At({0.5F, 1});
  info.outline = 1;
}

// Adds a one-line label, inset by 5% on the left, and returns it so that the caller can fill in
// the text.
Text& HiddenWindow::AddInfoField(std::string name) {
  Text& text =
      Ui::AddText(Ui::AddObject(std::move(name), *mainContent_, NextBlock(32)), {.anchor = {{0.05F, 0}, {1, 1}}});
  text.color = Color::White();
  text.align = Anchor::At({0, 0.5F});
  return text;
}

void HiddenWindow::AddUtilityRow(Object& row) {
  Ui::AddButton(row, "Rate app", [] { Device::Open(ConstSettings::GetApplicationMarketURL()); });
  // The toggle starts from whether a helper exists now, since one may have been left on by an
  // earlier visit.
  Ui::AddToggle(row, "Test Helper", static_cast<bool>(FindTestHelper()), &SwitchTestHelper);
  Ui::AddToggle(row, "Unlock progress", VyxSettings::isUnlockedProgress(), &VyxSettings::SetUnlockedProgress);
  Ui::AddButton(row, "Clear data", &Store::DeleteAll);
  Ui::AddButton(row, "Close", {this, &HiddenWindow::CloseWindow});
}

void HiddenWindow::AddGameplayRow(Object& row) {
  AudioStreamContainer& music = AudioControllerBase::GetGroup(StreamGroup::MUSIC);
  AdSettings& ads = Device::plugins().ads().settings();
  // The toggle says "on" where the group says "muted", so the value is reversed both when read and
  // when written. The callbacks here run long after this method has returned; they hold references
  // to the music group and the ad settings themselves, not to locals.
  Ui::AddToggle(row, "Enable Music", !music.IsMuted(), [&music](bool on) { music.Mute(!on); });
  Ui::AddToggle(row, "Debug Ads", ads.debugMode, [&ads](bool on) { ads.debugMode = on; });
  Ui::AddButton(row, "Test Push", &TestPush);
}

void HiddenWindow::CloseWindow() {
  HiddenInformation::ReturnTo(backToSceneName_);
  // Loading the scene ends this one, so the call is made `undestroyable` to outlast it. It goes to
  // a static function and needs nothing from the window, which is gone a second later.
  DelayedCallHandler::Invoke(&AdsManager::RefreshSmallBannerForCurrentScene, 1, false, true);
}

// Restoring here, not in `CloseWindow`, also covers a window that goes away without its button.
void HiddenWindow::OnDestroy() { Device::plugins().ads().settings().interstitialInterval = interstiitalInterval_; }

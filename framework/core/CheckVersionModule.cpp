/*
 * Compares the installed version with the one on the store page and shows the update panel when
 * the page's is newer. The start-up method defers `CheckVersion` to the next frame, which either
 * starts a download or falls back on the stored result. A downloaded page goes through `ParsePage`
 * and `CompareVersion`, which records or forgets the requirement, and then `ShowCheckResult`. The
 * state between runs lies in three store keys: the last check, the required version and the date
 * it was first required.
 */
#include "framework/core/CheckVersionModule.h"

#include <charconv>

#include "engine/device/Device.h"
#include "engine/device/Store.h"
#include "framework/core/AwakeStatic.h"
#include "framework/core/ConstSettings.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/WarningPanel.h"
#include "framework/outreach/StorePage.h"

ON_STARTUP(AfterFirstScene, CheckVersionModule::StaticAwake);

namespace {

constexpr std::string_view kMarker = ">Current Version<";
constexpr std::size_t kWindowLength = 120;
constexpr int kDaysOfGrace = 14;

void WarnOfFailure(std::string_view error) { Log::Warning("Check version on market failed! Error:{}", error); }

/// Two to four numbers between dots. As lists they compare the way versions do, so 1.5 is below 1.5.0.
std::vector<unsigned> ParseVersion(const std::string& text) {
  std::vector<unsigned> numbers;
  bool valid = true;
  for (const std::string_view part : Split(text, ".")) {
    const char* end = part.data() + part.size();
    // An empty part, as in "1..2", or a number too large for `unsigned` sets the error. Text after
    // the digits, as in "5b", leaves `stop` short of `end`. Parsing goes on regardless, and the
    // check after the loop rejects the whole text.
    const auto [stop, error] = std::from_chars(part.data(), end, numbers.emplace_back());
    valid = valid && error == std::errc() && stop == end;
  }
  if (!valid || numbers.size() < 2 || numbers.size() > 4) throw std::invalid_argument("'" + text + "' is no version");
  return numbers;
}

bool IsNewer(const std::string& version) {
  // An empty version means that no update is required, and testing for it first keeps
  // `ParseVersion` from throwing on it. "1.9" is below "1.10", because 9 and 10 are compared as
  // numbers.
  return !version.empty() && ParseVersion(Device::Profile().applicationVersion) < ParseVersion(version);
}

/// Where the first text that follows a tag and begins with a digit starts.
std::optional<std::size_t> FindVersion(const std::string& window) {
  for (std::size_t at = window.find('>'); at != std::string::npos; at = window.find('>', at + 1)) {
    // The window ends right after this tag, so it can't be told whether a version follows.
    // Throwing keeps this apart from a page that has none.
    if (at + 1 == window.size()) throw std::runtime_error("the page's version is out of reach");
    if (window[at + 1] >= '0' && window[at + 1] <= '9') return at + 1;
  }
  return std::nullopt;
}

}  // namespace

void CheckVersionModule::StaticAwake() {
  // This must come first, since it throws to leave the method when start-up methods are switched
  // off.
  AwakeStatic::Done();
  if (Device::IsAndroid()) NextFrameCall::Add(&CheckVersion);
}

void CheckVersionModule::CheckVersion() {
  const bool reachable = Device::IsOnline() && !Device::Profile().addresses.androidStore.empty();
  if (reachable && Utils::HasTimePassed(dataLastCheckVersionPref, 1, true)) {
    CoroutineHandler::Start(DownloadVersionGooglePlay());
  } else {
    // Offline, or when no check is due, the version stored by an earlier check decides.
    ShowCheckResult();
  }
}

bool CheckVersionModule::IsAvailableUpdateApp() { return IsNewer(Store::GetText(requereUpdateVersionPref)); }

Routine CheckVersionModule::DownloadVersionGooglePlay() {
  const std::string address = fmt::format("{}/store/apps/details?id={}&hl=en", Device::Profile().addresses.androidStore,
                                          ConstSettings::GetApplicationAlias());
  const WebRequestRef request = StorePage::Fetch(address);
  co_await Until([&] { return request->done(); });
  if (request->reply().failed()) {
    WarnOfFailure(request->reply().error);
    // A failed request also drops the stored requirement, so an old result doesn't go on asking
    // for an update. It returns before the date of the check is written.
    ForgetRequirement();
    co_return;
  }
  // The date is written before parsing, so a page that can't be read still counts as a check.
  Utils::SetCurrentTimeToPref(dataLastCheckVersionPref);
  try {
    if (!ParsePage(request->reply().body)) ForgetRequirement();
  } catch (const std::exception& e) {
    // A page cut short or a malformed version ends up here with the stored requirement untouched,
    // whereas a page that names no version clears it.
    Log::Error("Check version on market failed! Error: {}", e.what());
  }
}

bool CheckVersionModule::ParsePage(const std::string& page) {
  const std::size_t marker = page.find(kMarker);
  if (marker == std::string::npos || marker == 0) return false;
  const std::string window = page.substr(marker + kMarker.size(), kWindowLength);
  if (window.size() < kWindowLength) throw std::runtime_error("the page is cut short");
  Log::Info("{}", window);

  const std::optional<std::size_t> start = FindVersion(window);
  if (!start) {
    WarnOfFailure(" not found version");
    return false;
  }
  // In `<b>1.2.3</b>` the start is at the 1 and the end at the next `<`, which gives a length of
  // 5.
  const std::size_t end = window.find('<', *start);
  // True without a comparison keeps the stored requirement, since the caller forgets it on false.
  if (end == std::string::npos) return true;
  if (const std::size_t length = end - *start; length == 4 || length == 5) {
    CompareVersion(window.substr(*start, length));
    ShowCheckResult();
  } else {
    WarnOfFailure(fmt::format(" wrong version size {} chars.", length));
  }
  return true;
}

void CheckVersionModule::CompareVersion(const std::string& loadedVersion) {
  if (IsNewer(loadedVersion)) {
    Store::Set(requereUpdateVersionPref, loadedVersion);
    // The date is set only if there is none, so the days of grace run from the first requirement.
    // A still newer version found later replaces the stored one but doesn't start them again.
    if (!Store::Has(firstRequereUpdatePref)) Utils::SetCurrentTimeToPref(firstRequereUpdatePref);
    Log::Warning("Version in market: '{}' need update.", loadedVersion);
  } else {
    ForgetRequirement();
    Log::Info("Version in market: '{}' no update required.", loadedVersion);
  }
  OnVersionChecked().Raise(loadedVersion);
}

void CheckVersionModule::ShowCheckResult() {
  // The stored version is compared with the installed one each time. Once the player has updated
  // from 1.2 to a stored 1.3, the panel stays away even before the next download.
  if (!IsAvailableUpdateApp()) return;
  const Handle<WarningPanel> panel = WarningPanel::ShowUpdateApplication();
  if (Utils::HasTimePassed(firstRequereUpdatePref, kDaysOfGrace, false)) {
    panel->OnCancel(&Device::Quit, false);
  } else {
    // Within the grace period both cancelling and a click on the fade get an empty callback. After
    // it, cancelling quits and no fade click is set here.
    panel->OnCancel({}, true).OnFadeClick({}, true);
  }
}

void CheckVersionModule::ForgetRequirement() {
  // Both keys go together, or a later requirement would inherit the old date and have less grace.
  Store::Delete(firstRequereUpdatePref);
  Store::Delete(requereUpdateVersionPref);
}

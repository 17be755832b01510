/*
 * Runs the rating dialogue from one shared state, built at its first use, which loads texts and
 * voices and subscribes to the stars and buttons. ShowDialogue opens or hides it, as a scene or as
 * a panel. A star sets the flag positive; the rate button, the close button or a timer then leads
 * to CountAndClose, which stores the answer in one of three counters, hides the dialogue and
 * raises the close event. Those counters decide in IsValidEvaluation whether the player may be
 * asked again.
 */
#include "framework/outreach/rateme/RateMeModule.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/device/Store.h"
#include "engine/resources/Resources.h"
#include "framework/ads/AdsManager.h"
#include "framework/audio/AudioControllerBase.h"
#include "framework/core/ConstSettings.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/core/NextFrameCall.h"
#include "framework/localization/Languages.h"
#include "framework/outreach/rateme/CloseButton.h"
#include "framework/outreach/rateme/RateButtonScript.h"
#include "framework/outreach/rateme/StarScript.h"
#include "framework/scenes/SceneLoaderBase.h"

namespace {

using DialogState = RateMeModule::DialogState;

constexpr const char* kClosedKey = "RateMeModule:closed";
constexpr const char* kNegativeKey = "RateMeModule:negative";
constexpr const char* kPositiveKey = "RateMeModule:positive";
constexpr std::string_view kClipPrefix = "rateme";

struct ModuleState {
  ModuleState() {
    LoadTexts();
    LoadVoices();
    RateButtonScript::OnRateClicked().Add(&RateMeModule::OnRateClicked);
    CloseButton::OnClose().Add(&RateMeModule::OnClosed);
    StarScript::OnStarClicked().Add(&RateMeModule::OnStarClicked);
  }

  void LoadTexts() {
    std::string texts = Resources::Text("RateMeModuleRes/RateMeText").value_or("");
    // Files with CR or CRLF line ends thus leave no stray CR at the end of a text.
    std::ranges::replace(texts, '\r', '\n');
    for (const std::string_view line : Split(texts, "\n")) {
      const std::size_t colon = line.find(':');
      const std::optional<Language> language = ParseEnum<Language>(line.substr(0, colon));
      // Without a colon, substr takes the whole line as the language, so the second test drops a
      // line that is just a language name. Only the first colon splits; later ones stay in the
      // text.
      if (language && colon != std::string_view::npos) localised_data[*language].txt = line.substr(colon + 1);
    }
  }

  void LoadVoices() {
    for (const ClipRef& clip : Resources::Clips("RateMeModuleRes")) {
      const std::vector<std::string_view> parts = Split(clip->name(), "_");
      // A name such as rateme_English passes; further parts are ignored, and a later clip for the
      // same language replaces an earlier one.
      if (parts.size() < 2 || parts[0] != kClipPrefix) continue;
      if (const auto language = ParseEnum<Language>(parts[1])) localised_data[*language].audio = clip;
    }
  }

  std::map<Language, RateMeModule::LocalisedData> localised_data;
  float time_interval = 60;
  // Holds the time before which the dialogue may not show unforced, not the time of the last
  // showing.
  double last_time = 0;
  DialogState is_shown = DialogState::Hided;
  bool positive = false;
  Event<bool> closeDialogue;
  PlayingSound playing_sound;
  Handle<Object> rate_me_panel;
  // The pending call that counts a good star after its second.
  RoutineHandle d_rate;
};

ModuleState& State() { return Service<ModuleState>(); }

RateMeModule::LocalisedData DataOf(Language language) {
  return RateMeModule::IsLangAvailable(language) ? State().localised_data.at(language) : RateMeModule::LocalisedData();
}

/// Between the answer and the next scene the buttons are still there, and must not count again.
bool IsLeaving() { return !RateMeModule::IsVisible() && SceneLoaderBase::IsLoadingLevel(); }

void CountAndClose(const char* key) {
  ModuleState& state = State();
  // An answer by button must cancel the timer, or the same rating could count twice.
  state.d_rate.Stop();
  RateMeModule::SetVal(key, Store::GetInt(key) + 1);
  if (state.positive) RateMeModule::RateApplication();

  // Must be read before ShowDialogue resets is_shown and before handlers can remove themselves. A
  // dialogue in its own scene with nobody listening has no way on, so the first scene is loaded.
  const bool stranded = state.is_shown != DialogState::ShowPrefab && state.closeDialogue.empty();
  RateMeModule::ShowDialogue(false, false, true);
  state.closeDialogue.Raise(state.positive);
  if (stranded) SceneLoaderBase::SwithToFirstScene();
}

}  // namespace

std::string RateMeModule::LocalisedData::ToString() const {
  return fmt::format("[audio = {}], [txt = {}]", audio ? audio->name() : "null", txt);
}

bool RateMeModule::IsValidEvaluation() {
  // One good rating ends the asking; so does the second bad one or the third close.
  return Store::GetInt(kPositiveKey) <= 0 && Store::GetInt(kNegativeKey) < negative_limit &&
         Store::GetInt(kClosedKey) < closed_limit;
}

bool RateMeModule::CanShow(double t) { return IsOnline() && t > State().last_time && IsValidEvaluation(); }
bool RateMeModule::IsVisible() { return State().is_shown != DialogState::Hided; }
bool RateMeModule::IsOnline() { return Device::IsOnline(); }
void RateMeModule::SetIntervalNotScene(float seconds) { State().time_interval = seconds; }
Event<bool>& RateMeModule::OnCloseDialogue() { return State().closeDialogue; }

bool RateMeModule::ShowDialogue(bool show, bool forse, bool load_scene) {
  // Off mobile nothing changes. Forcing skips the time, online and counter checks, and hiding
  // needs none of them.
  if (!Device::IsMobile() || (show && !forse && !CanShow(Time::Now()))) return false;
  ModuleState& state = State();
  // Must precede the change of is_shown. Closing at 100 with an interval of 60 gives 160, so
  // CanShow fails up to and including 160.
  if (IsVisible()) state.last_time = Time::Now() + state.time_interval;
  if (show) {
    state.positive = false;
    state.is_shown = load_scene ? DialogState::ShowOnScene : DialogState::ShowPrefab;
    if (!load_scene) ActivatePanel(true);
    return true;
  }
  const DialogState old = std::exchange(state.is_shown, DialogState::Hided);
  // A dialogue shown as a scene has no panel to hide, and ActivatePanel could create one just to
  // switch it off.
  if (old == DialogState::ShowPrefab || (old == DialogState::Hided && !load_scene)) ActivatePanel(false);
  PlaySound(false);
  return true;
}

void RateMeModule::ActivatePanel(bool show) {
  if (show) AdsManager::ResetLastInterstitialTime();
  LoadPrefab();
  if (State().rate_me_panel) State().rate_me_panel->SetActive(show);
}

void RateMeModule::LoadPrefab() {
  Handle<Object>& panel = State().rate_me_panel;
  // One panel is made, inactive, and kept across scene loads, so later calls find it here.
  if (panel) return;
  const Template canvas = Resources::FindTemplate("RateMeModuleRes/RateMeCanvas");
  if (!canvas) return Log::Error("RateMeModuleRes contains no RateMeCanvas prefab");
  panel = canvas.Instantiate({}, [](Object& instance) { instance.SetActive(false); });
  panel->SurviveSceneLoads();
}

Language RateMeModule::GetLang() {
  Language language = Languages::GetLanguage();
  const bool knowsRussian = language == Language::Ukrainian || language == Language::Belarusian;
  // Ukrainian without data falls back to Russian, and to English if that has none either.
  if (knowsRussian && !IsLangAvailable(language)) language = Language::Russian;
  return IsLangAvailable(language) ? language : Language::English;
}

bool RateMeModule::IsLangAvailable(Language language) { return State().localised_data.contains(language); }

std::string RateMeModule::GetLocalisedText() {
  std::string text = DataOf(GetLang()).txt;
  // Covers a language that has only a voice, or an empty text.
  if (text.empty()) text = DataOf(Language::English).txt;
  if (text.empty()) Log::Error("RateMeDialogue: no text in {} or in English", Languages::GetLanguageName());
  return text;
}

ClipRef RateMeModule::GetLocalisedAudio() {
  const ClipRef clip = DataOf(GetLang()).audio;
  return clip ? clip : DataOf(Language::English).audio;
}

void RateMeModule::PlaySound(bool play) {
  // Stops first, so a new voice does not overlap the old one and a false play just silences.
  State().playing_sound.Stop();
  if (const ClipRef clip = play ? GetLocalisedAudio() : nullptr) {
    State().playing_sound = AudioControllerBase::Play(clip).Group(StreamGroup::VOICE).Start();
  }
}

bool RateMeModule::IsSpeaking() { return State().playing_sound.IsPlaying(); }

void RateMeModule::SetPositive(bool positive) { State().positive = positive; }

void RateMeModule::OnStarClicked(bool positive, float) {
  if (IsLeaving()) return;
  SetPositive(positive);
  if (!positive) return;
  // Another good star starts the one-second wait anew.
  State().d_rate.Stop();
  State().d_rate = DelayedCallHandler::DelayedCallScaled(&OnRateClicked, 1, true);
}

void RateMeModule::OnRateClicked() {
  if (!IsLeaving()) CountAndClose(State().positive ? kPositiveKey : kNegativeKey);
}

void RateMeModule::OnClosed() {
  if (IsLeaving()) return;
  // After a good star, closing counts as the good rating at once instead of as a close.
  if (!State().positive) return CountAndClose(kClosedKey);
  OnRateClicked();
  OnCloseDialogue().Raise(true);
}

void RateMeModule::RateApplication() {
  if (!ConstSettings::HasStore()) return Log::Info("RateMeDialogue: no store to rate the application in");
  const std::string url = ConstSettings::GetApplicationMarketURL();
  if (url.size() < 2) return Log::Error("RateMeDialogue: package_name is empty");
  Log::Info("RateMeDialogue: open URL={}", url);
  Device::Open(url);
}

void RateMeModule::SetVal(const std::string& key, int value) {
  Store::Set(key, value);
  NextFrameCall::SavePrefs();
}

void RateMeModule::Unsubscribe() {
  State();  // Or it would subscribe afterwards, at its first use.
  RateButtonScript::OnRateClicked().Remove(&OnRateClicked);
  CloseButton::OnClose().Remove(&OnClosed);
  StarScript::OnStarClicked().Remove(&OnStarClicked);
}

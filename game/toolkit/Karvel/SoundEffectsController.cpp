/*
 * Fills one shared list of clips for the current language and plays lines from it, picked by a
 * part of their names. The state lives in the Layer service, not in the component, so the static
 * calls need no instance. Enlist starts a track when the play list is empty and answers a hash,
 * with which IsThisClipEnded can follow the line; OnTrackEnded takes a finished line off the
 * lists. A language change clears the clips before it loads new ones.
 */
#include "game/toolkit/Karvel/SoundEffectsController.h"

#include "engine/core/Service.h"
#include "engine/device/Device.h"
#include "engine/device/Store.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "framework/localization/Languages.h"
#include "game/toolkit/Karvel/AssetBundleLoader.h"
#include "game/toolkit/Karvel/SoundTrack.h"
#include "game/toolkit/Karvel/StaticParams.h"
#include "game/toolkit/scenekit/ExtensionsX.h"

REGISTER_COMPONENT(SoundEffectsController);

namespace {

constexpr const char* kLanguageKey = "languageManual";

// First the language's name, then the folder that serves it: Catalan loads Spanish. A language
// without a row loads English.
constexpr std::pair<std::string_view, const char*> kFolders[] = {
    {"Kazakh", "Russian"},  {"Russian", "Russian"},    {"Ukrainian", "Russian"}, {"Belarusian", "Russian"},
    {"Turkmen", "Russian"}, {"Karakalpak", "Russian"}, {"Kirgisian", "Russian"}, {"Uzbek", "Russian"},
    {"German", "German"},   {"French", "French"},      {"Chinese", "Chinese"},   {"Catalan", "Spanish"},
    {"Spanish", "Spanish"}, {"Polish", "Polish"},      {"Arabic", "Arabic"},     {"Portuguese", "Portuguese"},
    {"Italian", "Italian"},
};

struct Layer {
  std::vector<ClipRef> clips;
  bool isResourcesLoaded = false;
  std::vector<ClipRef> list_PlayQueue;
  std::vector<Handle<SoundTrack>> list_PlayQueue_SoundTrack;
  Handle<SoundTrack> soundTrackNOW;
};

Layer& layer() { return Service<Layer>(); }

bool NameContains(const ClipRef& clip, const std::string& part) { return clip->name().find(part) != std::string::npos; }

// Matches keep the list's order, which after a load is language clips before NonLanguage ones.
// With `hi_1` from the first and `hi_2` from the second, SelectSingle gives `hi_1` for "hi" and
// Play_By_Name_Delayed lists `hi_2`. Case counts, and an empty name matches all clips.
std::vector<ClipRef> Matching(const std::string& name) {
  std::vector<ClipRef> clips = layer().clips;
  std::erase_if(clips, [&](const ClipRef& clip) { return !NameContains(clip, name); });
  return clips;
}

// Setting the lowest bit keeps 0 free to mean no line: a hash of 6 becomes 7, and 0 becomes 1.
int HashOf(const ClipRef& clip) { return static_cast<int>(std::hash<std::string>()(clip->path()) | 1U); }

void OnTrackEnded(SoundTrack& track, bool /*atEndOfSound*/, float /*offset*/, const ClipRef& clip) {
  // A track that was stopped has left the lists already, and its clip may be playing anew.
  if (std::erase(layer().list_PlayQueue_SoundTrack, Handle<SoundTrack>(track)) > 0)
    std::erase(layer().list_PlayQueue, clip);
  // After StopAll the old track ends at a later update, when a new line may already be the current
  // one; that one must stay.
  if (layer().soundTrackNOW.get() == &track) layer().soundTrackNOW = nullptr;
}

int Enlist(const std::string& name, const ClipRef& clip) {
  if (!clip) {
    Log::Missing("No line is named '{}'", name);
    return 0;
  }
  if (layer().list_PlayQueue.empty()) {
    // With sound off the line still runs, at volume 0, so whoever waits for its end waits as long
    // as if it were heard.
    const Handle<SoundTrack> track = SoundTrack::PlaySound(clip, StaticParams::isSound() ? 1 : 0);
    track->destroy_action.Add(&OnTrackEnded);
    layer().list_PlayQueue_SoundTrack.push_back(track);
    layer().soundTrackNOW = track;
  }
  layer().list_PlayQueue.push_back(clip);
  return HashOf(clip);
}

}  // namespace

std::vector<ClipRef>& SoundEffectsController::list_sound_effects() { return layer().clips; }

ClipRef SoundEffectsController::SelectSingle(const std::string& name) {
  const std::vector<ClipRef> clips = Matching(name);
  return clips.empty() ? nullptr : clips.front();
}

ClipRef SoundEffectsController::SelectRandom(const std::string& name) {
  const std::vector<ClipRef> clips = Matching(name);
  return clips.empty() ? nullptr : Random::Pick(clips);
}

// Stops the sources and leaves the tracks to end themselves when they next update. The lists are
// emptied at once, so an Enlist that follows finds nothing listed and starts its clip immediately.
void SoundEffectsController::StopAll() {
  for (const Handle<SoundTrack>& track : std::exchange(layer().list_PlayQueue_SoundTrack, {})) {
    if (track) track->AudioSrc().Stop();
  }
  layer().list_PlayQueue.clear();
}

int SoundEffectsController::StopAnd_Play_By_Name_Once(const std::string& name) {
  StopAll();
  return Enlist(name, SelectSingle(name));
}

int SoundEffectsController::StopAnd_Play_By_Name_Random(const std::vector<std::string>& names) {
  // An empty choice leaves the current line playing, whereas an unknown name silences it, as
  // StopAll has run by then.
  if (!ExtensionsX::HasElements(names)) return 0;
  StopAll();
  return Play_By_Name_Delayed(Random::Pick(names));
}

int SoundEffectsController::Play_By_Name_Delayed(const std::string& name) {
  const std::vector<ClipRef> clips = Matching(name);
  return Enlist(name, clips.empty() ? nullptr : clips.back());
}

bool SoundEffectsController::IsThisClipEnded(int hashForCheck) {
  const Handle<SoundTrack> track = layer().soundTrackNOW;
  return track && HashOf(track->AudioSrc().clip()) == hashForCheck;
}

void SoundEffectsController::SwitchLanguage(const std::string& language) {
  const auto* known = std::ranges::find_if(kFolders, [&](const auto& entry) { return entry.first == language; });
  LoadFromResources(known != std::end(kFolders) ? known->second : "English");
}

void SoundEffectsController::LoadFromResources(const std::string& folder) {
  for (const ClipRef& clip : Resources::Clips("Sounds/MultiLanguage/" + folder)) {
    if (!NameContains(clip, "music")) layer().clips.push_back(clip);
  }
  for (const ClipRef& clip : Resources::Clips("Sounds/NonLanguage")) layer().clips.push_back(clip);
}

void SoundEffectsController::SaveLanguage(Language lang) { Store::Set(kLanguageKey, EnumName(lang)); }

void SoundEffectsController::CreateLoadObject() {
  const Handle<Object> loader = World::Create("Loader Object");
  loader->SurviveSceneLoads();
  loader->Add<AssetBundleLoader>();
}

void SoundEffectsController::OnEnable() {
  Languages::OnLangChange().Add({this, &SoundEffectsController::OnLanguageLoaded});
}

void SoundEffectsController::OnDisable() {
  Languages::OnLangChange().Remove({this, &SoundEffectsController::OnLanguageLoaded});
}

void SoundEffectsController::OnStart() {
  Device::SetSleepTimeout(Host::kNeverSleep);
  // The flag is shared, so a later component does not load the clips again. A saved language wins
  // over the device's, which is used only if the list is still empty.
  if (std::exchange(layer().isResourcesLoaded, true)) return;
  if (Store::Has(kLanguageKey)) {
    SwitchLanguage(Store::GetText(kLanguageKey));
  } else if (layer().clips.empty()) {
    SwitchLanguage(Device::Profile().language);
  }
}

void SoundEffectsController::OnUpdate() {
  if (Input::KeyWentDown("Q")) StopAll();
  if (Input::KeyWentDown("Z") && Device::Profile().debugBuild) {
    Log::Info("Deleting all settings and progress");
    Store::DeleteAll();
  }
}

void SoundEffectsController::OnLanguageLoaded(Language lang) {
  // Loading only appends, so without this the old language's clips would stay in front and be
  // chosen first.
  ClearSoundList();
  SwitchLanguage(EnumName(lang));
  SaveLanguage(lang);
}

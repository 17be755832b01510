// The part of SceneLoaderBase that keeps the scene offers and asks them.

#include "engine/core/Service.h"
#include "framework/scenes/SceneLoaderBase.h"

namespace {

using Offer = std::shared_ptr<ISceneOffer>;

// `offers_list` is kept sorted by rising priority and is asked from its end. `suspended_scene` is
// empty unless the last check led to an offer's scene.
struct OfferState {
  bool initialized = false;
  std::vector<Offer> offers_list;
  std::string suspended_scene;
  std::string previous_scene = SceneLoaderBase::none_scene;
};

OfferState& State() { return Service<OfferState>(); }

std::string Prefix(const char* what) { return std::string(SceneLoaderBase::logTag) + what; }

void LogOffer(const std::string& text, const ISceneOffer& offer) {
  SceneLoaderBase::LogMessage(text + TypeName(typeid(offer)) + ":" + offer.OfferScene());
}

// The sort is stable, so among equal priorities the newest stands last and is asked first: with 10
// and 80 listed, a new 80 comes before the old one.
void Enlist(Offer offer) {
  std::vector<Offer>& list = State().offers_list;
  list.push_back(std::move(offer));
  std::ranges::stable_sort(list, {}, &ISceneOffer::priority);
}

// An offer that calls itself empty is not listed and so never asked. Its IsEmpty has run by then,
// and whatever that call sets remains.
void InitializeSceneOffers() {
  for (const auto* marked = InitializeSceneOfferAttribute::last; marked != nullptr; marked = marked->next) {
    Utils::Try(Prefix("create offer"), [&] {
      if (const Offer offer = marked->make(); !offer->IsEmpty()) Enlist(offer);
    });
  }
  SceneLoaderBase::LogMessage(fmt::format("Initialize Scene Offers count: {}", State().offers_list.size()));
}

OfferReply Ask(const Offer& offer, const std::string& current_scene, const std::string& target_scene) {
  if (!offer->IsValid()) {
    LogOffer("Check Scene Offers removed invalid: ", *offer);
    // The caller loops over its own copy of the list, so erasing here does not disturb it.
    std::erase(State().offers_list, offer);
    return OfferReply::Skipped;
  }
  // Set beforehand, so an offer that gives no answer counts as skipped and the next one is asked.
  OfferReply reply = OfferReply::Skipped;
  Utils::Try(Prefix("offer"), [&] { reply = offer->TryShow(current_scene, target_scene); });
  if (reply == OfferReply::ShownNoAds) {
    LogOffer("Scene Offer redirect to " + SceneLoaderBase::GetTargetSceneName() + ": ", *offer);
  } else if (reply == OfferReply::ShowWithAds) {
    LogOffer("Scene Offer Shown with Ads: ", *offer);
  }
  return reply;
}

// Leaving an offer's own scene keeps the older name. After a menu, an offer's scene and a level,
// leaving the offer's scene still gives the menu.
void TrySetPreviousSceneName(const std::string& scene) {
  if (std::ranges::count(State().offers_list, scene, &ISceneOffer::OfferScene) == 0) State().previous_scene = scene;
}

}  // namespace

const std::string& SceneLoaderBase::GetSuspendedSceneName() { return State().suspended_scene; }
const std::string& SceneLoaderBase::GetPreviousSceneName() { return State().previous_scene; }
std::vector<Offer>& SceneLoaderBase::listedOffers() { return State().offers_list; }

std::vector<Offer>& SceneLoaderBase::offers() {
  // The flag is set before the offers are made, so a call from within their creation does not
  // start it again.
  if (!std::exchange(State().initialized, true)) InitializeSceneOffers();
  return listedOffers();
}

void SceneLoaderBase::AddOffer(Offer offer) {
  // Going through `offers()` makes the marked ones first. The same object is listed once, but two
  // objects of one class may both be listed.
  if (offer->IsEmpty() || std::ranges::count(offers(), offer) > 0) return;
  LogOffer("Add Scene Offer: ", *offer);
  Enlist(std::move(offer));
}

void SceneLoaderBase::RemoveOffer(const ISceneOffer* offer) {
  if (offer == nullptr || !State().initialized) return;
  // Logged before the erase, which may release the last owner of `offer`.
  LogOffer("Remove Scene Offer: ", *offer);
  std::erase_if(listedOffers(), [&](const Offer& listed) { return listed.get() == offer; });
}

// The strings are taken by value. TransitionHandler passes its own `target_scene`, which an offer
// overwrites during the loop, while the original target is still needed below.
OfferReply SceneLoaderBase::CheckAllOffers(std::string current_scene, std::string target_scene) {
  const std::vector<Offer> asked = offers();  // A copy, since offers may come and go meanwhile.
  LogMessage(asked.empty() ? "Check Scene Offers skipped, offers not found"
                           : fmt::format("Check Scene Offers found: {}", asked.size()));
  OfferReply reply = OfferReply::Skipped;
  for (auto offer = asked.rbegin(); offer != asked.rend() && reply == OfferReply::Skipped; ++offer) {
    reply = Ask(*offer, current_scene, target_scene);
  }
  // On the way from A to B, an offer that leads to its own scene leaves B here, and CompleteOffer
  // later goes on to B. Any other outcome clears the name.
  State().suspended_scene = reply == OfferReply::ShownNoAds ? target_scene : "";
  TrySetPreviousSceneName(current_scene);
  if (reply == OfferReply::Skipped) LogMessage("All Offers are checked and skipped");
  return reply;
}

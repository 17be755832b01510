#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Startup.h"

enum class OfferReply : std::uint8_t {
  Skipped,
  ShownNoAds,   ///< The transition now leads to the offer's own scene.
  ShowWithAds,  ///< A full-screen ad is up, and the transition waits until it closes.
};

using SceneSet = std::set<std::string>;

/// Something that is asked, while the screen is dark between two scenes, whether it wants to act.
class ISceneOffer {
 public:
  virtual ~ISceneOffer() = default;

  /// An empty offer is never listed.
  virtual bool IsEmpty() = 0;
  /// An invalid offer is taken off the list.
  virtual bool IsValid() = 0;
  /// The highest is asked first.
  virtual int priority() const = 0;
  virtual OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) = 0;
  virtual const SceneSet& ScenesList() const = 0;
  /// Empty if it has no scene of its own.
  virtual std::string OfferScene() const = 0;
};

/// Marks a class of offers: the first transition makes one of each.
struct InitializeSceneOfferAttribute {
  using Factory = std::shared_ptr<ISceneOffer> (*)();

  explicit InitializeSceneOfferAttribute(Factory make) noexcept : make(make), next(last) { last = this; }

  static inline constinit const InitializeSceneOfferAttribute* last = nullptr;
  Factory make;
  const InitializeSceneOfferAttribute* next;
};

/// In the offer's source file: `INITIALIZE_SCENE_OFFER(RateMeOffer);`
#define INITIALIZE_SCENE_OFFER(Type)                      \
  static const InitializeSceneOfferAttribute ENGINE_JOIN( \
      kSceneOffer, __LINE__)([]() -> std::shared_ptr<ISceneOffer> { return std::make_shared<Type>(); })

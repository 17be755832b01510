#pragma once

#include <string>

#include "engine/audio/SoundClip.h"
#include "engine/core/Event.h"
#include "framework/core/Language.h"

/// The dialogue that asks for a rating: its counters, its words and what its buttons do.
class RateMeModule {
 public:
  enum class DialogState { Hided, ShowOnScene, ShowPrefab };

  struct LocalisedData {
    std::string ToString() const;

    ClipRef audio;
    std::string txt;
  };

  static constexpr int negative_limit = 2;
  static constexpr int closed_limit = 3;

  /// Whether the player has neither rated well nor been asked often enough.
  static bool IsValidEvaluation();
  /// Whether it may show by itself at that game time.
  static bool CanShow(double t);
  static bool IsVisible();
  static bool IsOnline();
  /// With `load_scene` the dialogue is a scene, which the caller opens; otherwise it is a panel over the current one.
  static bool ShowDialogue(bool show, bool forse, bool load_scene);
  static void ActivatePanel(bool show);
  static void LoadPrefab();
  /// The seconds after a close before it may show by itself again.
  static void SetIntervalNotScene(float seconds);
  static void SetInterval(float seconds) { SetIntervalNotScene(seconds); }
  /// Raised with whether the rating was a good one.
  static Event<bool>& OnCloseDialogue();

  static Language GetLang();
  static bool IsLangAvailable(Language language);
  static std::string GetLocalisedText();
  static ClipRef GetLocalisedAudio();
  static void PlaySound(bool play);
  static bool IsSpeaking();

  static void SetPositive(bool positive);
  /// A good rating counts by itself a second later.
  static void OnStarClicked(bool positive, float x);
  static void OnRateClicked();
  static void OnClosed();
  /// Opens the store's page of the game; where there is no store, nothing.
  static void RateApplication();
  static void SetVal(const std::string& key, int value);
  /// Stops listening to the stars and the buttons.
  static void Unsubscribe();
};

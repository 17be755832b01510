#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/graphics/Drawable.h"
#include "game/toolkit/Karvel/PlayerController.h"
#include "game/toolkit/scenekit/TransformExtensions.h"

enum class GameDifficulty { easy, hard };

/// What the characters' scripts share: switches, and routines that say, move, colour and fade. Whatever works on an
/// object also works on all beneath it, active or not.
class StaticParams {
 public:
  /// While it is off, the talker and the characters' effects are silent.
  static bool& isSound();
  static bool& isMusic();
  static GameDifficulty& currentGameDifficulty();

  /// Lasts as long as the line. `phrase` is a name or a list of them.
  template <class Phrase>
  static Routine Say(Handle<PlayerController> character, Phrase phrase) {
    StopLines();
    while (character->Talk(phrase)) co_await EndOfFrame();
  }

  // These set the object's `TransformItem` going and wait for it.
  static Routine MoveToCorrectPlace(Handle<Object> from, Handle<Object> to, float speed);
  static Routine MoveToCorrectPlaceTowards(Handle<Object> from, Handle<Object> to, float speed);
  template <class Target>
  static Routine Rotate(Handle<Object> from, Target to, float speed) {
    co_await WhileBusy(TransformExtensions::Rotate(from, to, speed), &TransformItem::isInRotateNow);
  }
  template <class Target>
  static Routine Scale(Handle<Object> from, Target to, float speed) {
    co_await WhileBusy(TransformExtensions::Scale(from, to, speed), &TransformItem::isInScaleNow);
  }

  /// Fades images and texts by `speed` a second. An image named in `limits` follows only below its limit.
  static Routine LerpColorUI(Handle<Object> go, float alpha, float speed, std::map<std::string, float> limits = {});
  /// The same for sprites.
  static Routine LerpColor(Handle<Object> go, float alpha, float speed);
  /// Eases each sprite from its own colour.
  static Routine LerpColor(Handle<Object> go, Color color, float speed);
  static void SetColor(Handle<Object> go, float alpha);
  static void SetColor(Handle<Object> go, Color color);

  /// Switches to that scene at the end of the frame.
  static Routine AutoFade(std::string scene);
  /// Shows the image "AutoFade" and fades it away.
  static Routine AutoFade();
  static Handle<Object> CreateFadeCanvas();

  static void SetLayer(Handle<Object> obj, SortingLayer layer);
  static void SetLayer(const std::string& objName, SortingLayer layer) { SetLayer(Find(objName), layer); }
  /// Adds to the orders.
  static void SetOrderInLayer(Handle<Object> obj, int sortingOrder);
  static void SetOrderInLayer(const std::string& objName, int sortingOrder) {
    SetOrderInLayer(Find(objName), sortingOrder);
  }

  static bool CkeckIsThisAnimPlaying(Handle<Animator> animator, std::string_view stateName) {
    return animator->Current().name == stateName;
  }
  /// The numbers below `max`, in a random order.
  static std::vector<int> GenerateRandomMas(int max);
  static int GetNumberFromName(std::string_view itemName);
  static Handle<PlayerController> GetPlayer(PlayerType type);
  /// In the middle of the screen.
  static void PushEffectFireworks();

 private:
  static void StopLines();
  static Routine WhileBusy(Handle<TransformItem> item, bool TransformItem::*busy);
  static Handle<Object> Find(const std::string& name);
};

#pragma once

#include <string>
#include <vector>

#include "engine/core/Startup.h"
#include "tools/playtest/ScriptedPlayer.h"

namespace playtest {

/// How the child plays some scenes. Each lives in a file of its own in `child/`:
///
///   Routine PickApples(Hand& hand) {
///     if (const auto apple = World::Find<Apple>()) co_await hand.Tap(ScreenPoint(apple));
///   }
///   CHILD_STRATEGY(PickApples, "orchard", "big_orchard");
///
/// The routine makes one move from what it sees, and is called again when it has ended, so that the child can take
/// over at any point of a game. It is broken off when the scene changes.
struct Strategy {
  /// `Patient` hears every voice out before a move; `Eager` is for games that do not wait.
  enum class Manner { Patient, Eager };

  Strategy(Routine (*move)(Hand&), Manner manner, std::vector<std::string_view> scenes);

  Routine (*move)(Hand&);
  Manner manner;
  std::vector<std::string_view> scenes;
  const Strategy* next;
};

#define CHILD_STRATEGY(move, ...) CHILD_STRATEGY_IN_MANNER(move, Patient, __VA_ARGS__)
#define EAGER_CHILD_STRATEGY(move, ...) CHILD_STRATEGY_IN_MANNER(move, Eager, __VA_ARGS__)
#define CHILD_STRATEGY_IN_MANNER(move, manner, ...)                                                               \
  static const ::playtest::Strategy ENGINE_JOIN(kStrategy, __LINE__)(&move, ::playtest::Strategy::Manner::manner, \
                                                                     {__VA_ARGS__})

/// Plays each scene by its strategy, and watches those that have none.
class Child final : public ScriptedPlayer {
 public:
  using ScriptedPlayer::ScriptedPlayer;

  void Act() override;

 private:
  Routine NextScript(Hand& hand) override;
  bool Listening();

  std::uint64_t scene_ = 0;
  double listenUntil_ = 0;
  const Strategy* strategy_ = nullptr;
};

}  // namespace playtest

#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "tools/playtest/Controls.h"
#include "tools/playtest/Player.h"

namespace playtest {

/// Repeats the pointer, key and minimise events of a trace, each in its frame, and then hands over to another player.
class Replay final : public Player {
 public:
  /// Throws `file:line: what is wrong`.
  Replay(const std::string& trace, Controls& controls, std::unique_ptr<Player> successor);

  void Act() override;
  /// The frame at which the traced run ended.
  std::int64_t lastFrame() const { return lastFrame_; }

 private:
  struct Move {
    std::int64_t frame;
    std::function<void()> make;
  };

  void ReadLine(const std::string& line, Controls& controls);

  std::deque<Move> moves_;
  std::unique_ptr<Player> successor_;
  std::int64_t lastFrame_ = 0;
};

}  // namespace playtest

/*
 * Joins the engine, its headless devices and the tools that play, watch and record into one run.
 * Play starts the game, steps it until the goal, a quit or the time limit, and then writes the
 * results. The constructor relies on the members being built in the order declared.
 */
#pragma once

#include <memory>

#include "engine/Engine.h"
#include "platform/common/ArchiveReader.h"
#include "platform/common/CurlNetwork.h"
#include "platform/common/LocalFiles.h"
#include "platform/common/ScratchFolder.h"
#include "platform/common/TtfTypesetter.h"
#include "platform/headless/HeadlessClock.h"
#include "platform/headless/HeadlessGraphics.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/headless/NullSound.h"
#include "platform/standins/StandIns.h"
#include "tools/playtest/Controls.h"
#include "tools/playtest/Observer.h"
#include "tools/playtest/Photographer.h"
#include "tools/playtest/Player.h"
#include "tools/playtest/Timings.h"
#include "tools/playtest/WavRecorder.h"

namespace playtest {

/// One run of the game on the headless platform. Trouble outside the game, such as an unwritable file, is thrown.
class Run {
 public:
  Run(const Options& options, std::ostream& errors);

  Outcome Play();

 private:
  EngineOptions PrepareEngine() const;
  std::unique_ptr<Player> MakePlayer();

  bool Start();
  void Step();
  void Draw(bool sceneBegan);
  void Finish();

  // Only referred to, so the caller's options must outlive the run.
  const Options& options_;
  Stopwatch wallClock_;
  ScratchFolder scratch_;
  Trace trace_;
  Timings timings_;
  Photographer photographer_;

  LocalFiles files_;
  HeadlessClock clock_;
  HeadlessGraphics graphics_;
  TtfTypesetter typesetter_;
  NullSound silence_;
  // Declared before the engine, which is given its device, or silence_ when no recording was asked
  // for.
  std::unique_ptr<WavRecorder> recorder_;
  HeadlessHost host_;
  CurlNetwork network_{CurlNetwork::Pace::RealTime};
  ArchiveReader unpacker_;
  StandIns plugins_;
  Engine engine_;

  Observer observer_;
  Controls controls_;
  // Last, because MakePlayer uses controls_ and, for a replay, observer_.
  std::unique_ptr<Player> player_;
};

}  // namespace playtest

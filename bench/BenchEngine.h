#pragma once

#include <benchmark/benchmark.h>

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

/// An engine on the headless platform at 1280×720, with an empty scene open.
class BenchEngine {
 public:
  BenchEngine();

  /// Times `Engine::Step`, and reports the allocations of each step.
  void MeasureSteps(benchmark::State& state);
  /// Draws a frame and waits until it is really there.
  void Draw();

  Engine& engine() { return engine_; }

 private:
  ScratchFolder data_;
  LocalFiles files_;
  HeadlessClock clock_;
  HeadlessGraphics graphics_;
  TtfTypesetter typesetter_;
  NullSound sound_;
  HeadlessHost host_;
  CurlNetwork network_;
  ArchiveReader unpacker_;
  StandIns plugins_;
  Engine engine_;
};

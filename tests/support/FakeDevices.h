#pragma once

#include <vector>

#include "engine/audio/SoundDevice.h"
#include "engine/device/Clock.h"
#include "engine/graphics/GraphicsDevice.h"

/// Stands still until a test moves it.
struct FakeClock : Clock {
  std::int64_t Milliseconds() override { return now; }

  std::int64_t now = 1'780'000'000'000;
};

/// Keeps what it was last told.
struct FakeSound : SoundDevice {
  void Follow(std::span<const SoundChannel> now) override { channels.assign(now.begin(), now.end()); }

  std::vector<SoundChannel> channels;
};

/// Keeps the triangles of the last frame and draws nothing.
struct FakeGraphics : GraphicsDevice {
  TextureId CreateTexture(const Bitmap&, bool) override { return ++lastTexture; }
  void UpdateTexture(TextureId, const Bitmap&, Pixels, Pixels) override {}
  void DestroyTexture(TextureId) override {}
  void BeginFrame(Pixels size, Color, bool) override {
    frameSize = size;
    vertices.clear();
  }
  void DrawTriangles(std::span<const Vertex> batch, const DrawState&) override {
    vertices.insert(vertices.end(), batch.begin(), batch.end());
  }
  Bitmap ReadFrame() override { return Bitmap(frameSize); }

  TextureId lastTexture = 0;
  Pixels frameSize;
  std::vector<Vertex> vertices;
};

#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/audio/SoundDevice.h"
#include "engine/device/Clock.h"
#include "engine/device/Network.h"
#include "engine/graphics/GraphicsDevice.h"

/// Stands still until a test moves it.
struct FakeClock : Clock {
  std::int64_t Milliseconds() override { return now; }
  std::int64_t ZoneOffset(std::int64_t) override { return zoneOffset; }

  std::int64_t now = 1'780'000'000'000;
  std::int64_t zoneOffset = 0;
};

/// Answers on the next frame: from `pages`, or with status 404.
struct FakeNetwork : Network {
  struct Answer : Transfer {
    explicit Answer(WebReply reply) : reply(std::move(reply)) {}
    std::optional<WebReply> Poll() override { return reply; }
    float progress() const override { return 0; }

    WebReply reply;
  };

  std::unique_ptr<Transfer> Get(const WebQuery& query) override {
    asked.push_back(query);
    if (real != nullptr) return real->Get(query);
    const auto page = pages.find(query.address);
    return std::make_unique<Answer>(page != pages.end() ? page->second : WebReply{.status = 404});
  }

  void Serve(const std::string& address, std::string body) { pages[address] = {200, std::move(body)}; }

  std::map<std::string, WebReply> pages;
  std::vector<WebQuery> asked;
  /// Answers instead, if a test sets it.
  Network* real = nullptr;
};

/// Keeps what it was last told.
struct FakeSound : SoundDevice {
  void Follow(std::span<const SoundChannel> now) override { channels.assign(now.begin(), now.end()); }

  std::vector<SoundChannel> channels;
};

/// Keeps the triangles of the last frame and draws nothing.
struct FakeGraphics : GraphicsDevice {
  TextureId CreateTexture(std::span<const Bitmap> levels) override {
    live.emplace(++lastTexture, levels.front().size);
    return lastTexture;
  }
  void UpdateTexture(TextureId, const Bitmap&, Pixels min, Pixels end) override { updates.emplace_back(min, end); }
  void DestroyTexture(TextureId texture) override { live.erase(texture); }
  void BeginFrame(Pixels size, Color, bool, std::span<const Rect> areas) override {
    frameSize = size;
    redrawn.assign(areas.begin(), areas.end());
    vertices.clear();
    drawnWith.clear();
  }
  void DrawTriangles(std::span<const Vertex> batch, const DrawState& state) override {
    vertices.insert(vertices.end(), batch.begin(), batch.end());
    drawnWith.insert(state.texture);
  }
  Bitmap ReadFrame() override { return Bitmap(frameSize); }

  TextureId lastTexture = 0;
  std::map<TextureId, Pixels> live;  ///< With their sizes.
  Pixels frameSize;
  std::vector<Vertex> vertices;
  std::set<TextureId> drawnWith;                   ///< In this frame.
  std::vector<Rect> redrawn;                       ///< The parts of this frame drawn anew; none if all.
  std::vector<std::pair<Pixels, Pixels>> updates;  ///< The rectangles of all texture updates.
};

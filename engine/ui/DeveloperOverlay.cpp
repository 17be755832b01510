/*
 * Live overlays share one ImGui frame, whose draw lists are then redrawn with the engine's own
 * painter. RunAll must come before DrawAll: it creates ImGui on first need, opens the frame at the
 * first live overlay and closes it after the last. The shared flag shown tells HasPointer and
 * DrawAll whether there was such a frame, and so whether ImGui may be asked at all.
 */
#include "engine/ui/DeveloperOverlay.h"

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/Engine.h"
#include "engine/core/Roster.h"
#include "engine/core/Time.h"
#include "engine/device/FileSystem.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Texture.h"
#include "engine/input/Input.h"
#include "engine/ui/Markup.h"

namespace {

constexpr float kFontSize = 32;

/// Dear ImGui and its font. Nothing of it exists until an overlay is live.
class Gui {
 public:
  Gui() {
    ImGui::CreateContext();
    // Keeps ImGui from saving window positions to a file.
    ImGui::GetIO().IniFilename = nullptr;
    ImFontAtlas& fonts = *ImGui::GetIO().Fonts;
    const Platform& platform = Engine::Current().platform();
    // An unreadable file counts as empty and leads to ImGui's built-in font.
    fontFile_ = platform.files.Read(platform.typesetter.PlainFontFile()).value_or("");
    ImFontConfig config;
    // The atlas would otherwise free the string's memory. It keeps pointing there, so fontFile_
    // must last until DestroyContext.
    config.FontDataOwnedByAtlas = false;
    if (fontFile_.empty()) {
      fonts.AddFontDefault();
    } else {
      fonts.AddFontFromMemoryTTF(fontFile_.data(), static_cast<int>(fontFile_.size()), kFontSize, &config,
                                 fonts.GetGlyphRangesCyrillic());
    }
    atlas_.emplace(Glyphs(fonts));
  }
  ~Gui() { ImGui::DestroyContext(); }

  Texture& atlas() { return *atlas_; }

 private:
  static Bitmap Glyphs(ImFontAtlas& fonts) {
    unsigned char* coverage = nullptr;
    Pixels size;
    fonts.GetTexDataAsAlpha8(&coverage, &size.x, &size.y);
    Bitmap bitmap(size);
    std::transform(coverage, coverage + bitmap.pixels.size(), bitmap.pixels.begin(), [](std::uint8_t alpha) {
      // White, premultiplied by coverage, so that the vertex colour alone tints it: 128 becomes
      // 128 in all four channels.
      return Rgba{alpha, alpha, alpha, alpha};
    });
    return bitmap;
  }

  std::string fontFile_;
  std::optional<BitmapTexture> atlas_;
};

struct Overlays {
  Roster<DeveloperOverlay> all;
  std::optional<Gui> gui;
  bool shown = false;
};

/// Between screen points and ImGui's, either way.
Vec2 Flipped(float x, float y) { return {x, static_cast<float>(Screen::Size().y) - y}; }

void BeginGuiFrame() {
  ImGuiIO& io = ImGui::GetIO();
  const Vec2 screen(Screen::Size());
  // On a screen 1080 high, a pointer at y 1000 is at 80 for ImGui.
  const Vec2 pointer = Flipped(Input::PointerPosition().x, Input::PointerPosition().y);
  io.DisplaySize = {screen.x, screen.y};
  // Unscaled, so windows keep their pace while game time is slowed or stopped.
  io.DeltaTime = Time::UnscaledDelta();
  io.MousePos = {pointer.x, pointer.y};
  io.MouseDown[0] = Input::PointerHeld();
  ImGui::NewFrame();
}

void DrawCommand(Painter& painter, const ImDrawList& list, const ImDrawCmd& command, Texture& atlas) {
  std::vector<Vertex> vertices;
  vertices.reserve(command.ElemCount);
  for (const ImDrawIdx index : std::span(list.IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
    const ImDrawVert& vertex = list.VtxBuffer[index];
    const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
    vertices.push_back({painter.view().Point(Flipped(vertex.pos.x, vertex.pos.y)),
                        {vertex.uv.x, vertex.uv.y},
                        Premultiply({color.x, color.y, color.z, color.w})});
  }
  const ImVec4& clip = command.ClipRect;
  // Flipping swaps top and bottom, so the lower left corner takes w and the upper right takes y:
  // 100 to 300 from the top becomes 780 to 980 on a height of 1080.
  painter.DrawTriangles(vertices, &atlas, painter.view().Bounds({Flipped(clip.x, clip.w), Flipped(clip.z, clip.y)}));
}

// The first letter's style serves for all, so the run must be uniform and not empty.
void WriteRun(std::span<const Letter> run) {
  const std::string text = ToUtf8(run);
  const std::optional<Color>& own = run.front().color;
  const ImVec4 color = own ? ImVec4(own->r, own->g, own->b, own->a) : ImGui::GetStyleColorVec4(ImGuiCol_Text);
  // Goes through a format, so that a percent sign in the text stays plain text.
  ImGui::TextColored(color, "%s", text.c_str());
  // There is no bold face: the run is struck twice.
  const ImVec2 corner = ImGui::GetItemRectMin();
  if (run.front().bold) ImGui::GetWindowDrawList()->AddText({corner.x + 1, corner.y}, ImColor(color), text.c_str());
  // The next run follows without a gap; TaggedText ends the line.
  ImGui::SameLine(0, 0);
}

}  // namespace

DeveloperOverlay::DeveloperOverlay() { Service<Overlays>().all.Add(this); }

bool DeveloperOverlay::HasPointer() { return Service<Overlays>().shown && ImGui::GetIO().WantCaptureMouse; }

void DeveloperOverlay::SetFontSize(float size) {
  // The scale is relative: 48 pixels with a font of 32 give 1.5.
  ImGui::SetWindowFontScale(std::max(size, 1.F) / ImGui::GetFont()->FontSize);
}

void DeveloperOverlay::TaggedText(std::string_view text) {
  const std::vector<Letter> letters = StyledLetters(text);
  for (auto begin = letters.begin(); begin != letters.end();) {
    const auto end = std::find_if(begin, letters.end(), [&](const Letter& letter) {
      return letter.code == '\n' || letter.bold != begin->bold || letter.color != begin->color;
    });
    // Only a line break stops the search at its first letter. It is consumed here, or the loop
    // would not move on.
    if (end == begin) {
      ImGui::NewLine();
      ++begin;
    } else {
      WriteRun({std::exchange(begin, end), end});
    }
  }
  ImGui::NewLine();
}

void DeveloperOverlay::RunAll() {
  Overlays& overlays = Service<Overlays>();
  overlays.shown = false;
  overlays.all.ForEach([&](DeveloperOverlay& overlay) {
    if (!overlay.live()) return;
    if (!overlays.gui) overlays.gui.emplace();
    if (!std::exchange(overlays.shown, true)) BeginGuiFrame();
    Guard([&] { overlay.OnOverlay(); });
  });
  // Render needs a frame begun by NewFrame.
  if (!overlays.shown) return;
  ImGui::ErrorCheckEndFrameRecover(nullptr);  // An overlay that failed has left its window open.
  ImGui::Render();
}

void DeveloperOverlay::DrawAll(Painter& painter) {
  Overlays& overlays = Service<Overlays>();
  if (!overlays.shown) return;
  const ImDrawData& frame = *ImGui::GetDrawData();
  for (const ImDrawList* list : std::span(frame.CmdLists, frame.CmdListsCount)) {
    for (const ImDrawCmd& command : list->CmdBuffer) DrawCommand(painter, *list, command, overlays.gui->atlas());
  }
}

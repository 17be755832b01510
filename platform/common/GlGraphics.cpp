/*
 * Draws textured, tinted triangles with OpenGL ES into the window, a canvas or an off-screen
 * target. BeginFrame picks and clears the target and sets `origin_`, which SetClip and ReadFrame
 * then rely on, so it must come before any drawing. ShowInWindow copies the canvas to the window
 * when the frame was not drawn there directly. Texture sizes are tallied along the way, to tell
 * when freed memory should go back to the system.
 */
#include "platform/common/GlGraphics.h"

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

#include <GLES3/gl3.h>
#include <malloc.h>

namespace {

/// After pictures of this many pixels have come or gone, freed memory is worth handing back.
constexpr std::int64_t kPixelsWorthTrimming = 1'000'000;

/// Blocks from this size up get mappings of their own.
constexpr int kOwnMappingBytes = 1 << 18;

// Positions are in pixels from the lower left corner. In a frame 1920 wide, x = 480 becomes 480 /
// 1920 * 2 - 1 = -0.5.
constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 frameSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec2 place;
out vec4 tint;
void main() {
  place = uv;
  tint = color;
  gl_Position = vec4(position / frameSize * 2.0 - 1.0, 0.0, 1.0);
})";

// One mip level is sampled, since blending two costs a third more in software. The bias picks the sharper one.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D page;
in vec2 place;
in vec4 tint;
out vec4 pixel;
void main() { pixel = texture(page, place, -0.4) * tint; })";

// A program of its own, so that all other drawing is spared the second look-up.
constexpr const char* kMaskedFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D page;
uniform sampler2D mask;
uniform vec4 maskArea;
in vec2 place;
in vec4 tint;
out vec4 pixel;
void main() { pixel = texture(page, place, -0.4) * tint * texture(mask, (place - maskArea.xy) / maskArea.zw).a; })";

// Compile results are not asked for one by one: a shader that failed to compile also fails the
// link, which is checked.
GLuint LinkProgram(const char* fragmentShader) {
  const GLuint program = glCreateProgram();
  for (const auto& [kind, source] :
       {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, fragmentShader}}) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
  }
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked == GL_TRUE) return program;
  std::array<char, 256> reason{};
  glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
  throw std::runtime_error("The graphics driver refused the game's shader (" + std::string(reason.data()) + ").");
}

// Describes one field of Vertex in the buffer bound at the time. Byte values are normalised, so
// 255 reaches the shader as 1.
void DescribeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

GlGraphics::GlGraphics() : plain_(LinkProgram(kFragmentShader)), masked_(LinkProgram(kMaskedFragmentShader)) {
  // Pages and their decoded pixels are large and short-lived. In mappings of their own they go back to the system when
  // freed, instead of leaving holes in the heap that the next scene's pages fit badly. A fixed threshold also keeps the
  // allocator from raising it after each such block is freed.
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
  GLuint vertices = 0;
  glGenBuffers(1, &vertices);
  // Stays bound from here on. DrawTriangles refills whichever buffer is bound, while the
  // attributes go on reading this one.
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  DescribeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
  DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
  DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));

  glEnable(GL_BLEND);
  // Expects colours already multiplied by their alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // The renderbuffers get their storage in Bind, once a size is known.
  for (Target* target : {&offScreen_, &canvas_}) {
    glGenFramebuffers(1, &target->framebuffer);
    glGenRenderbuffers(1, &target->renderbuffer);
  }

  // Stands in where a draw has no texture, so that the same shader yields the plain tint.
  Bitmap white({1, 1});
  white.at(0, 0) = {255, 255, 255, 255};
  white_ = CreateTexture({&white, 1});
}

TextureId GlGraphics::CreateTexture(std::span<const Bitmap> levels) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // A texture with a single level must not use a mipmap filter.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels.size() > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  // Without this limit the driver would expect levels all the way down to one pixel, and treat a
  // shorter chain as incomplete. Three levels give a limit of 2.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(levels.size()) - 1);
  std::int64_t& pixels = texturePixels_[texture];
  for (std::size_t level = 0; level < levels.size(); ++level) {
    const Bitmap& bitmap = levels[level];
    pixels += std::ssize(bitmap.pixels);
    glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RGBA8, bitmap.size.x, bitmap.size.y, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, bitmap.pixels.data());
  }
  pixelsChanged_ += pixels;
  return texture;
}

// Uploads the area from `min` up to but not including `end`. The bitmap is the whole picture, not
// a cut-out of the area.
void GlGraphics::UpdateTexture(TextureId texture, const Bitmap& bitmap, Pixels min, Pixels end) {
  if (end.x <= min.x || end.y <= min.y) return;
  glBindTexture(GL_TEXTURE_2D, texture);
  // Tells the driver how far apart the rows lie in the full bitmap. It is set back to 0 below,
  // since CreateTexture uploads rows without gaps.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, bitmap.size.x);
  glTexSubImage2D(GL_TEXTURE_2D, 0, min.x, min.y, end.x - min.x, end.y - min.y, GL_RGBA, GL_UNSIGNED_BYTE,
                  &bitmap.at(min.x, min.y));
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

void GlGraphics::DestroyTexture(TextureId texture) {
  glDeleteTextures(1, &texture);
  if (const auto found = texturePixels_.find(texture); found != texturePixels_.end()) {
    // Pixels that go count like pixels that come, because both leave memory to hand back.
    pixelsChanged_ += found->second;
    texturePixels_.erase(found);
  }
}

/// Decoding pictures leaves scratch memory behind, and a closed scene its pages, which would otherwise stay with the
/// game until it quits. Before a new scene's pages are decoded, the old ones' room is handed back.
void GlGraphics::HandBackFreedMemory() {
  // The tally starts again at every call, so what counts is the change since the last frame. One
  // page of 1024 by 1024, at 1,048,576 pixels, is enough.
  if (std::exchange(pixelsChanged_, 0) < kPixelsWorthTrimming) return;
  glFinish();  // The driver lets go of what it copied the pixels through.
  malloc_trim(0);
}

void GlGraphics::Bind(Target& target, Pixels size) {
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  // New storage is made when the size changes; otherwise the target keeps its picture.
  if (size == target.size) return;
  target.size = size;
  glBindRenderbuffer(GL_RENDERBUFFER, target.renderbuffer);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target.renderbuffer);
}

void GlGraphics::BindWindow(Pixels size, bool whole) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // The picture may be smaller than the window, so a full redraw also blackens the border round
  // it.
  if (whole && window_ != size) {
    // Clearing obeys the scissor, and a clip left from the last draw would spare part of the
    // border.
    SetClip(std::nullopt);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  origin_ = pictureOrigin_;
}

void GlGraphics::BeginFrame(Pixels size, Color background, bool offScreen, std::span<const Rect> redrawn) {
  const Rect whole{Vec2(0), Vec2(size)};
  // No areas means the whole frame.
  if (redrawn.empty()) redrawn = std::span(&whole, 1);
  // Other targets hold the picture at their corner; BindWindow moves the origin for the window.
  origin_ = Pixels(0);
  if (offScreen || !drawsInWindow_) {
    Bind(offScreen ? offScreen_ : canvas_, size);
  } else {
    BindWindow(size, redrawn.front() == whole);
  }
  frameSize_ = size;
  HandBackFreedMemory();
  glViewport(origin_.x, origin_.y, size.x, size.y);
  // Uniforms belong to a program, so each needs the size.
  for (const GLuint program : {masked_, plain_}) {
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "frameSize"), static_cast<float>(size.x), static_cast<float>(size.y));
  }
  glClearColor(background.r, background.g, background.b, 1);
  // Clears just these areas, so the rest of the target keeps what was drawn before.
  for (const Rect& area : redrawn) {
    SetClip(area);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  SetClip(std::nullopt);
}

void GlGraphics::ShowInWindow() const {
  if (drawsInWindow_) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, canvas_.framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // The scissor would cut the copy as well as the clear.
  SetClip(std::nullopt);
  if (window_ != canvas_.size) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  const Pixels end = pictureOrigin_ + canvas_.size;
  glBlitFramebuffer(0, 0, canvas_.size.x, canvas_.size.y, pictureOrigin_.x, pictureOrigin_.y, end.x, end.y,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  // Binds the canvas for reading again too, so that ReadFrame does not read the window.
  glBindFramebuffer(GL_FRAMEBUFFER, canvas_.framebuffer);
}

void GlGraphics::SetClip(const std::optional<Rect>& clip) const {
  if (!clip) return glDisable(GL_SCISSOR_TEST);
  // Rounds both edges rather than the size, so that neighbouring clips meet without a gap. Edges
  // at 10.4 and 20.6 become 10 and 21, a width of 11.
  const Pixels min = Pixels(glm::round(clip->min)) + origin_;
  // A clip turned inside out becomes an empty one that hides everything, where a negative size
  // would be a GL error.
  const Pixels size = glm::max(Pixels(glm::round(clip->max)) + origin_ - min, Pixels(0));
  glEnable(GL_SCISSOR_TEST);
  glScissor(min.x, min.y, size.x, size.y);
}

void GlGraphics::UseMask(TextureId mask, const Rect& area) const {
  glUseProgram(mask != 0 ? masked_ : plain_);
  if (mask == 0) return;
  glUniform1i(glGetUniformLocation(masked_, "mask"), 1);
  // The area is in the page's texture coordinates. With a minimum of 0.25 and a size of 0.5, a
  // place at 0.5 reads the middle of the mask.
  glUniform4f(glGetUniformLocation(masked_, "maskArea"), area.min.x, area.min.y, area.size().x, area.size().y);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, mask);
  // Back to unit 0, or the page bound next would replace the mask.
  glActiveTexture(GL_TEXTURE0);
}

// Sets clip, program and texture anew each time, so no draw depends on the one before.
void GlGraphics::DrawTriangles(std::span<const Vertex> vertices, const DrawState& state) {
  SetClip(state.clip);
  UseMask(state.mask, state.maskArea);
  glBindTexture(GL_TEXTURE_2D, state.texture != 0 ? state.texture : white_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

Bitmap GlGraphics::ReadFrame() {
  Bitmap frame(frameSize_);
  glReadPixels(origin_.x, origin_.y, frame.size.x, frame.size.y, GL_RGBA, GL_UNSIGNED_BYTE, frame.pixels.data());
  // GL delivers the bottom row first, so rows are swapped from the outside in. Of five rows, 0
  // trades with 4 and 1 with 3, and the middle one stays.
  for (int top = 0, bottom = frame.size.y - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(&frame.at(0, top), &frame.at(0, top) + frame.size.x, &frame.at(0, bottom));
  }
  return frame;
}

void GlGraphics::Finish() { glFinish(); }

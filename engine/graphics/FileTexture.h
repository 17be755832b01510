#pragma once

#include <span>
#include <string>

#include "engine/graphics/Texture.h"

/// A page of a baked picture. It is baked at full and at half size, and each is loaded only if it is needed. A frame
/// that loads one size and does without the other frees that. While the half is on the device, the whole is decoded
/// on a thread.
class FileTexture : public Texture {
 public:
  /// The path is without the extension.
  FileTexture(const std::string& path, Pixels size);
  ~FileTexture() override;

  /// Frees the device's copies of all baked pictures; those still in use come back when next drawn.
  static void ReleaseAll();

  TextureId Prepare() override { return PrepareFor(Vec2(whole_.size)); }
  TextureId PrepareFor(Vec2 span) override;
  void Want(Vec2 span) override;
  void Foresee(Vec2 span) override;
  Cover CoverOf(const Rect& uv) const override { return coverage_.Of(uv); }
  /// Decodes the part of the file that `uv` covers anew: a piece needs no more memory than its own pixels. A file that
  /// is absent or damaged is reported, and gives a single clear pixel.
  Bitmap Read(const Rect& uv) const;

 private:
  struct Copy {
    FileTexture* page;
    std::string path;
    Pixels size;
    int smallerLevels;  ///< Its mipmaps.
    TextureId id = 0;
    std::int64_t lastWanted = -1;  ///< The frame.

    int area() const { return size.x * size.y; }
  };
  struct Copies;
  struct Decoded;

  /// Decodes all that is wanted of any page, several files at a time.
  static void LoadWanted();
  /// Uploads the pages decoded ahead that are ready, and waits for those of them that are wanted now.
  static void UploadAhead(std::span<Copy* const> wanted);
  static std::optional<Decoded> Decode(const std::string& file, int smallerLevels);
  static bool DecodingAhead(const Copy& copy);
  /// Answers whether the copy is on its way: not if too much is being decoded already.
  static bool DecodeAhead(Copy& copy);
  /// Lets the half copy be drawn while the whole one is decoded on a thread, so that a zoom does not make a frame wait.
  /// It is at most half as sharp, and only for a few frames. The other way, the half is quickly decoded, and the whole
  /// goes first so as to make room for it.
  bool HalfStandsIn();

  Copy& CopyFor(Vec2 span);
  Copy& WantedFor(Vec2 span);
  Copy& OtherThan(const Copy& copy) { return &copy == &whole_ ? half_ : whole_; }
  void Upload(Copy& copy, std::optional<Decoded> decoded);
  void Unload(Copy& copy);

  Copy whole_, half_;
  Coverage coverage_;
};

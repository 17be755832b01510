#pragma once

#include <memory>
#include <optional>
#include <string>

/// An Opus file of the content. Nothing is read until its length or its bytes are asked for.
class SoundClip {
 public:
  explicit SoundClip(std::string path);

  /// Within the content.
  const std::string& path() const { return path_; }
  /// The file's name without folder and extension.
  const std::string& name() const { return name_; }
  /// In seconds, found without decoding; 0 for a damaged file, which is reported.
  float length() const;
  /// The encoded file, for the sound device.
  std::string ReadBytes() const;

 private:
  std::string path_, name_;
  mutable std::optional<float> length_;
};

using ClipRef = std::shared_ptr<const SoundClip>;

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/SoundClip.h"
#include "engine/graphics/Picture.h"
#include "engine/scene/Template.h"

/// What code asks for by a path beneath `content/resources/`, without the extension. Whatever is absent comes back
/// empty; whether that is a fault is for the caller to say.
class Resources {
 public:
  /// Where they lie within the content.
  static constexpr const char* kFolder = "resources/";

  static ClipRef Clip(const std::string& path);
  /// The clips in and beneath a folder, sorted by path.
  static std::vector<ClipRef> Clips(const std::string& folder);
  static SpriteRef Sprite(const std::string& path);
  static std::vector<SpriteRef> Sprites(const std::string& folder);
  static Template FindTemplate(const std::string& path);
  /// A `.json`, `.xml` or `.txt` file.
  static std::optional<std::string> Text(const std::string& path);
  /// A `.yaml` file, to be read with `ReadAs`.
  static Data Yaml(const std::string& path);
};

/*
 * Turns short paths into content files by adding the folder and an extension, and hands them to
 * the loader for their kind. Clips are kept in one shared map by full path, so a single request
 * and a folder listing give the same object.
 */
#include "engine/resources/Resources.h"

#include <map>

#include "engine/core/Service.h"
#include "engine/resources/Content.h"

namespace {

/// One object for each file, so that clips can be compared and their lengths are read once.
struct KnownClips {
  std::map<std::string, ClipRef> byFile;
};

ClipRef ClipOf(const std::string& file) {
  ClipRef& clip = Service<KnownClips>().byFile[file];
  if (!clip) clip = std::make_shared<SoundClip>(file);
  return clip;
}

}  // namespace

ClipRef Resources::Clip(const std::string& path) {
  const std::string file = kFolder + path + ".opus";
  // Existence is checked first because ClipOf makes and keeps a SoundClip for whatever name it is
  // given.
  return Content::Exists(file) ? ClipOf(file) : nullptr;
}

std::vector<ClipRef> Resources::Clips(const std::string& folder) {
  std::vector<ClipRef> clips;
  for (const std::string& file : Content::List(kFolder + folder)) {
    if (file.ends_with(".opus")) clips.push_back(ClipOf(file));
  }
  return clips;
}

SpriteRef Resources::Sprite(const std::string& path) { return FindSprite(kFolder + path); }

std::vector<SpriteRef> Resources::Sprites(const std::string& folder) {
  std::vector<SpriteRef> sprites;
  for (const std::string& file : Content::List(kFolder + folder)) {
    if (!file.ends_with(Picture::kExtension)) continue;
    // The name is cut at its last dot, since FindSprite is given paths without an extension, as in
    // Sprite.
    if (SpriteRef sprite = FindSprite(file.substr(0, file.rfind('.')))) sprites.push_back(sprite);
  }
  return sprites;
}

Template Resources::FindTemplate(const std::string& path) { return Template::Find(kFolder + path); }

std::optional<std::string> Resources::Text(const std::string& path) {
  // The first that can be read wins, so a .json hides a .txt of the same name.
  for (const char* extension : {".json", ".xml", ".txt"}) {
    if (auto text = Content::Read(kFolder + path + extension)) return text;
  }
  return std::nullopt;
}

Data Resources::Yaml(const std::string& path) {
  const std::string file = kFolder + path + ".yaml";
  // Content::Yaml throws for an absent file, so that case is answered here; a malformed one still
  // throws.
  return Content::Exists(file) ? Content::Yaml(file) : Data();
}

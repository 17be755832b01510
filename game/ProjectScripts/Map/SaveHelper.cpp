/*
 * Writes a map point as an XML element and reads such elements back into the points. `Load`
 * matches them by position alone, so the order of `MiniGames` has to agree with the order of the
 * elements in the file. Whatever the file does not give leaves the point's present values in
 * place.
 */
#include "game/ProjectScripts/Map/SaveHelper.h"

#include <sstream>

#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/FileSystem.h"
#include "framework/core/VyxSettings.h"
#include "game/ProjectScripts/Map/Main.h"

namespace {

/// Empty when the file is absent or broken.
pugi::xml_document ReadOrCreate(const std::string& path) {
  pugi::xml_document document;
  const std::optional<std::string> text = Device::Files().Read(path);
  if (!text) {
    Device::Files().Write(path, "");
  } else if (const pugi::xml_parse_result parsed = document.load_string(text->c_str()); !parsed) {
    Log::Warning("{}: {}", path, parsed.description());
    // pugixml keeps what it had parsed before the error, so the document is cleared to keep half a
    // file from being applied.
    document.reset();
  }
  return document;
}

}  // namespace

REGISTER_COMPONENT(SaveableObject);
REGISTER_COMPONENT(SaveHelper);

std::optional<std::string> SaveableObject::GetMiniGame() const {
  const auto point = object().Get<MiniGamesCrossOptions>();
  if (!point) return std::nullopt;
  pugi::xml_document document;
  pugi::xml_node element = document.append_child("miniGame");
  element.append_attribute("scenes") = point->m_CompleteToOpen;
  element.append_attribute("isActive") = point->m_IsActive;
  // The name is not used by `Load`, so renaming an object does not affect the reading.
  element.text() = object().name().c_str();
  std::ostringstream text;
  element.print(text, "", pugi::format_raw);
  return std::move(text).str();
}

void SaveHelper::Describe(Schema<SaveHelper>& schema) {
  schema.Field("MiniGames", &SaveHelper::MiniGames).Operation("Load", &SaveHelper::Load);
}

void SaveHelper::Load() {
  const pugi::xml_document document = ReadOrCreate(Map::Main::Path());
  pugi::xml_node next = document.child("root").child("miniGame");
  for (const Handle<SaveableObject>& listed : MiniGames) {
    // Moves on before the checks below, so that a listed object without a point still uses up its
    // element and the later ones stay matched. Past the last element this is a null node, on which
    // pugixml's calls do nothing.
    const pugi::xml_node element = std::exchange(next, next.next_sibling("miniGame"));
    const auto point = listed->object().Get<MiniGamesCrossOptions>();
    if (!point) continue;
    if (VyxSettings::isUnlockedProgress()) {
      point->m_IsActive = true;
    } else {
      // The present value is passed as the default, so a missing element or attribute changes
      // nothing.
      point->m_CompleteToOpen = element.attribute("scenes").as_int(point->m_CompleteToOpen);
      point->m_IsActive = element.attribute("isActive").as_bool(point->m_IsActive);
    }
  }
}

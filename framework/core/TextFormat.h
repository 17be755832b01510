#pragma once

#include <cstdint>

/// How the tables of texts are written. Both JSON formats are read alike, as are both XML formats; `Obsolete` is CSV.
enum class TextFormat : std::uint8_t { none, JsonSingleRoot, XmlSingleRoot, Obsolete, JsonSeveralRoot, XmlSeveralRoot };

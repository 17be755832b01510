#pragma once

#include <string>

#include "engine/graphics/Bitmap.h"

/// The bytes of a PNG file that shows an opaque bitmap, such as a captured frame.
std::string EncodePng(const Bitmap& bitmap);

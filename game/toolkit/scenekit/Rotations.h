#pragma once

#include "engine/core/Math.h"

/// The angles that lie a share of the way along the shorter arc between two rotations.
Vec3 MixRotations(Vec3 from, Vec3 to, float share);

/// Whether two sets of angles turn a thing alike, to within a sixth of a degree.
bool SameRotation(Vec3 a, Vec3 b);

#pragma once

#include <string>

/// What a tester needs to know of this build: versions, the device, the rules of ads and of the request for a rating,
/// and the notifications to come. It has the tags of `Text`.
std::string BuildReport();

#pragma once

#include <array>

#include "history/DrawRecord.h"

namespace numerant {

inline constexpr int kBuiltInDrawCount = 440;

// The history the program starts from when no stored history of the user's is found.
const std::array<DrawRecord, kBuiltInDrawCount>& BuiltInDraws();

}  // namespace numerant

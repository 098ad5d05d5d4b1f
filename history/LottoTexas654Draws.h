#pragma once

#include <array>
#include <span>

#include "history/DrawRecord.h"

namespace numerant {

inline constexpr int kLottoTexas654DrawCount = 1720;

// The built-in history of the six-of-54 game: its published draws up to December 28, 2019.
std::span<const DrawRecord> LottoTexas654Draws();

}  // namespace numerant

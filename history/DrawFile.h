#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "history/DrawRecord.h"

namespace numerant {

// The largest stored history the reader takes: kMostDraws draws in the written layout take
// about 1.2 MB, and this leaves room for line ends and blanks of hand-edited files.
inline constexpr std::size_t kMostDrawFileBytes = 4 * 1024 * 1024;

// The text form of a history, one line a draw: "draw,date,n1,n2,n3,n4,n5,n6" with the ISO
// date of the draw and its numbers in stored order, under that heading line.
std::string FormatDrawFile(const std::vector<DrawRecord>& archive);

struct ParsedDrawFile {
  enum class Problem {
    kNone,
    kDamaged,       // the text is not a whole, valid history
    kBeyondLimits,  // larger than kMostDrawFileBytes, or more than kMostDraws draws
  };
  std::vector<DrawRecord> archive;
  Problem problem = Problem::kNone;
  std::string error;  // empty when the text is a whole, valid history
};

// Accepts only a history that could have come from FormatDrawFile: indexes 0, 1, 2 ... without
// a gap, each date the calendar date of its index, six different numbers from 1 to 50 per draw,
// at least minimumDraws and at most kMostDraws draws. A byte-order mark, CRLF line ends, blank
// lines at the end and blanks around fields leave the history the same.
ParsedDrawFile ParseDrawFile(std::string_view text, int minimumDraws);

}  // namespace numerant

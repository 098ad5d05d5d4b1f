#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "history/DrawRecord.h"

namespace numerant {

// The text form of a history, one line a draw: "draw,date,n1,n2,n3,n4,n5,n6" with the ISO
// date of the draw and its numbers in stored order, under that heading line.
std::string FormatDrawFile(const std::vector<DrawRecord>& archive);

struct ParsedDrawFile {
  std::vector<DrawRecord> archive;
  std::string error;  // empty when the text is a whole, valid history
};

// Accepts only a history that could have come from FormatDrawFile: indexes 0, 1, 2 ... without
// a gap, each date the calendar date of its index, six different numbers from 1 to 50 per draw,
// and at least minimumDraws draws.
ParsedDrawFile ParseDrawFile(std::string_view text, int minimumDraws);

}  // namespace numerant

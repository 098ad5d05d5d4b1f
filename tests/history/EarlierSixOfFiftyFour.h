#pragma once

#include <string>
#include <vector>

#include "history/DrawCalendar.h"
#include "history/DrawRecord.h"
#include "history/Game.h"

namespace numerant {

// The lines of the two bonus-ball draws that the earlier version held as six-of-54 draws 292
// and 293.
inline constexpr const char* kEarlierApril19 = "292,2006-04-19,39,14,8,35,7,17";
inline constexpr const char* kEarlierApril22 = "293,2006-04-22,6,21,31,28,26,13";

// A history of the six-of-54 game as the earlier version wrote it: `lines` (the two bonus-ball
// draws) before draw 292, every draw from 292 on numbered two higher than now.
inline std::string EarlierSixOfFiftyFourFile(const std::vector<DrawRecord>& archive,
                                             const std::vector<std::string>& lines = {
                                                 kEarlierApril19, kEarlierApril22}) {
  const Game& game = *GameById("lotto-texas-6-54");
  std::string text = "draw,date,n1,n2,n3,n4,n5,n6\n";
  for (std::size_t k = 0; k < archive.size(); ++k) {
    if (k == 292)
      for (const std::string& line : lines) text += line + '\n';
    const std::size_t index = k < 292 ? k : k + 2;
    text += std::to_string(index) + ',' + IsoDateOfDraw(game, static_cast<DrawIndex>(k));
    for (std::uint8_t n : archive[k].numbers) text += ',' + std::to_string(n);
    text += '\n';
  }
  return text;
}

}  // namespace numerant

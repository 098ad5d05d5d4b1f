#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "history/DrawCalendar.h"
#include "history/DrawRecord.h"
#include "history/Game.h"

namespace numerant {

// A line of the lottery's published layout for draw k of the game, dated by its schedule.
inline std::string PublishedLine(const Game& game, DrawIndex k, const DrawRecord& draw) {
  const DrawDate date = DateOfDraw(game, k);
  std::string line = "Lotto Texas," + std::to_string(date.month) + ',' + std::to_string(date.day) +
                     ',' + std::to_string(date.year);
  for (std::uint8_t n : draw.numbers) line += ',' + std::to_string(n);
  return line + '\n';
}

// The bonus-ball game's 310 lines as the lottery's file holds them: Wednesdays and Saturdays from
// May 7, 2003 to April 22, 2006, each with six different numbers of 1 to 44.
inline std::string BonusBallLines() {
  std::string text;
  int line = 0;
  for (int day = DayNumber({2003, 5, 7}); day <= DayNumber({2006, 4, 22}); ++day) {
    const int weekday = WeekdayOf(day);
    if (weekday != 3 && weekday != 6) continue;
    const CalendarDay date = CalendarDayOf(day);
    text += "Lotto Texas," + std::to_string(date.month) + ',' + std::to_string(date.day) + ',' +
            std::to_string(date.year);
    for (int i = 0; i < 6; ++i) text += ',' + std::to_string((line * 7 + i * 5) % 44 + 1);
    text += '\n';
    ++line;
  }
  return text;
}

// The lottery's whole file, oldest first: every six-of-50 draw given, the six-of-54 draws up to
// May 3, 2003 (draws 0 to 291), the bonus-ball game's lines, then the six-of-54 draws from 292 on.
inline std::string WholePublishedFile(const Game& early, const std::vector<DrawRecord>& ofEarly,
                                      const Game& later, const std::vector<DrawRecord>& ofLater) {
  std::string text;
  for (std::size_t k = 0; k < ofEarly.size(); ++k)
    text += PublishedLine(early, static_cast<DrawIndex>(k), ofEarly[k]);
  for (std::size_t k = 0; k < 292 && k < ofLater.size(); ++k)
    text += PublishedLine(later, static_cast<DrawIndex>(k), ofLater[k]);
  text += BonusBallLines();
  for (std::size_t k = 292; k < ofLater.size(); ++k)
    text += PublishedLine(later, static_cast<DrawIndex>(k), ofLater[k]);
  return text;
}

}  // namespace numerant

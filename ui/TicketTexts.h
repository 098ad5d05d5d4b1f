#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <span>
#include <string_view>

#include "history/DrawRecord.h"
#include "history/Game.h"
#include "history/Tickets.h"

namespace numerant {

// What a cell shows for "none yet" or "nothing".
inline const QString kNoneText = QStringLiteral("\u2014");

QString TextOf(std::string_view utf8);

// "Wed Sep 18, 2019": draw k's date where a table has little room.
QString ShortDrawDateText(const Game& game, DrawIndex k);
// "about $50"; "$0" for nothing, which is no estimate.
QString EstimateText(double dollars, bool toTheCent);

// "3 11 25 38 44 52", in the order given.
QString NumbersText(std::span<const std::uint8_t> numbers);
// The draw's numbers in stored order, the matched ones in brackets: "3 [11] 17 [25] 40 49".
QString DrawnNumbersText(const DrawRecord& draw, NumberSet matched);
// "4 of 6"; the dash for no match yet (-1).
QString MatchText(int matched);
// Winnings as the book shows them: "$13", "about $50", "jackpot", "2 jackpots and $3",
// "prize not known"; the dash for nothing.
QString WonText(int fixedDollars, int estimateDollars, int jackpots, int notKnownWins);
// "1,234.56": two decimals.
QString DecimalText(double value);
// "$1,234.56": dollars to the cent.
QString CentsText(double dollars);
// A small expected count with two significant digits: "0.0000039", "1.5", "0".
QString FractionText(double value);
// "1 in 25,827,165", "1 in 89,677.66"; the dash for a chance of 0.
QString OddsText(double chance);
// "1,234".
QString CountText(long long count);

QDate DateOf(const CalendarDay& day);
CalendarDay DayOf(QDate date);

}  // namespace numerant

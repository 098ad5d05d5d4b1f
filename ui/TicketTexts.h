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
// The text, or the dash where it is empty ("no match yet", "nothing won").
QString TextOrNone(std::string_view utf8);

// The windows' two dates: "2019-12-28", the short one of a table's column of dates, which sorts
// as it reads, and "Saturday December 28, 2019", the long one of a sentence.
QString ShortDrawDateText(const Game& game, DrawIndex k);
QString LongDrawDateText(const Game& game, DrawIndex k);
QString LongDayText(const CalendarDay& day);
// The short date as a date edit shows it.
inline const QString kShortDateFormat = QStringLiteral("yyyy-MM-dd");
// "about $50"; "$0" for nothing, which is no estimate.
QString EstimateText(double dollars, bool toTheCent);

// The draw's numbers in stored order, the matched ones in brackets: "3 [11] 17 [25] 40 49".
QString DrawnNumbersText(const DrawRecord& draw, NumberSet matched);
// "1,234.56": two decimals.
QString DecimalText(double value);
// "$1,234.56": dollars to the cent.
QString CentsText(double dollars);
// A small expected count with two significant digits: "0.0000039", "1.5", "0".
QString FractionText(double value);
// "1,234".
QString CountText(long long count);

QDate DateOf(const CalendarDay& day);
CalendarDay DayOf(QDate date);

}  // namespace numerant

/*
 * Turns draws, dates and amounts into the QStrings that windows show, and converts between
 * CalendarDay and QDate. Most wording comes as UTF-8 from the history functions and passes through
 * TextOf.
 */
#include "ui/TicketTexts.h"

#include <cmath>
#include <string>

#include "history/DrawCalendar.h"
#include "history/NumberTexts.h"

namespace numerant {

// The length is passed along because a string_view need not end in a zero byte.
QString TextOf(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString TextOrNone(std::string_view utf8) {
  return utf8.empty() ? kNoneText : TextOf(utf8);
}

QString ShortDrawDateText(const Game& game, DrawIndex k) {
  return TextOf(IsoDateOfDraw(game, k));
}

QString LongDrawDateText(const Game& game, DrawIndex k) {
  return TextOf(PlainDrawDateText(game, k));
}

QString LongDayText(const CalendarDay& day) {
  return TextOf(LongDateText(day));
}

QString EstimateText(double dollars, bool toTheCent) {
  const QString amount =
      toTheCent ? CentsText(dollars) : TextOf(DollarsText(std::llround(dollars)));
  // Tested after rounding to the unit shown: 0.4 in whole dollars rounds to 0 and gets no "about",
  // but to the cent it is 40 cents and does.
  const bool nothing = toTheCent ? std::llround(dollars * 100.0) == 0 : std::llround(dollars) == 0;
  return nothing ? amount : QStringLiteral("about ") + amount;
}

QString DrawnNumbersText(const DrawRecord& draw, NumberSet matched) {
  QStringList parts;
  for (std::uint8_t n : draw.numbers) {
    const QString number = QString::number(n);
    parts << ((matched & NumberBit(n)) != 0 ? QLatin1Char('[') + number + QLatin1Char(']')
                                            : number);
  }
  return parts.join(QLatin1Char(' '));
}

QString DecimalText(double value) {
  return TextOf(GroupedFixed(value, 2));
}

QString CentsText(double dollars) {
  const std::string text = GroupedFixed(dollars, 2);
  // Puts the minus before the dollar sign: "-12.50" becomes "-$12.50".
  return text.front() == '-' ? QStringLiteral("-$") + TextOf(text.substr(1))
                             : QLatin1Char('$') + TextOf(text);
}

QString FractionText(double value) {
  return TextOf(Fraction(value));
}

QString CountText(long long count) {
  return TextOf(Thousands(count));
}

QDate DateOf(const CalendarDay& day) {
  return QDate(day.year, day.month, day.day);
}

// An invalid QDate gives year, month and day 0.
CalendarDay DayOf(QDate date) {
  return {date.year(), date.month(), date.day()};
}

}  // namespace numerant

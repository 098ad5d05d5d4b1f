#include "ui/TicketTexts.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "history/DrawCalendar.h"

namespace numerant {

QString TextOf(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString ShortDrawDateText(const Game& game, DrawIndex k) {
  const DrawDate date = DateOfDraw(game, k);
  return QStringLiteral("%1 %2 %3, %4")
      .arg(TextOf(date.weekday.substr(0, 3)), TextOf(MonthName(date.month).substr(0, 3)))
      .arg(date.day)
      .arg(date.year);
}

QString EstimateText(double dollars, bool toTheCent) {
  const QString amount =
      toTheCent ? CentsText(dollars) : TextOf(DollarsText(std::llround(dollars)));
  const bool nothing = toTheCent ? std::llround(dollars * 100.0) == 0 : std::llround(dollars) == 0;
  return nothing ? amount : QStringLiteral("about ") + amount;
}

QString NumbersText(std::span<const std::uint8_t> numbers) {
  QStringList parts;
  for (std::uint8_t n : numbers) parts << QString::number(n);
  return parts.join(QLatin1Char(' '));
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

QString MatchText(int matched) {
  return matched < 0 ? kNoneText : QStringLiteral("%1 of 6").arg(matched);
}

QString WonText(int fixedDollars, int estimateDollars, int jackpots, int notKnownWins) {
  Prize sum;
  sum.fixedDollars = fixedDollars;
  sum.estimateDollars = estimateDollars;
  sum.jackpot = jackpots > 0;
  sum.notKnown = notKnownWins > 0;
  QString text = TextOf(PrizeText(sum));
  if (text.isEmpty()) return kNoneText;
  // The prize text names one jackpot; a ticket may have hit more.
  if (jackpots > 1 && text.startsWith(QStringLiteral("jackpot")))
    text.replace(0, 7, QStringLiteral("%1 jackpots").arg(jackpots));
  return text;
}

QString DecimalText(double value) {
  const long long cents = std::llround(std::fabs(value) * 100.0);
  const QString text =
      CountText(cents / 100) + QStringLiteral(".%1").arg(cents % 100, 2, 10, QLatin1Char('0'));
  return value < 0 && cents != 0 ? QLatin1Char('-') + text : text;
}

QString CentsText(double dollars) {
  const QString text = QLatin1Char('$') + DecimalText(std::fabs(dollars));
  return dollars < 0 && std::llround(dollars * 100.0) != 0 ? QLatin1Char('-') + text : text;
}

QString FractionText(double value) {
  if (!(value > 0)) return QStringLiteral("0");
  const int decimals = std::max(0, 1 - static_cast<int>(std::floor(std::log10(value))));
  return QString::number(value, 'f', decimals);
}

QString OddsText(double chance) {
  if (!(chance > 0)) return kNoneText;
  const double one = 1.0 / chance;
  const double whole = std::round(one);
  // C(N,6) itself is a whole number; the other tiers' odds are not.
  if (std::fabs(one - whole) < 1e-9 * one)
    return QStringLiteral("1 in ") + CountText(static_cast<long long>(whole));
  return QStringLiteral("1 in ") + DecimalText(one);
}

QString CountText(long long count) {
  QString text = TextOf(DollarsText(count));
  text.remove(QLatin1Char('$'));
  return text;
}

QDate DateOf(const CalendarDay& day) {
  return QDate(day.year, day.month, day.day);
}

CalendarDay DayOf(QDate date) {
  return {date.year(), date.month(), date.day()};
}

}  // namespace numerant

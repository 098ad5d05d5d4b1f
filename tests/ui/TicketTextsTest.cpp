#include "ui/TicketTexts.h"

#include <gtest/gtest.h>

#include <QDate>
#include <string>

#include "history/DrawCalendar.h"
#include "history/Game.h"
#include "history/Tickets.h"
#include "ui/FairnessWindow.h"

namespace numerant {
namespace {

const Game& Game654() {
  return *GameById("lotto-texas-6-54");
}

// A column of money keeps one rule: whole dollars where no cent can occur (costs, prizes, what
// was won), cents where they can (the averages by the odds); nothing is written "$0" in a column
// that writes "$0.00".
TEST(TicketTexts, EachMoneyColumnWritesEveryAmountByItsOneRule) {
  const struct {
    double dollars;
    const char* whole;          // DollarsText: the costs, prizes and totals
    const char* cents;          // CentsText: the averages
    const char* wholeEstimate;  // EstimateText to the dollar
    const char* centsEstimate;  // EstimateText to the cent
  } cases[] = {
      {0, "$0", "$0.00", "$0", "$0.00"},
      {3, "$3", "$3.00", "about $3", "about $3.00"},
      {1722, "$1,722", "$1,722.00", "about $1,722", "about $1,722.00"},
      {-218, "-$218", "-$218.00", "about -$218", "about -$218.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dollars);
    EXPECT_EQ(TextOf(DollarsText(static_cast<long long>(c.dollars))), QLatin1String(c.whole));
    EXPECT_EQ(CentsText(c.dollars), QLatin1String(c.cents));
    EXPECT_EQ(EstimateText(c.dollars, false), QLatin1String(c.wholeEstimate));
    EXPECT_EQ(EstimateText(c.dollars, true), QLatin1String(c.centsEstimate));
  }
  // An average below a cent still writes its cents.
  EXPECT_EQ(CentsText(0.004), QStringLiteral("$0.00"));
  EXPECT_EQ(EstimateText(0.994, true), QStringLiteral("about $0.99"));
}

TEST(TicketTexts, CountsTakeThousandsSeparators) {
  EXPECT_EQ(CountText(999), QStringLiteral("999"));
  EXPECT_EQ(CountText(1722), QStringLiteral("1,722"));
  EXPECT_EQ(CountText(1234567), QStringLiteral("1,234,567"));
  // The fairness window's range, as it names the whole history of six of 54.
  const DrawRange all = FairnessPeriodDraws(6, 1720);
  EXPECT_EQ(FairnessRangeText(Game654(), all),
            "Wednesday July 19, 2000 to Saturday December 28, 2019: 1,720 draws");
}

// The two dates of the windows: a table's short one, which a date edit writes alike, and a
// sentence's long one.
TEST(TicketTexts, TheShortDateSortsAsItReadsAndTheLongOneNamesTheWeekday) {
  const struct {
    DrawIndex draw;
    const char* shortText;
    const char* longText;
  } cases[] = {
      {0, "2000-07-19", "Wednesday July 19, 2000"},
      {1, "2000-07-22", "Saturday July 22, 2000"},
      {1719, "2019-12-28", "Saturday December 28, 2019"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShortDrawDateText(Game654(), c.draw), QLatin1String(c.shortText));
    EXPECT_EQ(LongDrawDateText(Game654(), c.draw), QLatin1String(c.longText));
    const CalendarDay day = CalendarDayOf(DrawDay(Game654(), c.draw));
    EXPECT_EQ(DateOf(day).toString(kShortDateFormat), QLatin1String(c.shortText));
    EXPECT_EQ(LongDayText(day), QLatin1String(c.longText));
  }
  // As text, the short dates of a column sort as the days do.
  EXPECT_LT(ShortDrawDateText(Game654(), 1), ShortDrawDateText(Game654(), 1719));
  EXPECT_LT(ShortDrawDateText(Game654(), 9), ShortDrawDateText(Game654(), 10));
}

}  // namespace
}  // namespace numerant

#include "ui/WidgetParts.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateEdit>
#include <QSignalSpy>

#include "history/DrawCalendar.h"
#include "support/BothGames.h"
#include "ui/TicketTexts.h"

namespace numerant {
namespace {

QDate DayOfDraw(int draw) {
  return DateOf(CalendarDayOf(DrawDay(Game654(), draw)));
}

TEST(DrawDateRange, ARangeToTheNewestDrawFollowsItAndAnEarlierOneStays) {
  QDateEdit from;
  QDateEdit to;
  StartOnFirstDraw(from, to, Game654());
  EXPECT_EQ(from.date(), DayOfDraw(0));
  EXPECT_EQ(from.minimumDate(), DayOfDraw(0));
  EXPECT_EQ(to.minimumDate(), DayOfDraw(0));

  QSignalSpy fromChanged(&from, &QDateEdit::dateChanged);
  QSignalSpy toChanged(&to, &QDateEdit::dateChanged);
  QDate newest;
  FollowNewestDraw(from, to, Game654(), 10, newest);
  EXPECT_EQ(newest, DayOfDraw(9));
  EXPECT_EQ(to.date(), DayOfDraw(9));
  EXPECT_EQ(from.maximumDate(), DayOfDraw(9));
  EXPECT_EQ(to.maximumDate(), DayOfDraw(9));

  // A range that ends before the newest draw keeps its end when more draws come.
  to.setDate(DayOfDraw(5));
  const int toldBefore = static_cast<int>(toChanged.count());
  FollowNewestDraw(from, to, Game654(), 20, newest);
  EXPECT_EQ(to.date(), DayOfDraw(5));
  EXPECT_EQ(to.maximumDate(), DayOfDraw(19));

  // One that ends on it ends on the new newest.
  to.setDate(DayOfDraw(19));
  FollowNewestDraw(from, to, Game654(), 30, newest);
  EXPECT_EQ(to.date(), DayOfDraw(29));

  // A shorter history pulls both ends back within it.
  from.setDate(DayOfDraw(25));
  FollowNewestDraw(from, to, Game654(), 5, newest);
  EXPECT_EQ(to.date(), DayOfDraw(4));
  EXPECT_EQ(from.date(), DayOfDraw(4));
  // The windows hear of none of it: they recount once themselves.
  EXPECT_EQ(static_cast<int>(toChanged.count()), toldBefore + 1);
  EXPECT_EQ(fromChanged.count(), 1);

  // An empty history leaves the range on the first day.
  FollowNewestDraw(from, to, Game654(), 0, newest);
  EXPECT_EQ(newest, DayOfDraw(0));
  EXPECT_EQ(to.date(), DayOfDraw(0));
}

}  // namespace
}  // namespace numerant

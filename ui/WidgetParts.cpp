/*
 * Builds table cells, value labels and date edits, and keeps a pair of date edits within a game's
 * draws. StartOnFirstDraw sets the lower limit and belongs before FollowNewestDraw, which falls
 * back on that minimum while there are no draws.
 */
#include "ui/WidgetParts.h"

#include <QDateEdit>
#include <QLabel>
#include <QSignalBlocker>
#include <QStandardItem>

#include "history/DrawCalendar.h"
#include "history/Game.h"
#include "ui/TicketTexts.h"

namespace numerant {

QStandardItem* Cell(const QString& text, Qt::Alignment alignment) {
  auto* item = new QStandardItem(text);
  item->setEditable(false);
  item->setTextAlignment(alignment | Qt::AlignVCenter);
  return item;
}

QLabel* ValueLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  label->setTextFormat(Qt::PlainText);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

QDateEdit* RangeDateEdit(const char* name, const QString& accessibleName, QWidget* parent) {
  auto* edit = new QDateEdit(parent);
  edit->setObjectName(QLatin1String(name));
  edit->setAccessibleName(accessibleName);
  edit->setCalendarPopup(true);
  edit->setDisplayFormat(QStringLiteral("MMM d, yyyy"));
  edit->setEnabled(false);
  return edit;
}

void StartOnFirstDraw(QDateEdit& from, QDateEdit& to, const Game& game) {
  const QDate first = DateOf(CalendarDayOf(DrawDay(game, 0)));
  from.setMinimumDate(first);
  to.setMinimumDate(first);
  from.setDate(first);
}

void FollowNewestDraw(QDateEdit& from, QDateEdit& to, const Game& game, int drawCount,
                      QDate& newest) {
  const QDate now =
      drawCount > 0 ? DateOf(CalendarDayOf(DrawDay(game, drawCount - 1))) : from.minimumDate();
  // Decided before newest and the maximum change, as both feed the comparison. With newest and to
  // both on Sep 18, a draw on Sep 21 moves to there; a to on Sep 10 stays.
  const bool toNewest = !newest.isValid() || to.date() == newest;
  newest = now;
  // Changing the maximum can itself change the date, so the signals are blocked first.
  const QSignalBlocker fromBlocker(&from);
  const QSignalBlocker toBlocker(&to);
  from.setMaximumDate(now);
  to.setMaximumDate(now);
  if (toNewest) to.setDate(now);
}

}  // namespace numerant

/*
 * Builds and adjusts small Qt widgets for the tools' windows, and keeps no state of its own. A
 * pair of date edits is made first, then given its lower limit by the game's first draw, then
 * moved along as draws are added; the caller holds the newest date between those calls. The
 * remaining helpers set up calendars, keyboard order and descriptions on widgets that already
 * exist.
 */
#include "ui/WidgetParts.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardItem>

#include "history/DrawCalendar.h"
#include "history/Game.h"
#include "ui/TicketTexts.h"

namespace numerant {

// The item has no owner until the caller puts it into a model.
QStandardItem* Cell(const QString& text, Qt::Alignment alignment) {
  auto* item = new QStandardItem(text);
  item->setEditable(false);
  item->setTextAlignment(alignment | Qt::AlignVCenter);
  return item;
}

QLabel* ValueLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  // Without this, QLabel guesses the format and could read a value as markup.
  label->setTextFormat(Qt::PlainText);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

QDateEdit* RangeDateEdit(const char* name, const QString& accessibleName, QWidget* parent) {
  auto* edit = new QDateEdit(parent);
  edit->setObjectName(QLatin1String(name));
  edit->setAccessibleName(accessibleName);
  edit->setCalendarPopup(true);
  // QDateEdit has a calendar only once its popup is switched on, hence the order.
  if (QCalendarWidget* calendar = edit->calendarWidget()) SetUpCalendar(*calendar);
  edit->setDisplayFormat(kShortDateFormat);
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
  // Decided before newest is overwritten and before a new maximum can move the date. With newest
  // at 10 May and now 13 May, an end on 10 May moves to 13 May, while one on 3 May stays.
  const bool toNewest = !newest.isValid() || to.date() == newest;
  newest = now;
  const QSignalBlocker fromBlocker(&from);
  const QSignalBlocker toBlocker(&to);
  from.setMaximumDate(now);
  to.setMaximumDate(now);
  // Only after the maximum is raised does the edit accept the later date.
  if (toNewest) to.setDate(now);
}

void SetUpCalendar(QCalendarWidget& calendar) {
  calendar.setFirstDayOfWeek(QLocale().firstDayOfWeek());
  // The calendar's own navigation buttons, which show only an arrow or a value.
  const struct {
    const char* objectName;
    const char* name;
    const char* description;
  } parts[] = {
      {"qt_calendar_prevmonth", "Previous month", "Shows the month before"},
      {"qt_calendar_nextmonth", "Next month", "Shows the month after"},
      {"qt_calendar_monthbutton", "Month", "Chooses the month shown"},
      {"qt_calendar_yearbutton", "Year", "Chooses the year shown"},
      {"qt_calendar_yearedit", "Year", "The year shown"},
  };
  for (const auto& part : parts) {
    auto* widget = calendar.findChild<QWidget*>(QLatin1String(part.objectName));
    // These names belong to Qt's own inner widgets, so one that is not found is passed over.
    if (widget == nullptr) continue;
    widget->setAccessibleName(QLatin1String(part.name));
    widget->setAccessibleDescription(QLatin1String(part.description));
  }
}

void SetTabOrder(std::initializer_list<QWidget*> widgets) {
  QWidget* before = nullptr;
  for (QWidget* widget : widgets) {
    if (widget == nullptr) continue;
    // Links neighbours pairwise: A, nullptr, C gives A to C.
    if (before != nullptr) QWidget::setTabOrder(before, widget);
    before = widget;
  }
}

void DescribeInput(QWidget& input, const QString& purpose, const QString& hint) {
  QString description = purpose;
  if (!hint.isEmpty()) {
    // "Numbers" with the hint "six of them" becomes "Numbers. Six of them".
    if (!description.endsWith(QLatin1Char('.'))) description += QLatin1Char('.');
    // The hint as a sentence of its own.
    description += QLatin1Char(' ') + hint.front().toUpper() + hint.mid(1);
  }
  // Qt tells the bus of a new description itself (QAccessible::DescriptionChanged).
  if (description != input.accessibleDescription()) input.setAccessibleDescription(description);
}

void ReturnPressesFocusedButtons(QWidget& window) {
  // Reaches nested buttons too, but only those that exist at the time of the call.
  for (QPushButton* button : window.findChildren<QPushButton*>()) button->setAutoDefault(true);
}

}  // namespace numerant

#include "ui/DrawDayCalendar.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QPainter>

#include "ui/TicketTexts.h"
#include "ui/WidgetParts.h"

namespace numerant {

DrawDayCalendar::DrawDayCalendar(const Game& game, QDate today, QWidget* parent)
    : QCalendarWidget(parent), game_(&game) {
  setObjectName(QStringLiteral("drawDayCalendar"));
  setAccessibleName(QStringLiteral("First draw"));
  setAccessibleDescription(
      QStringLiteral("The day of the ticket's first draw; only the game's "
                     "draw days can be chosen"));
  // The week starts where the user's locale starts it.
  SetUpCalendar(*this);
  setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);

  const QDate first = DateOf(CalendarDayOf(DrawDay(game, 0)));
  QDate last = game.lastDraw ? DateOf(*game.lastDraw) : today.addYears(2);
  if (last < first) last = first;
  setDateRange(first, last);
  if (const std::optional<QDate> lastDraw = DrawDayFrom(last, -1)) setMaximumDate(*lastDraw);

  // The arrow keys reach the view inside, which moves the selection itself.
  view_ = findChild<QAbstractItemView*>();
  if (view_ != nullptr) view_->installEventFilter(this);
  connect(this, &QCalendarWidget::selectionChanged, this, &DrawDayCalendar::SelectionChanged);
  ChooseDrawDay(today);
}

bool DrawDayCalendar::IsDrawDay(QDate date) const {
  return date.isValid() && date >= minimumDate() && date <= maximumDate() &&
         DrawOnDay(*game_, DayNumber(DayOf(date))).has_value();
}

DrawIndex DrawDayCalendar::SelectedDraw() const {
  return DrawOnDay(*game_, DayNumber(DayOf(chosen_))).value_or(0);
}

std::optional<QDate> DrawDayCalendar::DrawDayFrom(QDate date, int step) const {
  for (; date >= minimumDate() && date <= maximumDate(); date = date.addDays(step))
    if (IsDrawDay(date)) return date;
  return std::nullopt;
}

void DrawDayCalendar::ChooseDrawDay(QDate date) {
  if (date < minimumDate()) date = minimumDate();
  std::optional<QDate> day = DrawDayFrom(date, 1);
  if (!day) day = DrawDayFrom(date > maximumDate() ? maximumDate() : date, -1);
  if (!day) return;
  setSelectedDate(*day);
  setCurrentPage(day->year(), day->month());
  // The calendar tells no change when the day was already its selection.
  if (*day != chosen_) {
    chosen_ = *day;
    emit drawDayChanged();
  }
}

void DrawDayCalendar::SelectionChanged() {
  if (reverting_) return;
  const QDate date = selectedDate();
  if (IsDrawDay(date)) {
    if (date == chosen_) return;
    chosen_ = date;
    emit drawDayChanged();
    return;
  }
  // A key moves on to the next draw day its way; a click on another day changes nothing.
  std::optional<QDate> target;
  if (keyMove_ && chosen_.isValid() && date != chosen_)
    target = DrawDayFrom(date, date > chosen_ ? 1 : -1);
  if (!target && chosen_.isValid()) target = chosen_;
  if (!target) target = DrawDayFrom(date, 1);
  if (!target) return;
  reverting_ = true;
  setSelectedDate(*target);
  reverting_ = false;
  setCurrentPage(target->year(), target->month());
  if (*target != chosen_) {
    chosen_ = *target;
    emit drawDayChanged();
  }
}

bool DrawDayCalendar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view_ && event->type() == QEvent::KeyPress && !inFilter_) {
    // The view moves the selection while it takes the key: mark the move as the key's.
    inFilter_ = true;
    keyMove_ = true;
    QCoreApplication::sendEvent(watched, event);
    keyMove_ = false;
    inFilter_ = false;
    // That delivery went on to the parents already; the original one stops here.
    event->accept();
    return true;
  }
  return QCalendarWidget::eventFilter(watched, event);
}

void DrawDayCalendar::paintCell(QPainter* painter, const QRect& rect, QDate date) const {
  if (IsDrawDay(date)) {
    QCalendarWidget::paintCell(painter, rect, date);
    return;
  }
  painter->save();
  painter->fillRect(rect, palette().brush(QPalette::Base));
  painter->setPen(palette().color(QPalette::Disabled, QPalette::Text));
  painter->drawText(rect, Qt::AlignCenter, QString::number(date.day()));
  painter->restore();
}

}  // namespace numerant

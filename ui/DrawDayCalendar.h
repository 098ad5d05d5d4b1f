#pragma once

#include <QCalendarWidget>
#include <QDate>
#include <optional>

#include "history/DrawRecord.h"
#include "history/Game.h"

class QAbstractItemView;

namespace numerant {

// A month calendar that offers only the game's draw days: the other days are greyed, a click on
// one keeps the day chosen, and the arrow keys skip to the next draw day their way. It runs from
// the game's first draw to its last one, or for a game that goes on, to about two years after
// `today`.
class DrawDayCalendar : public QCalendarWidget {
  Q_OBJECT

 public:
  DrawDayCalendar(const Game& game, QDate today, QWidget* parent = nullptr);

  bool IsDrawDay(QDate date) const;
  // The draw held on the day chosen.
  DrawIndex SelectedDraw() const;
  // Chooses the draw day on or after `date` (the last one of the range when none follows).
  void ChooseDrawDay(QDate date);

 signals:
  // A draw day is chosen.
  void drawDayChanged();

 protected:
  void paintCell(QPainter* painter, const QRect& rect, QDate date) const override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The nearest draw day from `date` on, stepping by `step` days; nullopt beyond the range.
  std::optional<QDate> DrawDayFrom(QDate date, int step) const;
  void SelectionChanged();

  const Game* game_;
  QAbstractItemView* view_ = nullptr;
  QDate chosen_;
  bool keyMove_ = false;   // the selection moves by a key, not by a click
  bool inFilter_ = false;  // the key event is being handed on to the view
  bool reverting_ = false;
};

}  // namespace numerant

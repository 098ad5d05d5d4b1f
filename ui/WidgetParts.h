#pragma once

#include <QString>
#include <Qt>
#include <initializer_list>

class QCalendarWidget;
class QDate;
class QDateEdit;
class QLabel;
class QStandardItem;
class QWidget;

namespace numerant {

struct Game;

// The small widgets the tools' windows build alike.

// A table cell the user reads but does not edit, centred in its row's height.
QStandardItem* Cell(const QString& text, Qt::Alignment alignment = Qt::AlignLeft);
// A label that shows a value: plain text, selectable with the mouse, found by its name.
QLabel* ValueLabel(const char* name, QWidget* parent);
// One end of a range of dates ("2000-07-19"), with a calendar to pick from; off until the
// range by dates is chosen.
QDateEdit* RangeDateEdit(const char* name, const QString& accessibleName, QWidget* parent);
// Both ends of a range of the game's draws start on its first draw, the earliest either takes.
void StartOnFirstDraw(QDateEdit& from, QDateEdit& to, const Game& game);
// The history now holds drawCount draws: neither end goes past the newest, and a range that
// ended on the newest draw before (`newest`, invalid at first) ends on the newest still; newest
// becomes the new one. The edits tell nothing of it.
void FollowNewestDraw(QDateEdit& from, QDateEdit& to, const Game& game, int drawCount,
                      QDate& newest);
// A month calendar as the user's locale has it, its week starting on the locale's first day,
// and its month and year buttons named for a screen reader.
void SetUpCalendar(QCalendarWidget& calendar);
// Tab and Shift+Tab take the widgets in this order (those that are nullptr left out).
void SetTabOrder(std::initializer_list<QWidget*> widgets);

// Return presses whichever push button of the window has the focus, as in a dialog; a window
// that is no dialog would otherwise let Return go by.
void ReturnPressesFocusedButtons(QWidget& window);
// Tells a screen reader what the input is for, then what its hint says now (none when empty);
// a change of the hint is told as a change of the description.
void DescribeInput(QWidget& input, const QString& purpose, const QString& hint = QString());

}  // namespace numerant

#pragma once

#include <QString>
#include <Qt>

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
// One end of a range of dates ("Jul 19, 2000"), with a calendar to pick from; off until the
// range by dates is chosen.
QDateEdit* RangeDateEdit(const char* name, const QString& accessibleName, QWidget* parent);
// Both ends of a range of the game's draws start on its first draw, the earliest either takes.
void StartOnFirstDraw(QDateEdit& from, QDateEdit& to, const Game& game);
// The history now holds drawCount draws: neither end goes past the newest, and a range that
// ended on the newest draw before (`newest`, invalid at first) ends on the newest still; newest
// becomes the new one. The edits tell nothing of it.
void FollowNewestDraw(QDateEdit& from, QDateEdit& to, const Game& game, int drawCount,
                      QDate& newest);

}  // namespace numerant

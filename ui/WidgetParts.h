#pragma once

#include <QString>
#include <Qt>

class QDateEdit;
class QLabel;
class QStandardItem;
class QWidget;

namespace numerant {

// The small widgets the tools' windows build alike.

// A table cell the user reads but does not edit, centred in its row's height.
QStandardItem* Cell(const QString& text, Qt::Alignment alignment = Qt::AlignLeft);
// A label that shows a value: plain text, selectable with the mouse, found by its name.
QLabel* ValueLabel(const char* name, QWidget* parent);
// One end of a range of dates ("Jul 19, 2000"), with a calendar to pick from; off until the
// range by dates is chosen.
QDateEdit* RangeDateEdit(const char* name, const QString& accessibleName, QWidget* parent);

}  // namespace numerant

#pragma once

#include <QString>
#include <memory>

#include <functional>

class QDialog;
class QPushButton;
class QWidget;

namespace numerant {

// The help of a tools window, of the ticket dialog or of the "Draws" pop-up
// (resources/ToolsHelp.h), built but not shown: its title, its text in a read-only box that scrolls
// where the screen is too small for it, and OK. nullptr for an id with no such help. The dialog is
// a child of parent: release it before the parent goes.
std::unique_ptr<QDialog> BuildToolsHelpDialog(int helpId, QWidget* parent);

// Runs that help modally and returns when it is closed; an id with no such help does nothing.
void RunToolsHelp(int helpId, QWidget* parent);

// The "Help" button of a tools window or dialog, and its F1 key, both calling `show`; the window
// places the button.
QPushButton* AddHelp(QWidget& window, std::function<void()> show);

// "Version and Licence": the program's name and version, its copyright and MIT licence, and the
// notices of Qt and Boost, built but not shown.
std::unique_ptr<QDialog> BuildVersionDialog(const QString& version, QWidget* parent);
void RunVersionDialog(const QString& version, QWidget* parent);

}  // namespace numerant

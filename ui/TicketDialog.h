#pragma once

#include <QDate>
#include <QDialog>
#include <QString>
#include <functional>
#include <optional>

#include "history/Game.h"
#include "history/Tickets.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace numerant {

class DrawDayCalendar;
class NumberGrid;

// Adds a ticket to the book or changes one: its six numbers, first draw, count of draws,
// Extra! and note. OK is offered only while the ticket is one the game can have.
class TicketDialog : public QDialog {
  Q_OBJECT

 public:
  // editing: the ticket to change, or nullptr for a new one; `today` starts the calendar.
  TicketDialog(const Game& game, QDate today, const Ticket* editing, QWidget* parent = nullptr);

  // The ticket as the dialog shows it now.
  Ticket Result() const;
  // Why that ticket cannot be one of the game's; empty when it can.
  QString Problem() const;

  NumberGrid* Grid() const { return grid_; }
  DrawDayCalendar* Calendar() const { return calendar_; }
  QDateEdit* FirstDrawEdit() const { return firstEdit_; }
  QSpinBox* DrawsBox() const { return draws_; }
  QCheckBox* ExtraBox() const { return extra_; }  // nullptr for a game without Extra!
  QLineEdit* NoteEdit() const { return note_; }
  QPushButton* OkButton() const { return ok_; }
  QPushButton* HelpButton() const { return help_; }

  // Shows the dialog's help (cmd::kTicketHelp) over it, on its Help button and F1: the program's
  // help dialog unless the one who opens the dialog gives its own.
  using HelpShower = std::function<void(QWidget* parent, int helpId)>;
  HelpShower showHelp;

  // Runs the dialog for a new ticket (editing nullptr) or a changed one; nullopt when cancelled.
  static std::optional<Ticket> Ask(QWidget* parent, const Game& game, const Ticket* editing,
                                   HelpShower showHelp = {});

 private:
  void Update();

  const Game* game_;
  NumberGrid* grid_;
  DrawDayCalendar* calendar_;
  QDateEdit* firstEdit_;
  QLabel* firstText_;
  QSpinBox* draws_;
  QLabel* lastText_;
  QCheckBox* extra_ = nullptr;
  // Extra! as the ticket wants it while the box cannot show it: the edited ticket's own, kept
  // for a ticket none of whose draws offers it (or a game without it) until the user decides.
  bool extraWanted_ = false;
  QLineEdit* note_;
  QLabel* problem_;
  QPushButton* ok_;
  QPushButton* help_;
};

}  // namespace numerant

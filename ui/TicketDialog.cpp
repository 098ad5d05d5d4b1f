/*
 * Asks for one ticket, new or edited. The widgets themselves hold it: Result reads it out of them
 * at any moment, and Problem judges what Result gives. A change in an input leads to Update, which
 * works out the last draw and the cost and enables OK just while there is no problem. The calendar
 * decides the first draw, and the date edit follows it. Ask runs the dialog and returns the ticket
 * if it was accepted.
 */
#include "ui/TicketDialog.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <string>
#include <utility>

#include "history/DrawCalendar.h"
#include "pictures/CommandIds.h"
#include "ui/DrawDayCalendar.h"
#include "ui/NumberGrid.h"
#include "ui/TicketTexts.h"
#include "ui/ToolsHelpDialog.h"
#include "ui/WidgetParts.h"
#include "ui/WindowFit.h"

namespace numerant {
// Fills the form from editing, if given, before connecting the inputs. game is kept by address and
// must outlive the dialog; editing is read only here.
TicketDialog::TicketDialog(const Game& game, QDate today, const Ticket* editing, QWidget* parent)
    : QDialog(parent), game_(&game), extraWanted_(editing != nullptr && editing->extra) {
  setObjectName(QStringLiteral("TicketDialog"));
  setWindowTitle(editing != nullptr ? QStringLiteral("Edit Ticket") : QStringLiteral("Add Ticket"));

  grid_ = new NumberGrid(game, this);
  grid_->SetPurpose(QStringLiteral("The six numbers of the ticket, 1 to %1, separated by blanks")
                        .arg(game.highest));
  // The calendar reaches the edited ticket's first draw, however far ahead it lies.
  if (editing != nullptr && DateOf(editing->firstDay) > today) today = DateOf(editing->firstDay);
  calendar_ = new DrawDayCalendar(game, today, this);
  firstText_ = new QLabel(this);
  firstText_->setObjectName(QStringLiteral("firstDrawText"));
  // The day typed as well as clicked; taken when the typing is done, the next draw day from it.
  firstEdit_ = new QDateEdit(this);
  firstEdit_->setObjectName(QStringLiteral("firstDrawEdit"));
  firstEdit_->setAccessibleName(QStringLiteral("First draw date"));
  firstEdit_->setDisplayFormat(kShortDateFormat);
  // The calendar is made first because the edit takes its range and its day from it.
  firstEdit_->setDateRange(calendar_->minimumDate(), calendar_->maximumDate());
  firstEdit_->setDate(calendar_->selectedDate());
  draws_ = new QSpinBox(this);
  draws_->setObjectName(QStringLiteral("drawsBox"));
  draws_->setAccessibleName(QStringLiteral("Draws"));
  draws_->setRange(1, kMostTicketDraws);
  lastText_ = new QLabel(this);
  lastText_->setObjectName(QStringLiteral("lastDrawText"));
  note_ = new QLineEdit(this);
  note_->setObjectName(QStringLiteral("noteEdit"));
  note_->setAccessibleName(QStringLiteral("Note"));
  DescribeInput(
      *note_,
      QStringLiteral("A note of the ticket's own, up to %1 characters").arg(kMostNoteCharacters));
  // Characters beyond the basic plane take two of Qt's units: never more than the book takes,
  // and never less than the edited note, which would be cut short.
  qsizetype noteUnits = kMostNoteCharacters;
  // An edited note with three such characters may need kMostNoteCharacters + 3 units, and the
  // limit grows to that; a new ticket's note stops at kMostNoteCharacters units.
  if (editing != nullptr) noteUnits = std::max(noteUnits, TextOf(editing->note).size());
  note_->setMaxLength(static_cast<int>(noteUnits));
  problem_ = new QLabel(this);
  problem_->setObjectName(QStringLiteral("ticketProblem"));
  problem_->setTextFormat(Qt::PlainText);
  problem_->setWordWrap(true);

  auto* form = new QFormLayout;
  auto* numbersLabel = new QLabel(QStringLiteral("&Numbers:"), this);
  numbersLabel->setBuddy(grid_->Edit());
  form->addRow(numbersLabel, grid_);
  auto* firstLabel = new QLabel(QStringLiteral("&First draw:"), this);
  firstLabel->setBuddy(firstEdit_);
  auto* firstLine = new QHBoxLayout;
  firstLine->addWidget(firstEdit_);
  firstLine->addWidget(firstText_, 1);
  auto* first = new QVBoxLayout;
  first->addLayout(firstLine);
  first->addWidget(calendar_);
  form->addRow(firstLabel, first);
  auto* drawsLabel = new QLabel(QStringLiteral("&Draws:"), this);
  drawsLabel->setBuddy(draws_);
  auto* draws = new QHBoxLayout;
  draws->addWidget(draws_);
  draws->addWidget(lastText_, 1);
  form->addRow(drawsLabel, draws);
  // Other games get no box, so the code below tests extra_ before using it.
  if (game.prizes != nullptr && game.prizes->extra) {
    const ExtraOption& option = *game.prizes->extra;
    extra_ = new QCheckBox(QStringLiteral("E&xtra!"), this);
    extra_->setObjectName(QStringLiteral("extraBox"));
    extra_->setToolTip(QStringLiteral("Extra! is offered from the draw of %1 on, %2 more a play")
                           .arg(LongDayText(option.from), TextOf(DollarsText(option.price))));
    form->addRow(QString(), extra_);
    DescribeInput(*extra_, extra_->toolTip());
  }
  auto* noteLabel = new QLabel(QStringLiteral("No&te:"), this);
  noteLabel->setBuddy(note_);
  form->addRow(noteLabel, note_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  ok_ = buttons->button(QDialogButtonBox::Ok);
  ok_->setText(QStringLiteral("&OK"));
  ok_->setAccessibleName(QStringLiteral("OK"));
  QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
  cancel->setText(QStringLiteral("&Cancel"));
  cancel->setAccessibleName(QStringLiteral("Cancel"));
  // A default: Ask can replace it after construction, and the help button reads the member at each
  // press, so the later function is the one called.
  showHelp = [](QWidget* owner, int helpId) { RunToolsHelp(helpId, owner); };
  help_ = AddHelp(*this, [this] {
    if (showHelp) showHelp(this, cmd::kTicketHelp);
  });
  buttons->addButton(help_, QDialogButtonBox::HelpRole);
  // OK is disabled while there is a problem, yet the ticket is judged once more here, so this path
  // never accepts one that Problem rejects.
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    if (Problem().isEmpty()) accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(problem_);
  layout->addWidget(buttons);

  // Done before the signals are connected, so that Update does not run on a form half filled. The
  // note's limit is already set, since setText cuts a longer text to it.
  if (editing != nullptr) {
    grid_->SetNumbers(editing->numbers);
    calendar_->ChooseDrawDay(DateOf(editing->firstDay));
    draws_->setValue(editing->draws);
    note_->setText(TextOf(editing->note));
  }
  connect(grid_, &NumberGrid::numbersChanged, this, &TicketDialog::Update);
  connect(calendar_, &DrawDayCalendar::drawDayChanged, this, [this] {
    const QSignalBlocker quiet(firstEdit_);
    firstEdit_->setDate(calendar_->selectedDate());
    Update();
  });
  // editingFinished comes on Enter or when the focus leaves, not at each key, so a date half typed
  // does not move the calendar. If the draw day changes, the handler above runs Update.
  connect(firstEdit_, &QDateEdit::editingFinished, this, [this] {
    calendar_->ChooseDrawDay(firstEdit_->date());
    // A day the calendar had already: the edit shows the draw day it stands for.
    firstEdit_->setDate(calendar_->selectedDate());
  });
  connect(draws_, &QSpinBox::valueChanged, this, &TicketDialog::Update);
  connect(note_, &QLineEdit::textChanged, this, &TicketDialog::Update);
  if (extra_ != nullptr) {
    Update();  // enables the box before the ticket's own Extra! is shown in it
    // An edited ticket with Extra! opens unchecked where the box is disabled; extraWanted_ still
    // has the ticket's value from the initializer.
    if (editing != nullptr) extra_->setChecked(editing->extra && extra_->isEnabled());
    connect(extra_, &QCheckBox::toggled, this, [this](bool checked) {
      extraWanted_ = checked;
      Update();
    });
  }
  Update();
  // The edit got its day before the calendar was set to the ticket's own, and the handler that
  // keeps the two alike was not connected then.
  if (editing != nullptr) firstEdit_->setDate(calendar_->selectedDate());
  // Tab follows the form from the top, the calendar after the day typed; the buttons come last.
  SetTabOrder({grid_->Edit(), firstEdit_, calendar_, draws_, extra_, note_});
  grid_->setFocus();
  FitOnScreen(*this, sizeHint());
}

// Also called on an unfinished form, by Problem. Until the grid gives a set of numbers,
// ticket.numbers keeps its default value.
Ticket TicketDialog::Result() const {
  Ticket ticket;
  if (const auto numbers = grid_->Numbers()) ticket.numbers = *numbers;
  ticket.firstDay = DayOf(calendar_->selectedDate());
  ticket.draws = draws_->value();
  ticket.extra = extra_ != nullptr && extra_->isEnabled() ? extra_->isChecked() : extraWanted_;
  ticket.note = note_->text().toStdString();
  return ticket;
}

// The grid is asked first, so that its own message wins over a judgement of default numbers. An
// empty string means that the ticket can be kept.
QString TicketDialog::Problem() const {
  if (!grid_->Problem().isEmpty()) return grid_->Problem();
  return TextOf(TicketProblem(*game_, Result()));
}

void TicketDialog::Update() {
  const DrawIndex first = calendar_->SelectedDraw();
  // The first draw counts too: from index 100, 3 draws end at 102.
  const DrawIndex last = first + draws_->value() - 1;
  if (extra_ != nullptr) {
    // Extra! is for a ticket with at least one draw on or after its first day.
    const bool offered = DrawDay(*game_, last) >= DayNumber(game_->prizes->extra->from);
    if (!offered) extra_->setChecked(false);
    // Offered again: the box shows what the ticket wants.
    if (offered && !extra_->isEnabled() && extraWanted_) {
      const QSignalBlocker quiet(extra_);
      extra_->setChecked(true);
    }
    extra_->setEnabled(offered);
  }
  const bool extra = extra_ != nullptr && extra_->isChecked();
  const int cost = TicketCost(*game_, first, draws_->value(), extra);
  firstText_->setText(LongDrawDateText(*game_, first));
  lastText_->setText(QStringLiteral("the last on %1, %2 in all")
                         .arg(LongDrawDateText(*game_, last), TextOf(DollarsText(cost))));
  // Taken after the box is settled, since Result reads its state.
  const QString problem = Problem();
  // The numbers' own problem stands beside them already.
  problem_->setText(grid_->Problem().isEmpty() ? problem : QString());
  ok_->setEnabled(problem.isEmpty());
  // What each hint says is read with its input.
  DescribeInput(*firstEdit_,
                QStringLiteral("The day of the ticket's first draw; a day without a draw moves on "
                               "to the next draw day"),
                firstText_->text());
  DescribeInput(
      *draws_,
      QStringLiteral("How many draws in a row the ticket plays, 1 to %1").arg(kMostTicketDraws),
      lastText_->text());
  // OK is described with any problem, the numbers' own included, which problem_ leaves to the
  // grid.
  DescribeInput(*ok_, QStringLiteral("Keeps the ticket"), problem);
}

// An empty showHelp keeps the help set by the constructor. exec waits until the dialog ends, and
// the ticket is read while the widgets that hold it still exist.
std::optional<Ticket> TicketDialog::Ask(QWidget* parent, const Game& game, const Ticket* editing,
                                        HelpShower showHelp) {
  TicketDialog dialog(game, QDate::currentDate(), editing, parent);
  if (showHelp) dialog.showHelp = std::move(showHelp);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Result();
}

}  // namespace numerant

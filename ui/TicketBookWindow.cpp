/*
 * Shows one game's ticket book: the tickets in a sorted table, the draws the chosen one played
 * below it, and the totals of the whole book at the foot. ChosenPlace and ChooseTicket translate
 * between sorted rows and places in the book, and the rest works with places. Each change takes
 * the same path: the book changes first, the model reloads, a row is chosen, the totals and the
 * status are written, and a warning comes last. A change of the game's history comes in through
 * Recheck instead.
 */
#include "ui/TicketBookWindow.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <bit>
#include <utility>

#include "history/DrawCalendar.h"
#include "history/DrawStore.h"
#include "history/NumberTexts.h"
#include "pictures/CommandIds.h"
#include "ui/AppContext.h"
#include "ui/DrawnNumbersDelegate.h"
#include "ui/TicketDialog.h"
#include "ui/TicketTableModel.h"
#include "ui/TicketTexts.h"
#include "ui/ToolsHelpDialog.h"
#include "ui/WidgetParts.h"
#include "ui/WindowFit.h"

namespace numerant {
namespace {

// These values are the column numbers of played_, so their order must match the header labels set
// in the constructor and the cells ShowPlayedDraws appends.
enum PlayedColumn { kPlayedDate, kPlayedNumbers, kPlayedMatched, kPlayedExtra, kPlayedPrize };

// The accessible name leaves out the mnemonic mark: "&Add..." is read as "Add...". QString::remove
// changes the string in place, hence the copy.
QPushButton* NamedButton(const QString& text, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  QString name = text;
  button->setAccessibleName(name.remove(QLatin1Char('&')));
  return button;
}

// One tier of kind kNotKnown is enough for the totals to get their extra row; a game without a
// prize table gets none.
bool HasUnknownPrizes(const Game& game) {
  if (game.prizes == nullptr) return false;
  return std::any_of(game.prizes->tiers.begin(), game.prizes->tiers.end(),
                     [](const PrizeTier& t) { return t.kind == PrizeTier::Kind::kNotKnown; });
}

bool OffersExtra(const Game& game) {
  return game.prizes != nullptr && game.prizes->extra.has_value();
}

}  // namespace

// app and book are kept by address and not owned, so both must outlive the window; the destructor
// still calls app.
TicketBookWindow::TicketBookWindow(AppContext& app, TicketBook& book, QWidget* parent)
    : QWidget(parent), app_(&app), book_(&book) {
  const Game& game = book.PlayedGame();
  setObjectName(QStringLiteral("TicketBookWindow"));
  setWindowFlag(Qt::Window);
  setWindowTitle(QStringLiteral("My Tickets \u2013 ") + TextOf(game.name));
  askTicket = [this](QWidget* owner, const Game& played, const Ticket* editing) {
    return TicketDialog::Ask(owner, played, editing,
                             [this](QWidget* over, int helpId) { app_->ShowHelp(over, helpId); });
  };
  tell = [](QWidget* owner, const QString& warning) {
    QMessageBox::warning(owner, QStringLiteral("My Tickets"), warning);
  };

  model_ = new TicketTableModel(
      book, [&app] { return app.Today(); }, this);
  sorted_ = new QSortFilterProxyModel(this);
  sorted_->setSourceModel(model_);
  sorted_->setSortRole(TicketTableModel::kSortRole);
  table_ = new QTableView(this);
  table_->setObjectName(QStringLiteral("ticketTable"));
  table_->setAccessibleName(QStringLiteral("Tickets"));
  table_->setModel(sorted_);
  // Turning sorting on sorts at once by the column the header marks, so the order by first draw
  // has to be set after it.
  table_->setSortingEnabled(true);
  table_->sortByColumn(TicketTableModel::kFirstDraw, Qt::AscendingOrder);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  // ChosenPlace acts on the first selected row, which is enough only while no more than one can be
  // selected.
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setAlternatingRowColors(true);
  // Tab goes on to the buttons; the arrow keys move within the table.
  table_->setTabKeyNavigation(false);
  table_->setWordWrap(false);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->setColumnHidden(TicketTableModel::kExtra, !OffersExtra(game));

  auto* ticketsLabel = new QLabel(QStringLiteral("&Tickets:"), this);
  ticketsLabel->setBuddy(table_);
  add_ = NamedButton(QStringLiteral("&Add..."), this);
  edit_ = NamedButton(QStringLiteral("&Edit..."), this);
  remove_ = NamedButton(QStringLiteral("&Remove"), this);
  undo_ = NamedButton(QStringLiteral("&Undo"), this);
  undo_->setObjectName(QStringLiteral("undoRemove"));
  undo_->setToolTip(QStringLiteral("Puts the ticket removed last back at its place (Ctrl+Z)"));
  undo_->setEnabled(false);
  status_ = ValueLabel("ticketStatus", this);
  auto* close = NamedButton(QStringLiteral("&Close"), this);
  QPushButton* help = AddHelp(*this, [this] { app_->ShowHelp(this, cmd::kMyTicketsHelp); });
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(add_);
  buttons->addWidget(edit_);
  buttons->addWidget(remove_);
  buttons->addWidget(undo_);
  buttons->addWidget(status_, 1);

  playedCaption_ = new QLabel(this);
  playedCaption_->setObjectName(QStringLiteral("playedCaption"));
  playedCaption_->setTextFormat(Qt::PlainText);
  played_ = new QStandardItemModel(0, 5, this);
  played_->setHorizontalHeaderLabels({QStringLiteral("Draw"), QStringLiteral("Numbers Drawn"),
                                      QStringLiteral("Matched"), QStringLiteral("Extra!"),
                                      QStringLiteral("Prize")});
  playedTable_ = new QTableView(this);
  playedTable_->setObjectName(QStringLiteral("playedTable"));
  playedTable_->setAccessibleName(QStringLiteral("Draws played"));
  playedTable_->setModel(played_);
  // A view does not take ownership of its delegate; the table deletes this one as its parent.
  playedTable_->setItemDelegateForColumn(kPlayedNumbers, new DrawnNumbersDelegate(playedTable_));
  playedTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
  playedTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  playedTable_->setAlternatingRowColors(true);
  playedTable_->setTabKeyNavigation(false);
  playedTable_->setWordWrap(false);
  playedTable_->verticalHeader()->hide();
  playedTable_->horizontalHeader()->setStretchLastSection(true);
  playedTable_->setColumnHidden(kPlayedExtra, !OffersExtra(game));
  playedCaption_->setBuddy(playedTable_);

  auto* top = new QWidget(this);
  auto* topLayout = new QVBoxLayout(top);
  topLayout->setContentsMargins(0, 0, 0, 0);
  topLayout->addWidget(ticketsLabel);
  topLayout->addWidget(table_, 1);
  topLayout->addLayout(buttons);
  auto* bottom = new QWidget(this);
  auto* bottomLayout = new QVBoxLayout(bottom);
  bottomLayout->setContentsMargins(0, 0, 0, 0);
  bottomLayout->addWidget(playedCaption_);
  bottomLayout->addWidget(playedTable_, 1);
  auto* splitter = new QSplitter(Qt::Vertical, this);
  splitter->addWidget(top);
  splitter->addWidget(bottom);
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 2);
  splitter->setChildrenCollapsible(false);

  auto* totalsBox = new QGroupBox(QStringLiteral("Totals"), this);
  auto* totals = new QFormLayout(totalsBox);
  totals_.tickets = ValueLabel("totalTickets", this);
  totals_.plays = ValueLabel("totalPlays", this);
  totals_.spent = ValueLabel("totalSpent", this);
  totals_.fixed = ValueLabel("totalFixed", this);
  totals_.estimate = ValueLabel("totalEstimate", this);
  totals_.jackpots = ValueLabel("totalJackpots", this);
  totals_.balance = ValueLabel("totalBalance", this);
  totals->addRow(QStringLiteral("Tickets:"), totals_.tickets);
  totals->addRow(QStringLiteral("Plays:"), totals_.plays);
  totals->addRow(QStringLiteral("Spent:"), totals_.spent);
  totals->addRow(QStringLiteral("Won in fixed prizes:"), totals_.fixed);
  totals->addRow(QStringLiteral("Won in estimated prizes:"), totals_.estimate);
  totals->addRow(QStringLiteral("Jackpots:"), totals_.jackpots);
  // For a game without such a tier the pointer keeps the nullptr that totals_ starts with, and
  // ShowTotals tests it before writing.
  if (HasUnknownPrizes(game)) {
    totals_.notKnown = ValueLabel("totalNotKnown", this);
    totals->addRow(QStringLiteral("Prizes not known:"), totals_.notKnown);
  }
  totals->addRow(QStringLiteral("Balance:"), totals_.balance);

  auto* expectedBox = new QGroupBox(QStringLiteral("On average by the odds"), this);
  auto* expected = new QFormLayout(expectedBox);
  totals_.expectedPlays = ValueLabel("expectedPlays", this);
  totals_.expectedFixed = ValueLabel("expectedFixed", this);
  totals_.expectedEstimate = ValueLabel("expectedEstimate", this);
  totals_.expectedJackpots = ValueLabel("expectedJackpots", this);
  totals_.toCome = ValueLabel("toCome", this);
  expected->addRow(QStringLiteral("Over:"), totals_.expectedPlays);
  expected->addRow(QStringLiteral("Fixed prizes:"), totals_.expectedFixed);
  expected->addRow(QStringLiteral("Estimated prizes:"), totals_.expectedEstimate);
  expected->addRow(QStringLiteral("Jackpots:"), totals_.expectedJackpots);
  expected->addRow(totals_.toCome);

  auto* closeColumn = new QVBoxLayout;
  closeColumn->addStretch(1);
  closeColumn->addWidget(help);
  closeColumn->addWidget(close);
  auto* foot = new QHBoxLayout;
  foot->addWidget(totalsBox, 0, Qt::AlignTop);
  foot->addWidget(expectedBox, 0, Qt::AlignTop);
  foot->addStretch(1);
  foot->addLayout(closeColumn);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(splitter, 1);
  layout->addLayout(foot);
  ReturnPressesFocusedButtons(*this);
  FitOnScreen(*this, QSize(1000, 680));

  connect(add_, &QPushButton::clicked, this, &TicketBookWindow::AddTicket);
  connect(edit_, &QPushButton::clicked, this, &TicketBookWindow::EditTicket);
  connect(remove_, &QPushButton::clicked, this, &TicketBookWindow::RemoveTicket);
  connect(undo_, &QPushButton::clicked, this, &TicketBookWindow::UndoRemove);
  auto* undoKey = new QShortcut(QKeySequence::Undo, this);
  connect(undoKey, &QShortcut::activated, this, &TicketBookWindow::UndoRemove);
  // The keyboard follows the layout: the tickets and their buttons, the draws played, Help and
  // Close.
  SetTabOrder({table_, add_, edit_, remove_, undo_, playedTable_, help, close});
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  // Enter or a double click on a ticket opens it.
  connect(table_, &QTableView::activated, this, &TicketBookWindow::EditTicket);
  auto* removeKey = new QAction(QStringLiteral("Remove"), table_);
  removeKey->setShortcut(QKeySequence::Delete);
  // Delete acts just while the tickets table has the focus. With the default, window-wide context
  // the key would also remove the chosen ticket from a button or from the draws played.
  removeKey->setShortcutContext(Qt::WidgetShortcut);
  connect(removeKey, &QAction::triggered, this, &TicketBookWindow::RemoveTicket);
  table_->addAction(removeKey);
  // QKeySequence::Cancel stands for Esc. A plain QWidget, unlike a QDialog, does not close on it
  // by itself.
  auto* closeKey = new QShortcut(QKeySequence::Cancel, this);
  connect(closeKey, &QShortcut::activated, this, &QWidget::close);
  // Has to come after setModel, which gives the view the selection model connected here.
  connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &TicketBookWindow::ChoiceChanged);
  // A selection cleared by a model reset sends no selectionChanged; without this line Edit and
  // Remove could stay enabled with nothing chosen.
  connect(sorted_, &QAbstractItemModel::modelReset, this, &TicketBookWindow::ChoiceChanged);

  // Games are compared by address, so a change in another game's history leaves this window as it
  // is.
  app.WatchHistories(this, [this](const Game& changed) {
    if (&changed == &book_->PlayedGame()) Recheck();
  });
  // Every change of the rows fits the columns to them, so that no date or amount is cut short.
  const auto fit = [this] { table_->resizeColumnsToContents(); };
  connect(sorted_, &QAbstractItemModel::modelReset, this, fit);
  connect(sorted_, &QAbstractItemModel::rowsInserted, this, fit);
  connect(sorted_, &QAbstractItemModel::dataChanged, this, fit);
  Recheck();
  fit();
  if (sorted_->rowCount() > 0)
    table_->selectionModel()->setCurrentIndex(
        sorted_->index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  // With an empty book the lines above select nothing; this call makes sure that Edit and Remove
  // start disabled.
  ChoiceChanged();
}

// The watch's callback holds this window's address, so the watch has to end before the window is
// gone.
TicketBookWindow::~TicketBookWindow() {
  app_->StopWatching(this);
}

// Checks the tickets against the draws now held, leaving the book and the Undo alone. Without a
// held history they are checked against an empty list, as though nothing had been drawn.
void TicketBookWindow::Recheck() {
  const DrawStore* history = app_->HeldHistory(book_->PlayedGame());
  // Made once a change, read by every ticket's check.
  model_->Recheck(history != nullptr ? DrawSetsOf(history->DrawArchive())
                                     : std::vector<NumberSet>{});
  ShowPlayedDraws();
  ShowTotals();
}

// Gives the chosen ticket's place in the book. The selection counts rows as sorted, so it is
// mapped back to the source model, whose row number is the place: with places 0, 1 and 2 sorted as
// 2, 0, 1, choosing the top row gives 2.
std::optional<std::size_t> TicketBookWindow::ChosenPlace() const {
  const QModelIndexList rows = table_->selectionModel()->selectedRows();
  if (rows.isEmpty()) return std::nullopt;
  const QModelIndex source = sorted_->mapToSource(rows.front());
  if (!source.isValid()) return std::nullopt;
  return static_cast<std::size_t>(source.row());
}

// The reverse of ChosenPlace. After a change of the book the model must be reloaded first, or a
// place just added has no row and the call does nothing. When the selection changes, ChoiceChanged
// follows and shows the draws played.
void TicketBookWindow::ChooseTicket(std::size_t place) {
  const QModelIndex row = sorted_->mapFromSource(model_->index(static_cast<int>(place), 0));
  if (!row.isValid()) return;
  table_->selectionModel()->setCurrentIndex(
      row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  table_->scrollTo(row);
}

void TicketBookWindow::ChoiceChanged() {
  const bool chosen = ChosenPlace().has_value();
  edit_->setEnabled(chosen);
  remove_->setEnabled(chosen);
  ShowPlayedDraws();
}

void TicketBookWindow::ShowPlayedDraws() {
  // removeRows keeps the header labels; clear() would take them away too.
  played_->removeRows(0, played_->rowCount());
  const std::optional<std::size_t> place = ChosenPlace();
  // Either no row is chosen, or the row's ticket is gone from the book, which can be so between a
  // change of the book and the model's reload.
  if (!place || *place >= book_->Tickets().size()) {
    playedCaption_->setText(QStringLiteral("&Draws played: choose a ticket above"));
    return;
  }
  const Game& game = book_->PlayedGame();
  const Ticket& ticket = book_->Tickets()[*place];
  const TicketCheck& check = model_->CheckAt(static_cast<int>(*place));
  const DrawStore* history = app_->HeldHistory(game);
  // The & stays in both forms of the caption, or the label's shortcut to the table would be lost.
  // A waiting ticket with 3 of 5 draws played ends in "3 of 5, 2 still to come".
  QString caption = QStringLiteral("&Draws played by %1: %2 of %3")
                        .arg(TextOf(NumbersText(ticket.numbers)))
                        .arg(check.played)
                        .arg(check.bought);
  if (check.Waiting())
    caption += QStringLiteral(", %1 still to come").arg(check.bought - check.played);
  playedCaption_->setText(caption);
  for (const TicketDraw& draw : DrawsPlayed(game, model_->DrawSets(), ticket)) {
    // matchedNumbers holds one set bit for each match: 0b010110 has three bits set, so three
    // numbers matched. DrawnNumbersText gets the same bits.
    const int matched = std::popcount(draw.matchedNumbers);
    // The cell stays empty when no history is held or when it has too few draws for this index, so
    // the history is not read past its end.
    const QString drawn = history != nullptr && draw.draw < history->DrawCount()
                              ? DrawnNumbersText(history->Draw(draw.draw), draw.matchedNumbers)
                              : QString();
    const QString prize = TextOf(PrizeText(draw.prize));
    QStandardItem* date = Cell(ShortDrawDateText(game, draw.draw));
    date->setToolTip(LongDrawDateText(game, draw.draw));
    played_->appendRow(
        {date, Cell(drawn), Cell(TextOrNone(MatchText(matched)), Qt::AlignCenter),
         Cell(draw.prize.extra ? QStringLiteral("yes") : QStringLiteral("no"), Qt::AlignCenter),
         Cell(prize.isEmpty() ? kNoneText : prize)});
  }
  playedTable_->resizeColumnsToContents();
}

// Has to be called after each change of the book or the history, because choosing a row refreshes
// the draws played but not the totals.
void TicketBookWindow::ShowTotals() {
  const BookTotals totals = model_->Totals();
  totals_.tickets->setText(CountText(totals.tickets));
  // With 12 plays, 7 of them drawn, the label reads "12, 7 of them drawn so far"; once the two
  // counts agree it is the count alone.
  totals_.plays->setText(totals.played == totals.plays
                             ? CountText(totals.plays)
                             : QStringLiteral("%1, %2 of them drawn so far")
                                   .arg(CountText(totals.plays), CountText(totals.played)));
  totals_.spent->setText(TextOf(DollarsText(totals.spent)));
  totals_.fixed->setText(TextOf(DollarsText(totals.fixedDollars)));
  totals_.estimate->setText(EstimateText(totals.estimateDollars, false));
  totals_.jackpots->setText(CountText(totals.jackpots));
  if (totals_.notKnown != nullptr) totals_.notKnown->setText(CountText(totals.notKnownWins));
  // Estimated prizes make the balance an estimate too.
  totals_.balance->setText((totals.estimateDollars > 0 ? QStringLiteral("about ") : QString()) +
                           TextOf(DollarsText(totals.Balance())));
  // The averages cover the plays drawn, as the amounts won do.
  totals_.expectedPlays->setText(TextOf(CountedText(totals.played, "play") + " drawn so far"));
  // An amount the program does not know is no $0.00.
  const QString notKnown = QStringLiteral("not known");
  // averagesKnown governs the two amounts only; the expected jackpots below are shown either way.
  totals_.expectedFixed->setText(totals.averagesKnown ? CentsText(totals.expectedFixedDollars)
                                                      : notKnown);
  totals_.expectedEstimate->setText(
      totals.averagesKnown ? EstimateText(totals.expectedEstimateDollars, true) : notKnown);
  totals_.expectedJackpots->setText(FractionText(totals.expectedJackpots));
  const int toCome = totals.ToCome();
  totals_.toCome->setText(toCome == 0 ? QString()
                                      : TextOf(CountedText(toCome, "play") + " still to come: " +
                                               DollarsText(totals.toComeCost)));
  totals_.toCome->setVisible(toCome > 0);
}

// A change not kept is told as refused, one kept but not saved as good for this run, and one kept
// and saved brings no warning. done must be a participle that fits both sentences, such as "added"
// or "put back".
void TicketBookWindow::TellChange(const TicketBook::Change& change, const QString& done) {
  if (!change.kept)
    tell(this, QStringLiteral("The ticket was not %1: %2.").arg(done, TextOf(change.why)));
  else if (!change.saved)
    tell(this, QStringLiteral("The ticket was %1 for this run, but the ticket book could not be "
                              "saved: %2. The next change saves it with the rest; when Numerant "
                              "ends it tries once more and, if the book still cannot be saved, "
                              "asks whether to retry or to quit anyway and lose the change.")
                   .arg(done, TextOf(change.why)));
}

// The date comes from the model's check and the numbers from the book, so the two must be in step:
// call this after Reload for a ticket just put in, and before Remove for one about to go.
QString TicketBookWindow::TicketWords(std::size_t place) const {
  const DrawIndex first = model_->CheckAt(static_cast<int>(place)).first;
  return QStringLiteral("the ticket of %1, %2")
      .arg(LongDrawDateText(book_->PlayedGame(), first),
           TextOf(NumbersText(book_->Tickets()[place].numbers)));
}

// Called once another change has been kept, because the place remembered may no longer fit the
// book. A refused change leaves the Undo as it was.
void TicketBookWindow::ForgetRemoved() {
  removed_.reset();
  undo_->setEnabled(false);
  undo_->setAccessibleDescription(QString());
}

void TicketBookWindow::AddTicket() {
  std::optional<Ticket> ticket = askTicket(this, book_->PlayedGame(), nullptr);
  if (!ticket) return;
  const TicketBook::Change change = book_->Add(std::move(*ticket));
  if (change.kept) {
    ForgetRemoved();
    model_->Reload();
    // Relies on the book adding at its end: with 5 tickets after the Add, the new one is at place
    // 4.
    ChooseTicket(book_->Tickets().size() - 1);
    ShowTotals();
    status_->setText(QStringLiteral("Added %1.").arg(TicketWords(book_->Tickets().size() - 1)));
  }
  TellChange(change, QStringLiteral("added"));
}

// Works on the selection, whether the button or an opened row called it. The ticket keeps its
// place in the book, though its row may move in the sorted table.
void TicketBookWindow::EditTicket() {
  const std::optional<std::size_t> place = ChosenPlace();
  if (!place) return;
  // A copy: the book may change while the dialog runs.
  const Ticket editing = book_->Tickets()[*place];
  std::optional<Ticket> ticket = askTicket(this, book_->PlayedGame(), &editing);
  // The place is tested again because the book may have become shorter while the dialog ran.
  if (!ticket || *place >= book_->Tickets().size()) return;
  const TicketBook::Change change = book_->Replace(*place, std::move(*ticket));
  if (change.kept) {
    ForgetRemoved();
    model_->Reload();
    ChooseTicket(*place);
    ShowTotals();
    status_->setText(QStringLiteral("Changed %1.").arg(TicketWords(*place)));
  }
  TellChange(change, QStringLiteral("changed"));
}

// Each removal replaces the one remembered before, so Undo reaches back a single step. The words
// are made first, while the ticket's place still has a check and numbers to read.
void TicketBookWindow::RemoveTicket() {
  const std::optional<std::size_t> place = ChosenPlace();
  if (!place) return;
  // Kept for Undo: the ticket as it was, at its place.
  Removed removed{*place, book_->Tickets()[*place], TicketWords(*place)};
  const TicketBook::Change change = book_->Remove(*place);
  if (change.kept) {
    model_->Reload();
    // Chooses the ticket that moved up into the gap, or the new last one: of 5 tickets, removing
    // place 1 chooses place 1 again, and removing place 4 gives min(4, 3) = 3. In an empty book
    // size() - 1 would wrap around, hence the test.
    if (!book_->Tickets().empty()) ChooseTicket(std::min(*place, book_->Tickets().size() - 1));
    ShowTotals();
    status_->setText(QStringLiteral("Removed %1.").arg(removed.words));
    undo_->setEnabled(true);
    undo_->setAccessibleDescription(QStringLiteral("Puts back %1").arg(removed.words));
    // Moved only now, as the lines above still read removed.words.
    removed_ = std::move(removed);
    // The last ticket gone, Remove is off: the keyboard goes on to Undo.
    if (remove_->hasFocus() && !remove_->isEnabled()) undo_->setFocus();
  }
  TellChange(change, QStringLiteral("removed"));
}

// Ctrl+Z comes here even with nothing to put back. If the book refuses the ticket, removed_ stays
// and Undo can be tried again.
void TicketBookWindow::UndoRemove() {
  if (!removed_) return;
  // A copy, because ForgetRemoved empties removed_ while the place and the words are still needed.
  const Removed removed = *removed_;
  const TicketBook::Change change = book_->Insert(removed.place, removed.ticket);
  if (change.kept) {
    // Read before ForgetRemoved disables the button, which takes the focus from it; the keyboard
    // then goes to the table.
    const bool hadFocus = undo_->hasFocus();
    ForgetRemoved();
    model_->Reload();
    ChooseTicket(removed.place);
    ShowTotals();
    status_->setText(QStringLiteral("Put back %1.").arg(removed.words));
    if (hadFocus) table_->setFocus();
  }
  TellChange(change, QStringLiteral("put back"));
}

}  // namespace numerant

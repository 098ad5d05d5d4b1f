/*
 * Pairs each ticket of a book with a TicketCheck worked out beforehand and serves the two as the
 * rows of a Qt table. CheckAll fills the checks, either for new draw sets through Recheck or for a
 * changed book through Reload, and data() then reads ticket and check by the same row number, so
 * both lists must agree in length and order. Display text and sort keys come from the same check,
 * while the status is judged anew at each call. The book is held by pointer and must outlive the
 * model.
 */
#include "ui/TicketTableModel.h"

#include <utility>

#include "history/DrawCalendar.h"
#include "history/NumberTexts.h"
#include "ui/TicketTexts.h"

namespace numerant {

TicketTableModel::TicketTableModel(const TicketBook& book, std::function<CalendarDay()> today,
                                   QObject* parent)
    : QAbstractTableModel(parent), book_(&book), today_(std::move(today)) {
  // drawSets_ is still empty here, so tickets are checked against no draws until Recheck brings
  // them, but the row count is already right.
  CheckAll();
}

// The date matters only to a check that still waits; a finished one is done without calling
// today_.
TicketTableModel::Status TicketTableModel::StatusOf(const TicketCheck& check) const {
  if (!check.Waiting()) return Status::kDone;
  // Read at each look, so that a window left open over midnight tells the new day.
  return NotYetFetched(book_->PlayedGame(), check, DayNumber(today_())) ? Status::kNotYetFetched
                                                                        : Status::kWaiting;
}

// Sends no signal itself, so each caller must tell the views. Entry i of checks_ belongs to ticket
// i of the book.
void TicketTableModel::CheckAll() {
  const Game& game = book_->PlayedGame();
  checks_.clear();
  checks_.reserve(book_->Tickets().size());
  for (const Ticket& ticket : book_->Tickets())
    checks_.push_back(CheckTicket(game, drawSets_, ticket));
}

void TicketTableModel::Recheck(std::vector<NumberSet> drawSets) {
  drawSets_ = std::move(drawSets);
  // dataChanged cannot announce added or removed rows, so a different count takes the full reset.
  // Only the count is compared.
  if (checks_.size() != book_->Tickets().size()) {
    Reload();
    return;
  }
  // The row count stays the same on this path, so one signal over all cells is enough; an empty
  // table has no last row to name and sends none.
  CheckAll();
  // The rows stay where they are, so that the selection stays on its ticket.
  if (!checks_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, kColumnCount - 1));
}

// rowCount reads checks_, so the checks may be replaced only between the begin and end calls.
void TicketTableModel::Reload() {
  beginResetModel();
  CheckAll();
  endResetModel();
}

// Worked out from the book itself and not from checks_, so it follows a changed book even before
// Reload.
BookTotals TicketTableModel::Totals() const {
  return TotalsOf(book_->PlayedGame(), drawSets_, book_->Tickets());
}

// A valid parent is a cell, and cells of a table have no children.
int TicketTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(checks_.size());
}

int TicketTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

QVariant TicketTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  switch (section) {
    case kNumbers:
      return QStringLiteral("Numbers");
    case kFirstDraw:
      return QStringLiteral("First Draw");
    case kLastDraw:
      return QStringLiteral("Last Draw");
    case kPlayed:
      return QStringLiteral("Played");
    case kExtra:
      return QStringLiteral("Extra!");
    case kCost:
      return QStringLiteral("Cost");
    case kBestMatch:
      return QStringLiteral("Best Match");
    case kWon:
      return QStringLiteral("Won");
    case kStatus:
      return QStringLiteral("Status");
    case kNote:
      return QStringLiteral("Note");
  }
  return {};
}

// The row is bounded by checks_ but also indexes the book's tickets, so a change to the book must
// be followed by Reload before a view reads again.
QVariant TicketTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= kColumnCount) return {};
  const auto row = static_cast<std::size_t>(index.row());
  const Ticket& ticket = book_->Tickets()[row];
  const TicketCheck& check = checks_[row];
  switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
      return Text(ticket, check, index.column());
    case Qt::ToolTipRole:
      // The dates in full, which the table shortens.
      if (index.column() == kFirstDraw) return LongDrawDateText(book_->PlayedGame(), check.first);
      if (index.column() == kLastDraw) return LongDrawDateText(book_->PlayedGame(), check.last);
      if (index.column() == kNote) return TextOf(ticket.note);
      return {};
    case kSortRole:
      return SortKey(ticket, check, index.column());
    case Qt::TextAlignmentRole:
      if (index.column() == kCost || index.column() == kWon)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
      if (index.column() == kPlayed || index.column() == kBestMatch || index.column() == kExtra)
        return QVariant(Qt::AlignCenter);
      return {};
    default:
      return {};
  }
}

QVariant TicketTableModel::Text(const Ticket& ticket, const TicketCheck& check, int column) const {
  const Game& game = book_->PlayedGame();
  switch (column) {
    case kNumbers:
      return TextOf(NumbersText(ticket.numbers));
    case kFirstDraw:
      return ShortDrawDateText(game, check.first);
    case kLastDraw:
      return ShortDrawDateText(game, check.last);
    case kPlayed:
      return QStringLiteral("%1 of %2").arg(check.played).arg(check.bought);
    case kExtra:
      return TextOf(ExtraPlaysText(check));
    case kCost:
      return TextOf(DollarsText(check.cost));
    case kBestMatch:
      return TextOrNone(MatchText(check.bestMatch));
    case kWon:
      return TextOrNone(
          WonText(check.fixedDollars, check.estimateDollars, check.jackpots, check.notKnownWins));
    case kStatus:
      switch (StatusOf(check)) {
        case Status::kDone:
          return QStringLiteral("done");
        case Status::kWaiting:
          return QStringLiteral("waiting");
        case Status::kNotYetFetched:
          return QStringLiteral("not yet fetched");
      }
      return {};
    case kNote:
      return TextOf(ticket.note);
  }
  return {};
}

QVariant TicketTableModel::SortKey(const Ticket& ticket, const TicketCheck& check,
                                   int column) const {
  switch (column) {
    case kNumbers: {
      // The numbers as shown, each in six bits: compared as values, not as digits.
      qulonglong key = 0;
      // The first number ends in the highest bits and so decides first: 3 then 11 gives 3 * 64 +
      // 11 = 203, above 3 then 9 with 201, though as text "3 11" would come before "3 9". Six
      // numbers fill 36 of the 64 bits; each must stay below 64.
      for (std::uint8_t n : ticket.numbers) key = key << 6 | n;
      return key;
    }
    case kFirstDraw:
      return check.first;
    case kLastDraw:
      return check.last;
    case kPlayed:
      // Orders by draws played, then by draws bought. The factor is one more than the largest
      // count bought, so with a limit of 10, "1 of 10" gives 21 and "2 of 2" gives 24.
      return check.played * (kMostTicketDraws + 1) + check.bought;
    case kExtra:
      return check.extraPlays;
    case kCost:
      return check.cost;
    case kBestMatch:
      return check.bestMatch;
    // Nothing won gives 0, a win of unknown amount 0.5, a $2 win 2 and one jackpot at least 1e12.
    // This order holds while the dollar amounts stay below 1e12.
    case kWon:
      // A jackpot outranks any amount; a prize not known outranks nothing won.
      return check.jackpots * 1e12 + check.fixedDollars + check.estimateDollars +
             (check.notKnownWins > 0 ? 0.5 : 0.0);
    // Sorts by the order of the enumerators: done 0, waiting 1, not yet fetched 2. Moving them
    // changes the sort.
    case kStatus:
      return static_cast<int>(StatusOf(check));
    case kNote:
      return TextOf(ticket.note);
  }
  return {};
}

}  // namespace numerant

#pragma once

#include <QAbstractTableModel>
#include <functional>
#include <vector>

#include "history/TicketBook.h"
#include "history/Tickets.h"

namespace numerant {

// The tickets of a book, a row each in the book's order, with each one's check against the
// draws held.
class TicketTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column {
    kNumbers,
    kFirstDraw,
    kLastDraw,
    kPlayed,
    kExtra,
    kCost,
    kBestMatch,
    kWon,
    kStatus,
    kNote,
    kColumnCount
  };
  // The value a column sorts by: numbers by value, dates by day, money by amount.
  static constexpr int kSortRole = Qt::UserRole + 1;

  // today: the date a ticket's draws are told against; a draw day before it that the history does
  // not hold is a draw not yet fetched.
  TicketTableModel(const TicketBook& book, std::function<CalendarDay()> today,
                   QObject* parent = nullptr);

  // Checks every ticket again against the draws: DrawSetsOf the history.
  void Recheck(std::vector<NumberSet> drawSets);
  // The book has changed: every row is read again.
  void Reload();

  const std::vector<NumberSet>& DrawSets() const { return drawSets_; }
  const TicketCheck& CheckAt(int row) const { return checks_[static_cast<std::size_t>(row)]; }
  BookTotals Totals() const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  void CheckAll();
  QVariant Text(const Ticket& ticket, const TicketCheck& check, int column) const;
  QVariant SortKey(const Ticket& ticket, const TicketCheck& check, int column) const;
  // "done", "waiting" or "not yet fetched", and its order.
  enum class Status { kDone, kWaiting, kNotYetFetched };
  Status StatusOf(const TicketCheck& check) const;

  const TicketBook* book_;
  std::function<CalendarDay()> today_;
  std::vector<NumberSet> drawSets_;
  std::vector<TicketCheck> checks_;  // a check a ticket, in the book's order
};

}  // namespace numerant

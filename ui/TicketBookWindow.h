#pragma once

#include <QString>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <optional>

#include "history/Game.h"
#include "history/TicketBook.h"
#include "history/Tickets.h"

class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;

namespace numerant {

class AppContext;
class TicketTableModel;

// "My Tickets": the book of one game's tickets, each checked against the draws held, with the
// draws a chosen ticket played and the totals of the whole book. Checked again whenever a
// history of the run changes.
class TicketBookWindow : public QWidget {
  Q_OBJECT

 public:
  TicketBookWindow(AppContext& app, TicketBook& book, QWidget* parent = nullptr);
  ~TicketBookWindow() override;

  // The dialog for a new ticket (editing nullptr) or a changed one; nullopt when cancelled.
  std::function<std::optional<Ticket>(QWidget* parent, const Game& game, const Ticket* editing)>
      askTicket;
  // Warns the user.
  std::function<void(QWidget* parent, const QString& warning)> tell;

  TicketTableModel& Model() const { return *model_; }
  // The table's rows as shown, sorted.
  QSortFilterProxyModel& Sorted() const { return *sorted_; }
  QTableView* Table() const { return table_; }
  // The draws the chosen ticket played.
  QStandardItemModel& PlayedDraws() const { return *played_; }
  QPushButton* AddButton() const { return add_; }
  QPushButton* EditButton() const { return edit_; }
  QPushButton* RemoveButton() const { return remove_; }
  // Puts the ticket removed last back at its place; offered until the book changes otherwise.
  QPushButton* UndoButton() const { return undo_; }
  // What the last change did, in words.
  QLabel* Status() const { return status_; }

  void AddTicket();
  void EditTicket();
  // Removes the chosen ticket at once; Undo puts it back.
  void RemoveTicket();
  void UndoRemove();
  // Shows the ticket at that place of the book as the chosen row.
  void ChooseTicket(std::size_t place);

 private:
  void Recheck();
  std::optional<std::size_t> ChosenPlace() const;
  void ChoiceChanged();
  void ShowPlayedDraws();
  void ShowTotals();
  // Says so when the change was refused or could not be saved.
  void TellChange(const TicketBook::Change& change, const QString& done);
  // "the ticket of <first draw>, <numbers>" of the ticket at that place.
  QString TicketWords(std::size_t place) const;
  void ForgetRemoved();

  AppContext* app_;
  TicketBook* book_;
  TicketTableModel* model_;
  QSortFilterProxyModel* sorted_;
  QTableView* table_;
  QPushButton* add_;
  QPushButton* edit_;
  QPushButton* remove_;
  QPushButton* undo_;
  QLabel* status_;
  // The ticket removed last and its place, while Undo can put it back.
  struct Removed {
    std::size_t place;
    Ticket ticket;
    QString words;  // TicketWords as it was
  };
  std::optional<Removed> removed_;
  QLabel* playedCaption_;
  QStandardItemModel* played_;
  QTableView* playedTable_;
  struct TotalLabels {
    QLabel* tickets;
    QLabel* plays;
    QLabel* spent;
    QLabel* fixed;
    QLabel* estimate;
    QLabel* jackpots;
    QLabel* notKnown;  // nullptr for a game whose every prize is known
    QLabel* balance;
    QLabel* expectedPlays;
    QLabel* expectedFixed;
    QLabel* expectedEstimate;
    QLabel* expectedJackpots;
    QLabel* toCome;  // the plays not drawn yet, apart from the averages
  } totals_{};
};

}  // namespace numerant

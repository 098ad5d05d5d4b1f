#include "ui/TicketBookWindow.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "history/DrawStore.h"
#include "support/BothGames.h"
#include "ui/AppContext.h"
#include "ui/DrawDayCalendar.h"
#include "ui/NumberGrid.h"
#include "ui/TicketDialog.h"
#include "ui/TicketTableModel.h"
#include "ui/TicketTexts.h"

namespace numerant {
namespace {

using Column = TicketTableModel::Column;

// The numbers are out of ascending order, and the cells expect them back as "5 1 6 2 4 3", so a
// change that sorted a ticket's numbers for display would show up here.
constexpr std::array<std::uint8_t, 6> kPlayed{5, 1, 6, 2, 4, 3};
constexpr DrawRecord kMiss{{40, 41, 42, 43, 44, 45}};

// Six of 54 from its first draw, Wednesday July 19, 2000, a draw each Wednesday and Saturday.
// Against kPlayed: draw 0 matches 3, draw 1 four, draw 3 five, draw 6 two, the others none.
// The longer history adds draws 10 to 13, of which draw 10 matches four.
std::vector<DrawRecord> HandHistory(int draws) {
  // Each draw starts as a miss and chosen ones are then overwritten. The writes reach index 6
  // unconditionally, so draws must be at least 7; the tests use 10 and 14. Index 10 is written
  // only when the history is long enough to have it.
  std::vector<DrawRecord> history(static_cast<std::size_t>(draws), kMiss);
  history[0] = {{1, 2, 3, 40, 41, 42}};
  history[1] = {{1, 2, 3, 4, 41, 42}};
  history[3] = {{1, 2, 3, 4, 5, 46}};
  history[6] = {{1, 2, 40, 41, 42, 43}};
  if (draws > 10) history[10] = {{1, 2, 3, 4, 47, 48}};
  return history;
}

// The first day is derived from a draw index, so a ticket made here starts on a real draw day:
// index 0 gives July 19, 2000 and index 8 gives August 16. Extra! is off, which is why the "no"
// cells below hold.
Ticket TicketOn(DrawIndex first, int draws, std::array<std::uint8_t, 6> numbers = kPlayed,
                std::string note = {}) {
  return Ticket{numbers, CalendarDayOf(DrawDay(Game654(), first)), draws, false, std::move(note)};
}

// Three tickets: A two draws, all held; B ten draws of other numbers; C four draws of which two
// are still to come.
std::vector<Ticket> ThreeTickets() {
  // The places in this list are the book's places 0, 1 and 2, which ChooseTicket and the model's
  // rows use throughout. C starts at draw 8 and plays 8 to 11, so a ten-draw history holds just 8
  // and 9 of them.
  return {TicketOn(0, 2, kPlayed, "birthday"), TicketOn(0, 10, {1, 2, 3, 7, 8, 9}), TicketOn(8, 4)};
}

QString CellText(const QAbstractItemModel& model, int row, int column) {
  return model.index(row, column).data().toString();
}

// A missing label gives a marked text instead of a null dereference, so the comparison fails with
// the label's name in its message and the remaining labels are still checked.
QString LabelText(const QWidget& window, const char* name) {
  const auto* label = window.findChild<QLabel*>(QLatin1String(name));
  return label != nullptr ? label->text() : QStringLiteral("<no label %1>").arg(name);
}

class TicketBookWindowTest : public testing::Test {
 protected:
  TicketBookWindowTest()
      : app_(DrawStore(Game654(), HandHistory(10)),
             [] {
               return TimeOfDay{12, 0, 0, 0};
             }),
        book_(Game654(), ThreeTickets(), [this](std::span<const Ticket> tickets, std::string* why) {
          ++saves_;
          if (!saveWorks_) {
            *why = "the disk is full";
            return false;
          }
          savedCount_ = tickets.size();
          return true;
        }) {
    app_.SetCalendar([this] { return CalendarDayOf(today_); });
  }

  TicketBookWindow& Window() {
    if (!window_) {
      window_ = std::make_unique<TicketBookWindow>(app_, book_);
      window_->tell = [this](QWidget*, const QString& warning) { told_.push_back(warning); };
    }
    return *window_;
  }

  // The row the table shows for the ticket at that place of the book.
  int ShownRow(int place) {
    return Window().Sorted().mapFromSource(Window().Model().index(place, 0)).row();
  }

  // Today: the day of draw 10, the first the shorter history does not hold, not passed yet.
  int today_ = DrawDay(Game654(), 10);
  AppContext app_;
  bool saveWorks_ = true;
  int saves_ = 0;
  std::size_t savedCount_ = 0;
  TicketBook book_;
  std::vector<QString> told_;
  std::unique_ptr<TicketBookWindow> window_;
};

TEST_F(TicketBookWindowTest, EveryCellOfTheTicketsOfAHandMadeHistory) {
  const TicketTableModel& model = Window().Model();
  ASSERT_EQ(model.rowCount(), 3);
  struct Row {
    int place;
    std::vector<const char*> cells;  // in column order
  };
  const std::vector<Row> rows{
      {0,
       {"5 1 6 2 4 3", "2000-07-19", "2000-07-22", "2 of 2", "no", "$2", "4 of 6",
        "$3 and about $50", "done", "birthday"}},
      // Three of 6 on draws 0, 1 and 3; two of 6 on draw 6, which wins nothing without Extra!.
      {1,
       {"1 2 3 7 8 9", "2000-07-19", "2000-08-19", "10 of 10", "no", "$10", "3 of 6", "$9", "done",
        ""}},
      {2,
       {"5 1 6 2 4 3", "2000-08-16", "2000-08-26", "2 of 4", "no", "$4", "0 of 6", "\u2014",
        "waiting", ""}},
  };
  for (const Row& row : rows)
    for (int column = 0; column < Column::kColumnCount; ++column)
      EXPECT_EQ(CellText(model, row.place, column).toStdString(),
                row.cells[static_cast<std::size_t>(column)])
          << "ticket " << row.place << ", column "
          << model.headerData(column, Qt::Horizontal).toString().toStdString();
  // The table shortens the dates; their tips give them in full.
  EXPECT_EQ(model.index(2, Column::kFirstDraw).data(Qt::ToolTipRole).toString(),
            QStringLiteral("Wednesday August 16, 2000"));
}

// A ticket waits while its next draw is to come; once that day has passed and the draw is still
// not held, it has not been fetched. The status sorts done, waiting, not yet fetched.
TEST_F(TicketBookWindowTest, ADrawWhoseDayHasPassedIsNotYetFetched) {
  book_.Add(TicketOn(9, 3));   // draws 9 to 11: draw 9 held, draw 10 next
  book_.Add(TicketOn(12, 1));  // draw 12 alone, none held
  const TicketTableModel& model = Window().Model();
  ASSERT_EQ(model.rowCount(), 5);
  struct Case {
    int today;                        // from draw 10's day
    std::vector<const char*> status;  // of the five tickets
  };
  const int draw10 = DrawDay(Game654(), 10);
  const int draw12 = DrawDay(Game654(), 12);
  const std::vector<Case> cases{
      {draw10 - 1, {"done", "done", "waiting", "waiting", "waiting"}},
      {draw10, {"done", "done", "waiting", "waiting", "waiting"}},
      {draw10 + 1, {"done", "done", "not yet fetched", "not yet fetched", "waiting"}},
      {draw12, {"done", "done", "not yet fetched", "not yet fetched", "waiting"}},
      {draw12 + 1, {"done", "done", "not yet fetched", "not yet fetched", "not yet fetched"}},
  };
  for (const Case& c : cases) {
    today_ = c.today;
    for (int row = 0; row < 5; ++row)
      EXPECT_EQ(CellText(model, row, Column::kStatus).toStdString(),
                c.status[static_cast<std::size_t>(row)])
          << "ticket " << row << ", today draw 10's day + " << c.today - draw10;
  }
  // The day after draw 10's: the one ticket still waiting sorts between done and not fetched.
  today_ = draw10 + 1;
  Window().Table()->sortByColumn(Column::kStatus, Qt::AscendingOrder);
  std::vector<std::string> sorted;
  for (int row = 0; row < Window().Sorted().rowCount(); ++row)
    sorted.push_back(CellText(Window().Sorted(), row, Column::kStatus).toStdString());
  EXPECT_EQ(sorted, (std::vector<std::string>{"done", "done", "waiting", "not yet fetched",
                                              "not yet fetched"}));
  // The draws fetched: every ticket whose draws are all held is done, the others wait again.
  app_.ReplaceHistory(DrawStore(Game654(), HandHistory(12)));
  EXPECT_EQ(CellText(model, 2, Column::kStatus), QStringLiteral("done"));
  EXPECT_EQ(CellText(model, 3, Column::kStatus), QStringLiteral("done"));
  EXPECT_EQ(CellText(model, 4, Column::kStatus), QStringLiteral("waiting"));
}

TEST_F(TicketBookWindowTest, TheTotalsAndWhatTheOddsGiveOnAverage) {
  const TicketBookWindow& window = Window();
  struct Case {
    const char* label;
    const char* text;
  };
  // 16 plays, 14 of them drawn: the averages cover those 14, as the amounts won do. 3 of 6 pays
  // $3 at 1 in 74.66, 4 of 6 about $50 at 1 in 1,526.43, 5 of 6 about $2,000 at 1 in 89,677.66.
  const std::vector<Case> cases{
      {"totalTickets", "3"},
      {"totalPlays", "16, 14 of them drawn so far"},
      {"totalSpent", "$16"},
      {"totalFixed", "$12"},
      {"totalEstimate", "about $50"},
      {"totalJackpots", "0"},
      {"totalBalance", "about $46"},
      {"expectedPlays", "14 plays drawn so far"},
      {"expectedFixed", "$0.56"},
      {"expectedEstimate", "about $0.77"},
      {"expectedJackpots", "0.00000054"},
      {"toCome", "2 plays still to come: $2"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LabelText(window, c.label).toStdString(), c.text) << c.label;
  // Every prize of six of 54 is known.
  EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("totalNotKnown")), nullptr);
}

TEST_F(TicketBookWindowTest, MoneyColumnsSortByAmountNotByText) {
  TicketBookWindow& window = Window();
  const auto order = [&window](int column, Qt::SortOrder how) {
    window.Table()->sortByColumn(column, how);
    std::vector<std::string> numbers;
    for (int row = 0; row < window.Sorted().rowCount(); ++row)
      numbers.push_back(CellText(window.Sorted(), row, Column::kNumbers).toStdString() + " " +
                        CellText(window.Sorted(), row, column).toStdString());
    return numbers;
  };
  // As text, "$10" would come before "$2", and "about $50" after "$9".
  EXPECT_EQ(order(Column::kCost, Qt::AscendingOrder),
            (std::vector<std::string>{"5 1 6 2 4 3 $2", "5 1 6 2 4 3 $4", "1 2 3 7 8 9 $10"}));
  EXPECT_EQ(order(Column::kWon, Qt::DescendingOrder),
            (std::vector<std::string>{"5 1 6 2 4 3 $3 and about $50", "1 2 3 7 8 9 $9",
                                      "5 1 6 2 4 3 \u2014"}));
  EXPECT_EQ(order(Column::kLastDraw, Qt::DescendingOrder),
            (std::vector<std::string>{"5 1 6 2 4 3 2000-08-26", "1 2 3 7 8 9 2000-08-19",
                                      "5 1 6 2 4 3 2000-07-22"}));
}

TEST_F(TicketBookWindowTest, TheNumbersSortByValue) {
  // Added before the window is first asked for, so the window opens on four tickets. As text, "11
  // 2 3 4 5 6" would come second, before the tickets that begin with 5.
  book_.Add(TicketOn(0, 1, {11, 2, 3, 4, 5, 6}));
  Window().Table()->sortByColumn(Column::kNumbers, Qt::AscendingOrder);
  std::vector<std::string> shown;
  for (int row = 0; row < Window().Sorted().rowCount(); ++row)
    shown.push_back(CellText(Window().Sorted(), row, Column::kNumbers).toStdString());
  // Two tickets have the same numbers, so their rows read alike and the expectation holds
  // whichever of them comes first.
  EXPECT_EQ(shown, (std::vector<std::string>{"1 2 3 7 8 9", "5 1 6 2 4 3", "5 1 6 2 4 3",
                                             "11 2 3 4 5 6"}));
}

TEST_F(TicketBookWindowTest, ATicketAddedThroughTheDialogIsCheckedAndSaved) {
  TicketBookWindow& window = Window();
  std::vector<const Ticket*> editing;
  // Stands in for the modal dialog. A null ticket means that a new one is asked for, an existing
  // one is passed when editing, and an empty result means cancelled. The ticket returned plays
  // draw 3 alone and matches 1 to 5 but not 50, hence 5 of 6.
  window.askTicket = [&editing](QWidget*, const Game& game, const Ticket* ticket) {
    EXPECT_EQ(&game, &Game654());
    editing.push_back(ticket);
    return std::optional<Ticket>(TicketOn(3, 1, {1, 2, 3, 4, 5, 50}, "new"));
  };
  QTest::mouseClick(window.AddButton(), Qt::LeftButton);
  ASSERT_EQ(editing, (std::vector<const Ticket*>{nullptr}));
  ASSERT_EQ(book_.Tickets().size(), 4u);
  // The callback receives the whole book, not just the new ticket, so the count is 4.
  EXPECT_EQ(savedCount_, 4u);
  EXPECT_TRUE(told_.empty());
  EXPECT_EQ(CellText(window.Model(), 3, Column::kWon), QStringLiteral("about $2,000"));
  EXPECT_EQ(CellText(window.Model(), 3, Column::kBestMatch), QStringLiteral("5 of 6"));
  // The new ticket is the one chosen, and its draw is listed below.
  ASSERT_EQ(window.PlayedDraws().rowCount(), 1);
  EXPECT_EQ(CellText(window.PlayedDraws(), 0, 1), QStringLiteral("[1] [2] [3] [4] [5] 46"));
  EXPECT_EQ(LabelText(window, "totalTickets"), QStringLiteral("4"));
  // The 2,000 of the new ticket is added to the 50 that ticket A already had.
  EXPECT_EQ(LabelText(window, "totalEstimate"), QStringLiteral("about $2,050"));
}

TEST_F(TicketBookWindowTest, ACancelledDialogChangesNothing) {
  TicketBookWindow& window = Window();
  // The empty optional must end the whole action: no ticket, no save and no warning.
  window.askTicket = [](QWidget*, const Game&, const Ticket*) { return std::optional<Ticket>(); };
  QTest::mouseClick(window.AddButton(), Qt::LeftButton);
  EXPECT_EQ(book_.Tickets().size(), 3u);
  EXPECT_EQ(saves_, 0);
  EXPECT_TRUE(told_.empty());
}

TEST_F(TicketBookWindowTest, AFailedSaveIsToldAndTheTicketKeptForTheRun) {
  TicketBookWindow& window = Window();
  saveWorks_ = false;
  window.askTicket = [](QWidget*, const Game&, const Ticket*) {
    return std::optional<Ticket>(TicketOn(1, 1, kPlayed, "kept"));
  };
  QTest::mouseClick(window.AddButton(), Qt::LeftButton);
  ASSERT_EQ(told_.size(), 1u);
  EXPECT_TRUE(told_[0].contains(QStringLiteral("the disk is full"))) << told_[0].toStdString();
  EXPECT_TRUE(told_[0].contains(QStringLiteral("for this run"))) << told_[0].toStdString();
  // What the end of the run does with it: one more save, then Retry or Quit Anyway.
  EXPECT_TRUE(told_[0].contains(QStringLiteral("when Numerant ends it tries once more")))
      << told_[0].toStdString();
  EXPECT_TRUE(told_[0].contains(QStringLiteral("asks whether to retry or to quit anyway")))
      << told_[0].toStdString();
  EXPECT_EQ(window.Model().rowCount(), 4);
  EXPECT_EQ(CellText(window.Model(), 3, Column::kNote), QStringLiteral("kept"));
  EXPECT_TRUE(book_.Unsaved());
}

TEST_F(TicketBookWindowTest, ARefusedTicketIsToldAndNothingChanges) {
  TicketBookWindow& window = Window();
  window.askTicket = [](QWidget*, const Game&, const Ticket*) {
    // The 5 stands twice. The book turns the ticket down before saving, so the warning comes from
    // its own check and saves_ stays 0, although a save would have worked.
    return std::optional<Ticket>(TicketOn(1, 1, {1, 2, 3, 4, 5, 5}));
  };
  QTest::mouseClick(window.AddButton(), Qt::LeftButton);
  ASSERT_EQ(told_.size(), 1u);
  EXPECT_TRUE(told_[0].contains(QStringLiteral("5 is given twice"))) << told_[0].toStdString();
  EXPECT_EQ(window.Model().rowCount(), 3);
  EXPECT_EQ(saves_, 0);
}

TEST_F(TicketBookWindowTest, ADoubleClickEditsTheTicketOfItsRow) {
  TicketBookWindow& window = Window();
  // The click positions come from visualRect, which needs a laid-out table, so the window is shown
  // and its pending events handled first.
  window.show();
  QApplication::processEvents();
  window.Table()->sortByColumn(Column::kCost, Qt::DescendingOrder);  // B, C, A
  std::vector<Ticket> editing;
  window.askTicket = [&editing](QWidget*, const Game&, const Ticket* ticket) {
    // The ticket is copied here, because the book's entry takes the new note after the call
    // returns and the check below compares the values the dialog was given.
    editing.push_back(*ticket);
    Ticket changed = *ticket;
    changed.note = "changed";
    return std::optional<Ticket>(changed);
  };
  // Shown row 1 is ticket C, the book's place 2. Were the shown row taken for the book's place, B
  // would be opened and changed instead.
  const QModelIndex second = window.Sorted().index(1, Column::kNumbers);
  const QPoint centre = window.Table()->visualRect(second).center();
  // A double click as the platform delivers it: press, release, double click, release.
  QTest::mouseClick(window.Table()->viewport(), Qt::LeftButton, {}, centre);
  QTest::mouseDClick(window.Table()->viewport(), Qt::LeftButton, {}, centre);
  QTest::mouseRelease(window.Table()->viewport(), Qt::LeftButton, {}, centre);
  // Exactly one dialog may open, although the sequence holds a single click as well as a double
  // one.
  ASSERT_EQ(editing.size(), 1u);
  EXPECT_EQ(editing[0], ThreeTickets()[2]);
  EXPECT_EQ(book_.Tickets()[2].note, "changed");
  EXPECT_EQ(book_.Tickets()[0].note, "birthday");
  EXPECT_EQ(CellText(window.Model(), 2, Column::kNote), QStringLiteral("changed"));
}

TEST_F(TicketBookWindowTest, RemoveActsAtOnceAndUndoPutsTheTicketBackAtItsPlace) {
  TicketBookWindow& window = Window();
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  EXPECT_FALSE(window.UndoButton()->isEnabled()) << "nothing removed yet";
  window.ChooseTicket(1);
  QTest::mouseClick(window.RemoveButton(), Qt::LeftButton);
  ASSERT_EQ(book_.Tickets(), (std::vector<Ticket>{ThreeTickets()[0], ThreeTickets()[2]}));
  EXPECT_EQ(saves_, 1);
  EXPECT_EQ(savedCount_, 2u);
  EXPECT_EQ(LabelText(window, "totalTickets"), QStringLiteral("2"));
  EXPECT_EQ(
      window.Status()->text(),
      QStringLiteral("Removed the ticket of %1, 1 2 3 7 8 9.").arg(LongDrawDateText(Game654(), 0)));
  EXPECT_TRUE(told_.empty());
  ASSERT_TRUE(window.UndoButton()->isEnabled());
  EXPECT_EQ(window.UndoButton()->text(), QStringLiteral("&Undo"));

  QTest::mouseClick(window.UndoButton(), Qt::LeftButton);
  EXPECT_EQ(book_.Tickets(), ThreeTickets()) << "the same ticket at the same place";
  EXPECT_EQ(saves_, 2);
  EXPECT_EQ(savedCount_, 3u);
  EXPECT_EQ(window.Model().rowCount(), 3);
  EXPECT_EQ(CellText(window.Sorted(), ShownRow(1), Column::kNumbers),
            QStringLiteral("1 2 3 7 8 9"));
  EXPECT_EQ(window.Table()->selectionModel()->selectedRows().value(0).row(), ShownRow(1))
      << "the ticket put back is the one chosen";
  EXPECT_EQ(LabelText(window, "totalTickets"), QStringLiteral("3"));
  EXPECT_TRUE(window.Status()->text().startsWith(QStringLiteral("Put back the ticket of ")))
      << window.Status()->text().toStdString();
  EXPECT_FALSE(window.UndoButton()->isEnabled());
  QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(saves_, 2) << "one Undo a removal";
  EXPECT_EQ(book_.Tickets(), ThreeTickets());
}

TEST_F(TicketBookWindowTest, TheDeleteKeyRemovesAndCtrlZPutsBack) {
  TicketBookWindow& window = Window();
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  window.ChooseTicket(0);
  window.Table()->setFocus();
  QTest::keyClick(window.Table(), Qt::Key_Delete);
  ASSERT_EQ(book_.Tickets(), (std::vector<Ticket>{ThreeTickets()[1], ThreeTickets()[2]}));
  EXPECT_TRUE(window.Status()->text().contains(QStringLiteral(", 5 1 6 2 4 3.")))
      << window.Status()->text().toStdString();
  QTest::keyClick(window.Table(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(book_.Tickets(), ThreeTickets());
  EXPECT_EQ(saves_, 2);
}

TEST_F(TicketBookWindowTest, AnotherChangeEndsTheUndoOfARemoval) {
  TicketBookWindow& window = Window();
  window.ChooseTicket(2);
  window.RemoveTicket();
  ASSERT_TRUE(window.UndoButton()->isEnabled());
  window.askTicket = [](QWidget*, const Game&, const Ticket*) {
    return std::optional<Ticket>(TicketOn(1, 1, kPlayed, "new"));
  };
  window.AddTicket();
  EXPECT_FALSE(window.UndoButton()->isEnabled());
  window.UndoRemove();
  ASSERT_EQ(book_.Tickets().size(), 3u);
  EXPECT_EQ(book_.Tickets()[2].note, "new") << "the removed ticket stays gone";
  EXPECT_EQ(saves_, 2);

  // An edit ends it as well.
  window.ChooseTicket(0);
  window.RemoveTicket();
  ASSERT_TRUE(window.UndoButton()->isEnabled());
  window.ChooseTicket(0);
  window.EditTicket();
  EXPECT_FALSE(window.UndoButton()->isEnabled());
  window.UndoRemove();
  EXPECT_EQ(book_.Tickets().size(), 2u);
}

TEST_F(TicketBookWindowTest, ARemovalOrUndoThatCannotBeSavedIsTold) {
  TicketBookWindow& window = Window();
  saveWorks_ = false;
  window.ChooseTicket(1);
  window.RemoveTicket();
  ASSERT_EQ(told_.size(), 1u);
  EXPECT_TRUE(told_[0].startsWith(QStringLiteral("The ticket was removed for this run")))
      << told_[0].toStdString();
  EXPECT_TRUE(told_[0].contains(QStringLiteral("the disk is full"))) << told_[0].toStdString();
  EXPECT_EQ(book_.Tickets().size(), 2u);
  ASSERT_TRUE(window.UndoButton()->isEnabled()) << "kept for the run, so it can be undone";

  window.UndoRemove();
  ASSERT_EQ(told_.size(), 2u);
  EXPECT_TRUE(told_[1].startsWith(QStringLiteral("The ticket was put back for this run")))
      << told_[1].toStdString();
  EXPECT_EQ(book_.Tickets(), ThreeTickets());
  EXPECT_TRUE(book_.Unsaved());
  EXPECT_EQ(saves_, 2);
}

TEST_F(TicketBookWindowTest, EditAndRemoveNeedAChosenTicket) {
  TicketBookWindow& window = Window();
  // Clearing the selection must also empty the list of draws below, or it would go on showing a
  // ticket that is no longer chosen.
  window.Table()->clearSelection();
  EXPECT_FALSE(window.EditButton()->isEnabled());
  EXPECT_FALSE(window.RemoveButton()->isEnabled());
  EXPECT_EQ(window.PlayedDraws().rowCount(), 0);
  window.ChooseTicket(2);
  EXPECT_TRUE(window.EditButton()->isEnabled());
  EXPECT_TRUE(window.RemoveButton()->isEnabled());
  EXPECT_TRUE(window.AddButton()->isEnabled());
}

TEST_F(TicketBookWindowTest, TheChosenTicketListsItsDrawsWithTheMatchedNumbersMarked) {
  TicketBookWindow& window = Window();
  window.ChooseTicket(0);
  const QStandardItemModel& played = window.PlayedDraws();
  ASSERT_EQ(played.rowCount(), 2);
  const std::vector<std::vector<const char*>> rows{
      {"2000-07-19", "[1] [2] [3] 40 41 42", "3 of 6", "no", "$3"},
      {"2000-07-22", "[1] [2] [3] [4] 41 42", "4 of 6", "no", "about $50"},
  };
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 5; ++column)
      EXPECT_EQ(CellText(played, row, column).toStdString(),
                rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)])
          << row << "," << column;
  // The column writes the short date, which sorts as it reads; its tip the long one.
  EXPECT_EQ(played.item(0, 0)->toolTip(), QStringLiteral("Wednesday July 19, 2000"));

  window.ChooseTicket(2);
  ASSERT_EQ(played.rowCount(), 2);
  EXPECT_EQ(CellText(played, 0, 4), QStringLiteral("\u2014"));
  EXPECT_EQ(LabelText(window, "playedCaption"),
            QStringLiteral("&Draws played by 5 1 6 2 4 3: 2 of 4, 2 still to come"));
}

TEST_F(TicketBookWindowTest, ALongerHistoryChecksTheWaitingTicketAgainAtOnce) {
  TicketBookWindow& window = Window();
  window.ChooseTicket(2);
  ASSERT_EQ(CellText(window.Model(), 2, Column::kStatus), QStringLiteral("waiting"));
  // Fourteen draws hold 8 to 11, so C is complete. Draw 10, its third row, matches four and adds
  // about $50 to A's; the plays read a plain "16" once none is left to come.
  app_.ReplaceHistory(DrawStore(Game654(), HandHistory(14)));
  EXPECT_EQ(CellText(window.Model(), 2, Column::kStatus), QStringLiteral("done"));
  EXPECT_EQ(CellText(window.Model(), 2, Column::kPlayed), QStringLiteral("4 of 4"));
  EXPECT_EQ(CellText(window.Model(), 2, Column::kBestMatch), QStringLiteral("4 of 6"));
  EXPECT_EQ(CellText(window.Model(), 2, Column::kWon), QStringLiteral("about $50"));
  // The chosen ticket stays chosen, its new draws listed.
  ASSERT_EQ(window.PlayedDraws().rowCount(), 4);
  EXPECT_EQ(CellText(window.PlayedDraws(), 2, 1), QStringLiteral("[1] [2] [3] [4] 47 48"));
  EXPECT_EQ(LabelText(window, "totalPlays"), QStringLiteral("16"));
  EXPECT_EQ(LabelText(window, "totalEstimate"), QStringLiteral("about $100"));
}

TEST_F(TicketBookWindowTest, AWindowGoneStopsWatchingTheHistories) {
  Window();
  // Destroys the window while the context lives on, the reverse of the usual case in which both go
  // at the end of the test.
  window_.reset();
  // A watcher left behind would be told of this change through a destroyed window.
  app_.ReplaceHistory(DrawStore(Game654(), HandHistory(14)));
  EXPECT_EQ(app_.HeldHistory(Game654())->DrawCount(), 14);
}

TEST_F(TicketBookWindowTest, TitleNamesAndColumnsFollowTheGame) {
  TicketBookWindow& window = Window();
  EXPECT_EQ(window.objectName(), QStringLiteral("TicketBookWindow"));
  EXPECT_EQ(window.windowTitle(), QStringLiteral("My Tickets \u2013 Texas 'Lotto 6/54'"));
  EXPECT_EQ(window.AddButton()->accessibleName(), QStringLiteral("Add..."));
  EXPECT_EQ(window.EditButton()->accessibleName(), QStringLiteral("Edit..."));
  EXPECT_EQ(window.RemoveButton()->accessibleName(), QStringLiteral("Remove"));
  EXPECT_FALSE(window.Table()->isColumnHidden(Column::kExtra));

  AppContext app650(DrawStore(Game650()), [] { return TimeOfDay{}; });
  TicketBook book650(Game650(), {}, [](std::span<const Ticket>, std::string*) { return true; });
  TicketBookWindow window650(app650, book650);
  EXPECT_EQ(window650.windowTitle(), QStringLiteral("My Tickets \u2013 Texas 'Lotto 6/50'"));
  // Six of 50 offers no Extra!, and its prizes below the jackpot are not known.
  EXPECT_TRUE(window650.Table()->isColumnHidden(Column::kExtra));
  EXPECT_NE(window650.findChild<QLabel*>(QStringLiteral("totalNotKnown")), nullptr);
  EXPECT_FALSE(window650.EditButton()->isEnabled());
  // Nothing won is no estimate; an average of prizes not known is not known, never $0.00.
  EXPECT_EQ(LabelText(window650, "totalEstimate"), QStringLiteral("$0"));
  EXPECT_EQ(LabelText(window650, "expectedFixed"), QStringLiteral("not known"));
  EXPECT_EQ(LabelText(window650, "expectedEstimate"), QStringLiteral("not known"));
  EXPECT_EQ(LabelText(window650, "expectedJackpots"), QStringLiteral("0"));
  EXPECT_EQ(LabelText(window650, "toCome"), QString());
}

// Extra! is a play's, not a ticket's: a ticket into April 17, 2013 plays it from then on, and a
// ticket of an earlier book that asked for it before it was offered played none.
TEST(TicketBookExtra, ShowsAsEachTicketsPlaysCarryIt) {
  const Game& game = Game654();
  const DrawIndex e = *FirstExtraDraw(game);
  const auto on = [&game](DrawIndex first, int draws, bool extra) {
    return Ticket{kPlayed, CalendarDayOf(DrawDay(game, first)), draws, extra, ""};
  };
  AppContext app(DrawStore(game, std::vector<DrawRecord>(static_cast<std::size_t>(e + 2), kMiss)),
                 [] { return TimeOfDay{}; });
  TicketBook book(game, {on(e - 2, 3, true), on(e - 3, 2, true), on(e, 4, true), on(e, 2, false)},
                  [](std::span<const Ticket>, std::string*) { return true; });
  TicketBookWindow window(app, book);
  const std::vector<QString> extra{QStringLiteral("1 of 3 plays"), QStringLiteral("no"),
                                   QStringLiteral("yes"), QStringLiteral("no")};
  for (int place = 0; place < 4; ++place)
    EXPECT_EQ(CellText(window.Model(), place, Column::kExtra), extra[place]) << place;
  // Its draws below: the two before April 17, 2013 without it.
  window.ChooseTicket(0);
  ASSERT_EQ(window.PlayedDraws().rowCount(), 3);
  for (int row = 0; row < 3; ++row)
    EXPECT_EQ(CellText(window.PlayedDraws(), row, 3),
              row < 2 ? QStringLiteral("no") : QStringLiteral("yes"))
        << row;
  // Sorted by Extra!, the ticket with more plays of it comes first.
  window.Table()->sortByColumn(Column::kExtra, Qt::DescendingOrder);
  EXPECT_EQ(window.Sorted().mapToSource(window.Sorted().index(0, 0)).row(), 2);
  // The two plays still to come, the third ticket's last, cost Extra! too: $2 each.
  EXPECT_EQ(LabelText(window, "toCome"), QStringLiteral("2 plays still to come: $4"));
}

// The draw-day calendar, on six of 50 (Wednesdays and Saturdays from November 14, 1992 to
// July 15, 2000).
class DrawDayCalendarTest : public testing::Test {
 protected:
  DrawDayCalendarTest() : calendar_(Game650(), QDate(1995, 6, 1)) {
    calendar_.show();
    QApplication::processEvents();
  }

  // The cell of that day of the month shown (15 or more: a day shown once).
  QPoint CellOf(int day) {
    // Cells are found by their displayed text, row by row, and the first match wins. The point
    // returned is in the coordinates of the table's viewport, so mouse clicks must go to Cells(),
    // while key presses go to View().
    auto* view = calendar_.findChild<QTableView*>();
    const QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(); ++row)
      for (int column = 0; column < model->columnCount(); ++column)
        if (model->index(row, column).data().toString() == QString::number(day))
          return view->visualRect(model->index(row, column)).center();
    ADD_FAILURE() << "no cell for day " << day;
    return {};
  }
  QWidget* Cells() { return calendar_.findChild<QTableView*>()->viewport(); }
  QWidget* View() { return calendar_.findChild<QTableView*>(); }

  DrawDayCalendar calendar_;
};

TEST_F(DrawDayCalendarTest, RunsOverTheGameAndStartsOnTheNextDrawDay) {
  EXPECT_EQ(calendar_.minimumDate(), QDate(1992, 11, 14));
  EXPECT_EQ(calendar_.maximumDate(), QDate(2000, 7, 15));
  // Thursday June 1, 1995: the next draw day is Saturday June 3.
  EXPECT_EQ(calendar_.selectedDate(), QDate(1995, 6, 3));
  // The chosen day is also checked by way of its draw index: turning the index back into a day
  // must give June 3 again.
  EXPECT_EQ(DrawDay(Game650(), calendar_.SelectedDraw()), DayNumber({1995, 6, 3}));
}

TEST_F(DrawDayCalendarTest, AClickOnAnotherDayKeepsTheDrawDayChosen) {
  QSignalSpy changes(&calendar_, &DrawDayCalendar::drawDayChanged);
  // Both ways to an invalid day are tried, a mouse click and a call of setSelectedDate. Neither
  // may move the selection or emit the signal, so the count is still 0 before the Wednesday makes
  // it 1.
  QTest::mouseClick(Cells(), Qt::LeftButton, {}, CellOf(15));  // a Thursday
  EXPECT_EQ(calendar_.selectedDate(), QDate(1995, 6, 3));
  calendar_.setSelectedDate(QDate(1995, 6, 19));  // a Monday
  EXPECT_EQ(calendar_.selectedDate(), QDate(1995, 6, 3));
  EXPECT_EQ(changes.count(), 0);
  QTest::mouseClick(Cells(), Qt::LeftButton, {}, CellOf(21));  // a Wednesday
  EXPECT_EQ(calendar_.selectedDate(), QDate(1995, 6, 21));
  EXPECT_EQ(changes.count(), 1);
}

TEST_F(DrawDayCalendarTest, TheArrowKeysMoveToTheNextDrawDayTheirWay) {
  calendar_.ChooseDrawDay(QDate(1995, 6, 14));
  struct Step {
    Qt::Key key;
    QDate to;
  };
  const std::vector<Step> steps{
      {Qt::Key_Right, {1995, 6, 17}},    // Sunday to Tuesday are passed over
      {Qt::Key_Right, {1995, 6, 21}},    //
      {Qt::Key_Left, {1995, 6, 17}},     // Friday and Thursday
      {Qt::Key_Left, {1995, 6, 14}},     //
      {Qt::Key_Up, {1995, 6, 7}},        // a week back is a draw day itself
      {Qt::Key_PageDown, {1995, 7, 8}},  // Friday July 7 goes on to the Saturday
      {Qt::Key_PageUp, {1995, 6, 7}},    // Thursday June 8 goes back to the Wednesday
  };
  // Each step starts where the one before ended, so the order of the list matters: Page Down goes
  // from June 7 to July 8, and Page Up starts from that July 8.
  for (const Step& step : steps) {
    QTest::keyClick(View(), step.key);
    EXPECT_EQ(calendar_.selectedDate(), step.to) << QTest::toString(step.to);
  }
}

TEST_F(DrawDayCalendarTest, AGameThatGoesOnRunsTwoYearsAheadAndSkipsItsPause) {
  DrawDayCalendar calendar(Game654(), QDate(2024, 1, 10));
  EXPECT_EQ(calendar.minimumDate(), QDate(2000, 7, 19));
  // Saturday January 10, 2026 is a draw day.
  EXPECT_EQ(calendar.maximumDate(), QDate(2026, 1, 10));
  EXPECT_EQ(calendar.selectedDate(), QDate(2024, 1, 10));
  // Six of 54 paused while the bonus-ball game was drawn, and draws on Mondays since 2021.
  EXPECT_FALSE(calendar.IsDrawDay(QDate(2004, 6, 2)));
  // April 26, 2006 is the first draw after the pause. June 2, 2004 was a Wednesday too, so the
  // weekday alone does not decide, and choosing it below moves on almost two years to this day.
  EXPECT_TRUE(calendar.IsDrawDay(QDate(2006, 4, 26)));
  EXPECT_FALSE(calendar.IsDrawDay(QDate(2020, 6, 1)));
  EXPECT_TRUE(calendar.IsDrawDay(QDate(2022, 6, 6)));
  calendar.ChooseDrawDay(QDate(2004, 6, 2));
  EXPECT_EQ(calendar.selectedDate(), QDate(2006, 4, 26));
}

TEST(NumberGridTest, TypedAndClickedNumbersStayInStep) {
  NumberGrid grid(Game654());
  // Commas and spaces both separate numbers. Setting the text checks the matching buttons, and
  // clicking a button rewrites the text with spaces, so the comma is gone after the clicks below.
  grid.Edit()->setText(QStringLiteral("3, 11 25"));
  for (int n : {3, 11, 25}) EXPECT_TRUE(grid.Button(n)->isChecked()) << n;
  EXPECT_FALSE(grid.Button(4)->isChecked());
  EXPECT_EQ(grid.Problem(), QStringLiteral("give six numbers, not three"));
  EXPECT_FALSE(grid.Numbers().has_value());

  // Clicked numbers are added at the end in the order of the clicks, giving 54 7 40 rather than a
  // sorted list; clicking 11 again later takes it out and leaves the others in their order.
  for (int n : {54, 7, 40}) grid.Button(n)->click();
  EXPECT_EQ(grid.Edit()->text(), QStringLiteral("3 11 25 54 7 40"));
  ASSERT_TRUE(grid.Numbers().has_value());
  EXPECT_EQ(*grid.Numbers(), (std::array<std::uint8_t, 6>{3, 11, 25, 54, 7, 40}));
  EXPECT_TRUE(grid.Problem().isEmpty());
  // Six are chosen: no seventh is offered until one goes.
  EXPECT_FALSE(grid.Button(1)->isEnabled());
  EXPECT_TRUE(grid.Button(7)->isEnabled());
  grid.Button(11)->click();
  EXPECT_EQ(grid.Edit()->text(), QStringLiteral("3 25 54 7 40"));
  EXPECT_TRUE(grid.Button(1)->isEnabled());

  // The text stays as typed although 55 has no button. Five buttons are checked, not six, so the
  // others remain enabled.
  grid.Edit()->setText(QStringLiteral("3 11 25 38 44 55"));
  EXPECT_EQ(grid.Problem(), QStringLiteral("55 is beyond 54"));
  EXPECT_FALSE(grid.Numbers().has_value());
  // The five numbers of the game are checked; a sixth may still come.
  EXPECT_TRUE(grid.Button(44)->isChecked());
  EXPECT_TRUE(grid.Button(1)->isEnabled());
}

TEST(TicketDialogTest, OkIsOfferedOnlyForATicketTheGameCanHave) {
  TicketDialog dialog(Game654(), QDate(2013, 4, 10), nullptr);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Add Ticket"));
  EXPECT_FALSE(dialog.OkButton()->isEnabled());
  struct Case {
    const char* numbers;
    bool ok;
  };
  const std::vector<Case> cases{
      {"3 11 25 38 44 52", true}, {"3 11 25 38 44", false},   {"3 11 25 38 44 55", false},
      {"3 11 25 38 44 3", false}, {"3,11,25,38,44,52", true}, {"3 11 x 38 44 52", false},
  };
  // The dialog is checked again on each change of the text, and the OK button and the problem text
  // must agree: a problem is given exactly when OK is off. The refused texts have five numbers,
  // one past 54, a repeated 3 and a letter.
  for (const Case& c : cases) {
    dialog.Grid()->Edit()->setText(QString::fromLatin1(c.numbers));
    EXPECT_EQ(dialog.OkButton()->isEnabled(), c.ok) << c.numbers;
    EXPECT_EQ(dialog.Problem().isEmpty(), c.ok) << c.numbers;
  }
  dialog.Grid()->Edit()->setText(QStringLiteral("3 11 25 38 44 52"));
  dialog.NoteEdit()->setText(QString(80, QLatin1Char('n')));
  EXPECT_TRUE(dialog.OkButton()->isEnabled());
  // A note of control characters cannot be kept.
  dialog.NoteEdit()->setText(QStringLiteral("a\tb"));
  EXPECT_FALSE(dialog.OkButton()->isEnabled());
  EXPECT_EQ(dialog.Problem(), QStringLiteral("the note holds a control character"));
}

TEST(TicketDialogTest, ExtraIsOfferedOnlyWhenSomeDrawFallsOnOrAfterItsFirstDay) {
  TicketDialog dialog(Game654(), QDate(2013, 4, 10), nullptr);
  dialog.Grid()->Edit()->setText(QStringLiteral("3 11 25 38 44 52"));
  ASSERT_NE(dialog.ExtraBox(), nullptr);
  EXPECT_TRUE(dialog.ExtraBox()->toolTip().contains(QStringLiteral("Wednesday April 17, 2013")));
  // Wednesday April 10 and Saturday April 13 come before it.
  dialog.DrawsBox()->setValue(2);
  EXPECT_FALSE(dialog.ExtraBox()->isEnabled());
  // The third draw is Wednesday April 17, the first day itself, which is enough for the offer.
  dialog.DrawsBox()->setValue(3);
  EXPECT_TRUE(dialog.ExtraBox()->isEnabled());
  dialog.ExtraBox()->setChecked(true);
  dialog.NoteEdit()->setText(QStringLiteral("office pool"));
  const Ticket ticket = dialog.Result();
  EXPECT_EQ(ticket, (Ticket{{3, 11, 25, 38, 44, 52}, {2013, 4, 10}, 3, true, "office pool"}));
  EXPECT_TRUE(dialog.OkButton()->isEnabled());
  // Fewer draws again: the box is cleared with the offer.
  dialog.DrawsBox()->setValue(1);
  // A check mark left on a disabled box would put Extra! on a ticket whose single draw, on April
  // 10, comes before it was offered.
  EXPECT_FALSE(dialog.ExtraBox()->isChecked());

  TicketDialog dialog650(Game650(), QDate(1999, 1, 1), nullptr);
  EXPECT_EQ(dialog650.ExtraBox(), nullptr);
}

TEST(TicketDialogTest, EditingShowsTheTicketAsItIs) {
  const Ticket ticket{{52, 44, 38, 25, 11, 3}, {2013, 4, 13}, 10, true, "from the shop"};
  // The date passed beside the ticket must not matter: the calendar shows the ticket's own first
  // day. The numbers run downwards and must come back unsorted for Result() to equal the ticket.
  TicketDialog dialog(Game654(), QDate(2024, 1, 1), &ticket);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Edit Ticket"));
  EXPECT_EQ(dialog.Grid()->Edit()->text(), QStringLiteral("52 44 38 25 11 3"));
  EXPECT_EQ(dialog.Calendar()->selectedDate(), QDate(2013, 4, 13));
  EXPECT_EQ(dialog.Result(), ticket);
  EXPECT_TRUE(dialog.OkButton()->isEnabled());
  const auto* first = dialog.findChild<QLabel*>(QStringLiteral("firstDrawText"));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->text(), QStringLiteral("Saturday April 13, 2013"));
  EXPECT_EQ(dialog.FirstDrawEdit()->date(), QDate(2013, 4, 13));
}

// Edit, then OK with nothing changed, gives back the ticket as it was, every field of it: Extra!
// of a ticket none of whose draws offers it (or of a game without it), a note of characters that
// take two of Qt's units each, a first draw far ahead.
TEST(TicketDialogTest, OkWithNothingChangedKeepsEveryField) {
  std::string wide;
  for (int i = 0; i < kMostNoteCharacters; ++i) wide += "\xF0\x9F\x8E\xB2";  // a die, U+1F3B2
  const QDate today(2024, 1, 1);
  struct Case {
    const char* what;
    const Game& game;
    Ticket ticket;
  };
  const Case cases[] = {
      {"Extra! from the first draw that offers it",
       Game654(),
       {{52, 44, 38, 25, 11, 3}, {2013, 4, 13}, 10, true, "from the shop"}},
      {"Extra! asked before it was offered",
       Game654(),
       {{3, 11, 25, 38, 44, 52}, {2013, 4, 10}, 2, true, ""}},
      {"Extra! on six of 50", Game650(), {{3, 11, 25, 38, 44, 50}, {1999, 1, 2}, 4, true, ""}},
      {"a note of 80 characters beyond the basic plane",
       Game654(),
       {{3, 11, 25, 38, 44, 52}, {2020, 1, 4}, 1, false, wide}},
      {"a first draw three years ahead",
       Game654(),
       {{3, 11, 25, 38, 44, 52}, {2027, 1, 2}, 5, true, "ahead"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(TicketProblem(c.game, c.ticket), "");
    TicketDialog dialog(c.game, today, &c.ticket);
    EXPECT_TRUE(dialog.OkButton()->isEnabled());
    EXPECT_EQ(dialog.Result(), c.ticket);
  }
  // The box of a ticket that cannot carry Extra! shows none, and a change that reaches April 17,
  // 2013 shows the Extra! the ticket asked for.
  const Ticket before = cases[1].ticket;
  TicketDialog dialog(Game654(), today, &before);
  ASSERT_NE(dialog.ExtraBox(), nullptr);
  EXPECT_FALSE(dialog.ExtraBox()->isEnabled());
  EXPECT_FALSE(dialog.ExtraBox()->isChecked());
  dialog.DrawsBox()->setValue(3);
  EXPECT_TRUE(dialog.ExtraBox()->isChecked());
  EXPECT_TRUE(dialog.Result().extra);
  dialog.ExtraBox()->setChecked(false);
  dialog.DrawsBox()->setValue(2);
  EXPECT_FALSE(dialog.Result().extra) << "the user took it off";
}

// What the dialog says the ticket costs: every draw, the last one too, each with Extra! from
// April 17, 2013 on.
TEST(TicketDialogTest, TheCostCountsEveryDrawOfTheTicket) {
  TicketDialog dialog(Game654(), QDate(2013, 4, 10), nullptr);
  dialog.Grid()->Edit()->setText(QStringLiteral("3 11 25 38 44 52"));
  const auto* last = dialog.findChild<QLabel*>(QStringLiteral("lastDrawText"));
  ASSERT_NE(last, nullptr);
  struct Case {
    int draws;
    bool extra;
    const char* text;
  };
  const Case cases[] = {
      {1, false, "the last on Wednesday April 10, 2013, $1 in all"},
      {2, false, "the last on Saturday April 13, 2013, $2 in all"},
      // Two plays before Extra! and the last, April 17, with it.
      {3, true, "the last on Wednesday April 17, 2013, $4 in all"},
      {5, true, "the last on Wednesday April 24, 2013, $8 in all"},
      {5, false, "the last on Wednesday April 24, 2013, $5 in all"},
  };
  for (const Case& c : cases) {
    dialog.DrawsBox()->setValue(c.draws);
    dialog.ExtraBox()->setChecked(c.extra);
    EXPECT_EQ(last->text().toStdString(), c.text) << c.draws << (c.extra ? " with Extra!" : "");
  }
}

// A first draw typed in the date field: the calendar takes it once the typing is done, a day
// without a draw as the next draw day, and a click on the calendar shows in the field.
TEST(TicketDialogTest, TheFirstDrawTypedIsTheCalendarsDrawDay) {
  TicketDialog dialog(Game654(), QDate(2024, 1, 1), nullptr);
  struct Case {
    QDate typed;
    QDate chosen;
  };
  const std::vector<Case> cases{
      {QDate(2019, 12, 25), QDate(2019, 12, 25)},  // a Wednesday
      {QDate(2019, 12, 26), QDate(2019, 12, 28)},  // a Thursday: the Saturday after
      {QDate(2021, 8, 21), QDate(2021, 8, 21)},
      {QDate(2021, 8, 22), QDate(2021, 8, 23)},  // the first Monday draw follows the Sunday
  };
  for (const Case& c : cases) {
    dialog.FirstDrawEdit()->setDate(c.typed);
    // In Qt, setDate does not emit editingFinished, which comes with Enter or the loss of focus,
    // so the test emits it by hand to mark the end of typing.
    emit dialog.FirstDrawEdit()->editingFinished();
    EXPECT_EQ(dialog.Calendar()->selectedDate(), c.chosen) << c.typed.toString().toStdString();
    EXPECT_EQ(dialog.FirstDrawEdit()->date(), c.chosen) << c.typed.toString().toStdString();
    EXPECT_EQ(dialog.Result().firstDay, DayOf(c.chosen));
  }
  // The other direction needs no such signal: a day chosen in the calendar appears in the field at
  // once.
  dialog.Calendar()->ChooseDrawDay(QDate(2020, 1, 4));
  EXPECT_EQ(dialog.FirstDrawEdit()->date(), QDate(2020, 1, 4));
}

}  // namespace
}  // namespace numerant

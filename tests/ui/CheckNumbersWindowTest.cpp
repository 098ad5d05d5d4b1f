/*
 * Drives a CheckNumbersWindow as a user would: a test wraps a draw history in an AppContext, puts
 * numbers into the grid's text field, and reads the result tables and labels back as text. The
 * tests on the fixture use ten made-up draws with known matches, so counts, odds and money can be
 * worked out by hand. The others use the built-in histories and compare the window with
 * CheckNumbers or with exact odds. Expectations directly follow each change, with no event loop
 * run in between, so the window must recompute within the change itself.
 */
#include "ui/CheckNumbersWindow.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardItemModel>
#include <bit>
#include <string>
#include <vector>

#include "history/DrawCalendar.h"
#include "history/DrawStore.h"
#include "support/BothGames.h"
#include "ui/AppContext.h"
#include "ui/NumberGrid.h"

namespace numerant {
namespace {

// Shares no number with 1 to 6, so a filler draw lands in no tier against the numbers the
// fixture's tests type.
constexpr DrawRecord kMiss{{40, 41, 42, 43, 44, 45}};

// Six of 54 from Wednesday July 19, 2000. Against 5 1 6 2 4 3: draw 0 matches 3, draw 1 four,
// draw 3 five, draw 6 two, the others none; a longer history hits all six on draw 10.
std::vector<DrawRecord> HandHistory(int draws) {
  // The writes below reach index 6, so at least 7 draws must be asked for.
  std::vector<DrawRecord> history(static_cast<std::size_t>(draws), kMiss);
  history[0] = {{1, 2, 3, 40, 41, 42}};
  history[1] = {{1, 2, 3, 4, 41, 42}};
  history[3] = {{1, 2, 3, 4, 5, 46}};
  history[6] = {{1, 2, 40, 41, 42, 43}};
  // The six stand in falling order, so the match must not depend on order, and draw 10 lies just
  // past the fixture's ten draws.
  if (draws > 10) history[10] = {{6, 5, 4, 3, 2, 1}};
  return history;
}

// Compares what the user reads, not the underlying values: commas, dashes and rounding are part of
// the expected text.
std::vector<std::vector<std::string>> Rows(const QStandardItemModel& model) {
  std::vector<std::vector<std::string>> rows;
  for (int row = 0; row < model.rowCount(); ++row) {
    std::vector<std::string> cells;
    for (int column = 0; column < model.columnCount(); ++column)
      cells.push_back(model.index(row, column).data().toString().toStdString());
    rows.push_back(cells);
  }
  return rows;
}

// Finds the label by its object name. A missing one yields a text no expectation uses, so the test
// fails with a readable message instead of dereferencing null.
std::string LabelText(const QWidget& window, const char* name) {
  const auto* label = window.findChild<QLabel*>(QLatin1String(name));
  return label != nullptr ? label->text().toStdString() : std::string("<no label>");
}

// Column 1 holds the count. The comma must go because toInt gives 0 for text it can't read; for
// the same reason a dash reads as 0.
int CountCell(const CheckNumbersWindow& window, int row) {
  return window.Tiers().index(row, 1).data().toString().remove(QLatin1Char(',')).toInt();
}

class CheckNumbersWindowTest : public testing::Test {
 protected:
  // Built anew for each test, so a test may replace the history without disturbing the next one.
  AppContext app_{DrawStore(Game654(), HandHistory(10)), [] { return TimeOfDay{}; }};
};

TEST_F(CheckNumbersWindowTest, EveryTierOfAHandMadeHistory) {
  CheckNumbersWindow window(app_, Game654());
  window.Grid()->Edit()->setText(QStringLiteral("5 1 6 2 4 3"));
  // C(54,6) is 25,827,165. Three of six can happen in 20 x C(48,3) = 345,920 ways, hence 1 in
  // 74.66, and ten draws expect 10 / 74.66 = 0.13. The other rows follow the same way.
  EXPECT_EQ(Rows(window.Tiers()), (std::vector<std::vector<std::string>>{
                                      {"6 of 6", "0", "0.00000039", "1 in 25,827,165"},
                                      {"5 of 6", "1", "0.00011", "1 in 89,677.66"},
                                      {"4 of 6", "1", "0.0066", "1 in 1,526.43"},
                                      {"3 of 6", "1", "0.13", "1 in 74.66"},
                                  }));
  EXPECT_EQ(LabelText(window, "rangeText"),
            "10, from Wednesday July 19, 2000 to Saturday August 19, 2000");
  EXPECT_EQ(LabelText(window, "bestText"), "5 of 6, first on Saturday July 29, 2000");
  EXPECT_EQ(LabelText(window, "spentText"), "$10, a play on each draw");
  // The 3 of 6 pays the exact $3, while the two larger prizes, $50 and $2,000, are estimates and
  // are summed apart. The balance is 3 + 2,050 - 10 = 2,043.
  EXPECT_EQ(LabelText(window, "wonText"), "$3 and about $2,050");
  EXPECT_EQ(LabelText(window, "balanceText"), "about $2,043");
  // Three of 6 wins too, but only four or more are listed.
  EXPECT_EQ(Rows(window.BigWins()),
            (std::vector<std::vector<std::string>>{
                {"2000-07-22", "[1] [2] [3] [4] 41 42", "4 of 6", "about $50"},
                {"2000-07-29", "[1] [2] [3] [4] [5] 46", "5 of 6", "about $2,000"},
            }));
}

TEST_F(CheckNumbersWindowTest, ARangeOfDatesChecksOnlyItsDraws) {
  CheckNumbersWindow window(app_, Game654());
  window.Grid()->Edit()->setText(QStringLiteral("5 1 6 2 4 3"));
  EXPECT_FALSE(window.FromEdit()->isEnabled());
  window.BetweenButton()->setChecked(true);
  EXPECT_TRUE(window.FromEdit()->isEnabled());
  // The dates run from the first draw to the newest held.
  EXPECT_EQ(window.FromEdit()->minimumDate(), QDate(2000, 7, 19));
  EXPECT_EQ(window.ToEdit()->maximumDate(), QDate(2000, 8, 19));
  struct Case {
    QDate from;
    QDate to;
    std::string range;
    std::vector<int> counts;  // 6 of 6 down to 3 of 6
    std::string best;
  };
  const std::vector<Case> cases{
      {{2000, 7, 26},
       {2000, 8, 19},
       "8, from Wednesday July 26, 2000 to Saturday August 19, 2000",
       {0, 1, 0, 0},
       "5 of 6, first on Saturday July 29, 2000"},
      // Days without a draw bound the range at the draws inside them.
      {{2000, 7, 23},
       {2000, 7, 28},
       "1, from Wednesday July 26, 2000 to Wednesday July 26, 2000",
       {0, 0, 0, 0},
       "0 of 6, first on Wednesday July 26, 2000"},
      {{2000, 7, 27}, {2000, 7, 28}, "none: no draw is held in that range", {0, 0, 0, 0}, "\u2014"},
  };
  // One window serves all cases, so the dates of one case are still set when the next begins. The
  // labels are read only after both dates have changed.
  for (const Case& c : cases) {
    window.FromEdit()->setDate(c.from);
    window.ToEdit()->setDate(c.to);
    EXPECT_EQ(LabelText(window, "rangeText"), c.range);
    std::vector<int> counts;
    for (int row = 0; row < window.Tiers().rowCount(); ++row)
      counts.push_back(CountCell(window, row));
    // In the first case draws 0 and 1 fall before July 26, which leaves the 5 of 6 of draw 3; the
    // two matches of draw 6 belong to no tier.
    EXPECT_EQ(counts, c.counts) << c.range;
    EXPECT_EQ(LabelText(window, "bestText"), c.best) << c.range;
  }
  // Leaving the date mode must bring back the whole history, though the date fields still hold the
  // last case's narrow range.
  window.AllDrawsButton()->setChecked(true);
  EXPECT_EQ(LabelText(window, "rangeText"),
            "10, from Wednesday July 19, 2000 to Saturday August 19, 2000");
}

TEST_F(CheckNumbersWindowTest, NoSixNumbersNoCounts) {
  CheckNumbersWindow window(app_, Game654());
  window.Grid()->Edit()->setText(QStringLiteral("5 1 6 2 4"));
  // Stops the test here when rows are missing, as the next check indexes row 3 directly.
  ASSERT_EQ(window.Tiers().rowCount(), 4);
  // What the odds expect does not depend on the numbers.
  EXPECT_EQ(Rows(window.Tiers())[3],
            (std::vector<std::string>{"3 of 6", "\u2014", "0.13", "1 in 74.66"}));
  EXPECT_EQ(LabelText(window, "bestText"), "\u2014");
  EXPECT_EQ(window.BigWins().rowCount(), 0);
}

TEST_F(CheckNumbersWindowTest, ALongerHistoryIsCheckedAgainAtOnce) {
  CheckNumbersWindow window(app_, Game654());
  window.Grid()->Edit()->setText(QStringLiteral("5 1 6 2 4 3"));
  window.BetweenButton()->setChecked(true);
  window.FromEdit()->setDate(QDate(2000, 7, 26));
  // Four more draws carry the history from August 19 to September 2 and bring in draw 10, the one
  // that hits all six.
  app_.ReplaceHistory(DrawStore(Game654(), HandHistory(14)));
  // A range that ran to the newest draw goes on running to it.
  EXPECT_EQ(window.ToEdit()->date(), QDate(2000, 9, 2));
  EXPECT_EQ(CountCell(window, 0), 1);
  EXPECT_EQ(LabelText(window, "bestText"), "6 of 6, first on Wednesday August 23, 2000");
  // From July 26 on, only draws 3 and 10 match four or more; the 4 of 6 of July 22 stays outside
  // because the start date is kept.
  ASSERT_EQ(window.BigWins().rowCount(), 2);
  EXPECT_EQ(
      Rows(window.BigWins())[1],
      (std::vector<std::string>{"2000-08-23", "[6] [5] [4] [3] [2] [1]", "6 of 6", "jackpot"}));
  EXPECT_EQ(LabelText(window, "wonText"), "jackpot and about $2,000");
}

// The built-in six-of-54 history, every tier with Extra! and without, as CheckNumbers counts it.
TEST(CheckNumbersWindowPublished, CountsAreTheChecksOfTheWholeHistory) {
  AppContext app(DrawStore(Game654()), [] { return TimeOfDay{}; });
  const Game& game = Game654();
  CheckNumbersWindow window(app, game);
  // The box is dereferenced in the loop below, so a null pointer has to end the test here.
  ASSERT_NE(window.ExtraBox(), nullptr);
  const std::array<std::uint8_t, 6> six{7, 14, 21, 28, 35, 42};
  window.Grid()->Edit()->setText(QStringLiteral("7 14 21 28 35 42"));
  const std::vector<NumberSet> sets = DrawSetsOf(app.HeldHistory(game)->DrawArchive());
  const int drawCount = static_cast<int>(sets.size());
  struct Case {
    bool extra;
    bool fromExtraDay;
  };
  // The order matters: the last case switches the window to a range of dates and nothing switches
  // it back, so the cases over the whole history must come first.
  for (const Case c : {Case{false, false}, Case{true, false}, Case{true, true}}) {
    window.ExtraBox()->setChecked(c.extra);
    DrawRange range{0, drawCount - 1};
    if (c.fromExtraDay) {
      window.BetweenButton()->setChecked(true);
      window.FromEdit()->setDate(QDate(2013, 4, 17));
      // The open end corresponds to the window's end date, which the test leaves where it starts,
      // at the newest draw.
      range = DrawsBetween(game, drawCount, CalendarDay{2013, 4, 17}, std::nullopt);
    }
    const NumbersCheck check = CheckNumbers(game, sets, NumberSetOf(six), range, c.extra);
    // With Extra! two matches win as well, which gives five rows (6 down to 2) instead of four.
    // Row 6 - k therefore holds the tier of k matches.
    const int least = c.extra ? 2 : 3;
    ASSERT_EQ(window.Tiers().rowCount(), 7 - least);
    for (int k = 6; k >= least; --k)
      EXPECT_EQ(CountCell(window, 6 - k), check.count[static_cast<std::size_t>(k)])
          << k << " of 6, extra " << c.extra << ", from Extra! " << c.fromExtraDay;
    std::vector<std::string> bigWins;
    // Each set bit of matchedNumbers is one matched number. Smaller wins are in check.wins too but
    // not in the window's list, so they are filtered out before the dates are compared.
    for (const TicketDraw& win : check.wins)
      if (std::popcount(win.matchedNumbers) >= 4) bigWins.push_back(IsoDateOfDraw(game, win.draw));
    std::vector<std::string> shown;
    for (const auto& row : Rows(window.BigWins())) shown.push_back(row[0]);
    EXPECT_EQ(shown, bigWins);
    EXPECT_EQ(LabelText(window, "spentText"), DollarsText(check.spent) + ", a play on each draw");
  }
}

TEST(CheckNumbersWindowPublished, SixOfFiftyHasNoExtraAndPrizesNotKnown) {
  AppContext app(DrawStore(Game650()), [] { return TimeOfDay{}; });
  CheckNumbersWindow window(app, Game650());
  EXPECT_EQ(window.objectName(), QStringLiteral("CheckNumbersWindow"));
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Check Numbers \u2013 Texas 'Lotto 6/50'"));
  EXPECT_EQ(window.ExtraBox(), nullptr);
  window.Grid()->Edit()->setText(QStringLiteral("1 2 3 4 5 6"));
  std::vector<std::string> odds;
  for (const auto& row : Rows(window.Tiers())) odds.push_back(row[3]);
  // C(50,6) is 15,890,700; the 3 of 6 has 20 x C(44,3) = 264,880 ways, hence 1 in 59.99.
  EXPECT_EQ(odds, (std::vector<std::string>{"1 in 15,890,700", "1 in 60,192.05", "1 in 1,119.85",
                                            "1 in 59.99"}));
  // The check of the prize text needs at least one win to speak of, so the test stops if row 3,
  // the 3 of 6, counts none.
  ASSERT_GT(CountCell(window, 3), 0) << "the built-in draws hold a 3 of 6 of these";
  EXPECT_NE(LabelText(window, "wonText").find("prize not known"), std::string::npos)
      << LabelText(window, "wonText");
}

}  // namespace
}  // namespace numerant

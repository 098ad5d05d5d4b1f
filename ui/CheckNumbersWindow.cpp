/*
 * Builds the window that checks six numbers against the held draws of one game, and keeps its
 * results current. Recheck turns the held history into the number sets of drawSets_ and lets the
 * date range follow the newest draw; it runs at the end of the constructor and whenever a watcher
 * call names this game. ShowCheck reads the inputs and drawSets_, then rewrites the summary
 * labels, the tier table (through ShowTiers) and the table of big wins. A changed input goes
 * straight to ShowCheck, so the sets are not rebuilt for it.
 */
#include "ui/CheckNumbersWindow.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <bit>

#include "history/DrawCalendar.h"
#include "history/DrawStore.h"
#include "history/NumberTexts.h"
#include "pictures/CommandIds.h"
#include "ui/AppContext.h"
#include "ui/DrawnNumbersDelegate.h"
#include "ui/NumberGrid.h"
#include "ui/TicketTexts.h"
#include "ui/ToolsHelpDialog.h"
#include "ui/WidgetParts.h"
#include "ui/WindowFit.h"

namespace numerant {
namespace {

// Both enums follow the order of the header labels set in the constructor and of the cells in the
// appendRow calls; a column moved in one place must move in all three.
enum TierColumn { kTierMatched, kTierCount, kTierExpected, kTierOdds };
enum WinColumn { kWinDate, kWinNumbers, kWinMatched, kWinPrize };

// Sets up a read-only table that selects whole rows, as both result tables need. The view belongs
// to parent and does not own the model, which the caller creates with its own parent.
QTableView* ListView(QStandardItemModel* model, const char* name, const QString& accessible,
                     QWidget* parent) {
  auto* view = new QTableView(parent);
  view->setObjectName(QLatin1String(name));
  view->setAccessibleName(accessible);
  view->setModel(model);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setAlternatingRowColors(true);
  // Tab goes on to the next input; the arrow keys move within the table.
  view->setTabKeyNavigation(false);
  view->setWordWrap(false);
  view->verticalHeader()->hide();
  view->horizontalHeader()->setStretchLastSection(true);
  return view;
}

}  // namespace

// The context and the game are kept by address, so both must outlive the window.
CheckNumbersWindow::CheckNumbersWindow(AppContext& app, const Game& game, QWidget* parent)
    : QWidget(parent), app_(&app), game_(&game) {
  setObjectName(QStringLiteral("CheckNumbersWindow"));
  // Makes this a window of its own even when a parent is given; without the flag it would be drawn
  // inside the parent.
  setWindowFlag(Qt::Window);
  setWindowTitle(QStringLiteral("Check Numbers \u2013 ") + TextOf(game.name));

  grid_ = new NumberGrid(game, this);
  grid_->SetPurpose(
      QStringLiteral("The six numbers checked against the draws, 1 to %1, separated by blanks")
          .arg(game.highest));
  auto* numbersLabel = new QLabel(QStringLiteral("&Numbers:"), this);
  numbersLabel->setBuddy(grid_->Edit());

  all_ = new QRadioButton(QStringLiteral("&All draws"), this);
  all_->setObjectName(QStringLiteral("allDraws"));
  between_ = new QRadioButton(QStringLiteral("F&rom"), this);
  between_->setObjectName(QStringLiteral("betweenDates"));
  // Set before the signals are connected, so it does not start a check while the result widgets
  // are still missing.
  all_->setChecked(true);
  DescribeInput(*all_, QStringLiteral("Checks the numbers against every draw held"));
  DescribeInput(*between_, QStringLiteral("Checks the numbers against the draws between two "
                                          "dates only"));
  from_ = RangeDateEdit("fromDate", QStringLiteral("From"), this);
  to_ = RangeDateEdit("toDate", QStringLiteral("To"), this);
  auto* toLabel = new QLabel(QStringLiteral("&to"), this);
  toLabel->setBuddy(to_);
  auto* rangeLine = new QHBoxLayout;
  rangeLine->addWidget(all_);
  rangeLine->addSpacing(12);
  rangeLine->addWidget(between_);
  rangeLine->addWidget(from_);
  rangeLine->addWidget(toLabel);
  rangeLine->addWidget(to_);
  // Without an Extra! offer no box is made, and extra_ stays null; later uses test for that and
  // count it as not chosen.
  if (game.prizes != nullptr && game.prizes->extra) {
    extra_ = new QCheckBox(QStringLiteral("E&xtra!"), this);
    extra_->setObjectName(QStringLiteral("extraBox"));
    extra_->setToolTip(QStringLiteral("Extra! is offered from the draw of %1 on; the draws "
                                      "before it count as without it")
                           .arg(LongDayText(game.prizes->extra->from)));
    DescribeInput(*extra_, extra_->toolTip());
    rangeLine->addSpacing(12);
    rangeLine->addWidget(extra_);
  }
  rangeLine->addStretch(1);

  auto* input = new QFormLayout;
  input->addRow(numbersLabel, grid_);
  input->addRow(QStringLiteral("Draws:"), rangeLine);

  tiers_ = new QStandardItemModel(0, 4, this);
  tiers_->setHorizontalHeaderLabels({QStringLiteral("Matched"), QStringLiteral("Count"),
                                     QStringLiteral("Expected"), QStringLiteral("Odds")});
  tierTable_ = ListView(tiers_, "tierTable", QStringLiteral("Prize tiers"), this);
  // ShowTiers sizes the table to its content, so scroll bars would only take room from the rows.
  tierTable_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  tierTable_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  range_ = ValueLabel("rangeText", this);
  best_ = ValueLabel("bestText", this);
  spent_ = ValueLabel("spentText", this);
  won_ = ValueLabel("wonText", this);
  balance_ = ValueLabel("balanceText", this);
  auto* summary = new QFormLayout;
  summary->addRow(QStringLiteral("Draws checked:"), range_);
  summary->addRow(QStringLiteral("Best match:"), best_);
  summary->addRow(QStringLiteral("Spent:"), spent_);
  summary->addRow(QStringLiteral("Won:"), won_);
  summary->addRow(QStringLiteral("Balance:"), balance_);
  auto* results = new QHBoxLayout;
  results->addWidget(tierTable_, 0, Qt::AlignTop);
  results->addSpacing(12);
  results->addLayout(summary, 1);

  wins_ = new QStandardItemModel(0, 4, this);
  wins_->setHorizontalHeaderLabels({QStringLiteral("Draw"), QStringLiteral("Numbers Drawn"),
                                    QStringLiteral("Matched"), QStringLiteral("Prize")});
  winTable_ = ListView(wins_, "bigWinTable", QStringLiteral("Draws of 4, 5 or 6 of 6"), this);
  // The delegate paints this column from the text that DrawnNumbersText makes in ShowCheck, so the
  // two must agree on its form.
  winTable_->setItemDelegateForColumn(kWinNumbers, new DrawnNumbersDelegate(winTable_));
  auto* winsLabel = new QLabel(QStringLiteral("&Draws of 4, 5 or 6 of 6:"), this);
  winsLabel->setBuddy(winTable_);

  // Made before Close, so that Tab reaches them as they stand, left to right.
  QPushButton* help = AddHelp(*this, [this] { app_->ShowHelp(this, cmd::kCheckNumbersHelp); });
  auto* close = new QPushButton(QStringLiteral("&Close"), this);
  close->setAccessibleName(QStringLiteral("Close"));
  auto* foot = new QHBoxLayout;
  foot->addWidget(help);
  foot->addStretch(1);
  foot->addWidget(close);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(input);
  layout->addLayout(results);
  layout->addWidget(winsLabel);
  layout->addWidget(winTable_, 1);
  layout->addLayout(foot);
  ReturnPressesFocusedButtons(*this);
  FitOnScreen(*this, QSize(760, 700));

  connect(close, &QPushButton::clicked, this, &QWidget::close);
  // A plain QWidget does not close on Escape by itself, as a QDialog would.
  auto* closeKey = new QShortcut(QKeySequence::Cancel, this);
  connect(closeKey, &QShortcut::activated, this, &QWidget::close);
  connect(grid_, &NumberGrid::numbersChanged, this, &CheckNumbersWindow::ShowCheck);
  // One connection serves both radio buttons: as siblings they exclude each other, so choosing
  // either one toggles between_ exactly once. Connecting all_ too would run each check twice.
  connect(between_, &QRadioButton::toggled, this, [this](bool between) {
    from_->setEnabled(between);
    to_->setEnabled(between);
    ShowCheck();
  });
  connect(from_, &QDateEdit::dateChanged, this, &CheckNumbersWindow::ShowCheck);
  connect(to_, &QDateEdit::dateChanged, this, &CheckNumbersWindow::ShowCheck);
  if (extra_ != nullptr) connect(extra_, &QCheckBox::toggled, this, &CheckNumbersWindow::ShowCheck);

  // Any date change made here already reaches ShowCheck, which finds drawSets_ still empty; the
  // Recheck below fills it and shows the real results.
  StartOnFirstDraw(*from_, *to_, game);
  // The window's address is the key, and the destructor stops the watch with the same key. Changes
  // to other games are ignored, since they cannot alter these results.
  app.WatchHistories(this, [this](const Game& changed) {
    if (&changed == game_) Recheck();
  });
  Recheck();
  grid_->setFocus();
}

CheckNumbersWindow::~CheckNumbersWindow() {
  // The watcher captured this window, so it must be gone before the next history change calls it.
  app_->StopWatching(this);
}

void CheckNumbersWindow::Recheck() {
  const DrawStore* history = app_->HeldHistory(*game_);
  // A game that the run holds no history for gives no sets, and the window then shows an empty
  // check.
  drawSets_ = history != nullptr ? DrawSetsOf(history->DrawArchive()) : std::vector<NumberSet>{};
  // Comes after drawSets_ is replaced, because moving a date can call ShowCheck at once, and that
  // must see the new draws.
  FollowNewestDraw(*from_, *to_, *game_, static_cast<int>(drawSets_.size()), newest_);
  // Called even when no date moved: a corrected draw changes the results but not the range.
  ShowCheck();
}

void CheckNumbersWindow::ShowCheck() {
  const bool extra = extra_ != nullptr && extra_->isChecked();
  const int drawCount = static_cast<int>(drawSets_.size());
  // Both ends are included, so 500 draws give 0 to 499. With no draws held the range is 0 to -1,
  // which has nothing in it, and the texts below must not look up its dates.
  const DrawRange range =
      between_->isChecked()
          ? DrawsBetween(*game_, drawCount, DayOf(from_->date()), DayOf(to_->date()))
          : DrawRange{0, drawCount - 1};
  if (range.Count() == 0)
    range_->setText(QStringLiteral("none: no draw is held in that range"));
  else
    range_->setText(QStringLiteral("%1, from %2 to %3")
                        .arg(CountText(range.Count()), LongDrawDateText(*game_, range.first),
                             LongDrawDateText(*game_, range.last)));

  // The draws the range holds are read with its dates.
  const QString checked = QStringLiteral("Draws checked: ") + range_->text();
  DescribeInput(*from_, QStringLiteral("The first day of the draws checked"), checked);
  DescribeInput(*to_, QStringLiteral("The last day of the draws checked"), checked);

  // Cleared before the numbers are looked at, so wins of an earlier check do not stay beside an
  // incomplete entry.
  wins_->removeRows(0, wins_->rowCount());
  const std::optional<std::array<std::uint8_t, 6>> numbers = grid_->Numbers();
  // Without six usable numbers there is nothing to count, but the expected counts and odds depend
  // only on the game and the range, so the tiers are still shown.
  if (!numbers) {
    ShowTiers(nullptr, range.Count(), extra);
    for (QLabel* label : {best_, spent_, won_, balance_}) label->setText(kNoneText);
    return;
  }
  const NumbersCheck check = CheckNumbers(*game_, drawSets_, NumberSetOf(*numbers), range, extra);
  ShowTiers(&check, range.Count(), extra);

  // A bestMatch below 0 means that no draw was compared; bestDraw is then not read.
  best_->setText(check.bestMatch < 0 ? kNoneText
                                     : QStringLiteral("%1, first on %2")
                                           .arg(TextOrNone(MatchText(check.bestMatch)),
                                                LongDrawDateText(*game_, check.bestDraw)));
  spent_->setText(QStringLiteral("%1, a play on each draw").arg(TextOf(DollarsText(check.spent))));
  int notKnown = 0;
  // Adds up the winning draws whose amount cannot be given. If only the prize for 5 matches is
  // unknown and count[5] is 2, notKnown becomes 2. The prizes are looked up without Extra!,
  // whatever the box says.
  for (int k = 0; k <= 6; ++k)
    if (PrizeOf(*game_, k, false).notKnown) notKnown += check.count[static_cast<std::size_t>(k)];
  won_->setText(
      TextOrNone(WonText(check.fixedDollars, check.estimateDollars, check.jackpots, notKnown)));
  // Widened before the first addition, so the whole sum runs in long long. Jackpots and unknown
  // prizes have no amount here: 30 fixed, 100 estimated and 200 spent give -70, and the text below
  // adds "about" for the estimate and points to the prizes left out.
  const long long balance =
      static_cast<long long>(check.fixedDollars) + check.estimateDollars - check.spent;
  balance_->setText(
      (check.estimateDollars > 0 ? QStringLiteral("about ") : QString()) +
      TextOf(DollarsText(balance)) +
      (check.jackpots > 0 || notKnown > 0 ? QStringLiteral(" and the prizes above") : QString()));

  // The sets in drawSets_ serve the comparison; the numbers as drawn come from the history itself.
  // A draw outside it leaves the cell empty.
  const DrawStore* history = app_->HeldHistory(*game_);
  for (const TicketDraw& win : check.wins) {
    // matchedNumbers has one bit for each match, so 0b101101 means 4 matches and is listed, while
    // 0b101 means 3 and is skipped.
    const int matched = std::popcount(win.matchedNumbers);
    if (matched < 4) continue;
    const QString drawn = history != nullptr && win.draw < history->DrawCount()
                              ? DrawnNumbersText(history->Draw(win.draw), win.matchedNumbers)
                              : QString();
    QStandardItem* date = Cell(ShortDrawDateText(*game_, win.draw));
    date->setToolTip(LongDrawDateText(*game_, win.draw));
    wins_->appendRow({date, Cell(drawn), Cell(TextOrNone(MatchText(matched)), Qt::AlignCenter),
                      Cell(TextOf(PrizeText(win.prize)))});
  }
  winTable_->resizeColumnsToContents();
}

// A null check means that no numbers are entered: the Count column then shows the placeholder, and
// the other columns are filled as usual.
void CheckNumbersWindow::ShowTiers(const NumbersCheck* check, int draws, bool extra) {
  tiers_->removeRows(0, tiers_->rowCount());
  // Runs from 6 matches down to the lowest that wins, which is asked for with the Extra! choice,
  // so ticking the box can change the number of rows.
  for (int k = 6; k >= LeastWinningMatch(*game_, extra); --k) {
    // The expected count is draws times chance: 1000 draws at a chance of 0.02 give 20 and go
    // through DecimalText, while a chance of 0.00002 gives 0.02, below 0.1, and goes through
    // FractionText.
    const double chance = MatchChance(*game_, k);
    const QString count =
        check != nullptr ? CountText(check->count[static_cast<std::size_t>(k)]) : kNoneText;
    tiers_->appendRow(
        {Cell(TextOf(MatchText(k))), Cell(count, Qt::AlignRight),
         // A count expected far below one keeps its first digits.
         Cell(draws * chance < 0.1 ? FractionText(draws * chance) : DecimalText(draws * chance),
              Qt::AlignRight),
         Cell(TextOf(OddsText(chance)), Qt::AlignRight)});
  }
  // Must come before the size is fixed, since the header's length is the sum of the column widths
  // set here.
  tierTable_->resizeColumnsToContents();
  // A few rows: the table shows them all, without scroll bars.
  const int frame = 2 * tierTable_->frameWidth();
  // Set again on every call because the rows and column widths may have changed. The vertical
  // header is hidden, but its length still gives the summed height of the rows.
  tierTable_->setFixedSize(
      tierTable_->horizontalHeader()->length() + frame,
      tierTable_->horizontalHeader()->height() + tierTable_->verticalHeader()->length() + frame);
}

}  // namespace numerant
